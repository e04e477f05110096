// The background of a thumbnail: of two even tones, the one the plant's own colours stand further from.
// Most plants show on the mid blue-grey, where white flowers and dark conifers alike stand out in
// lightness and green leaves in hue. Blue and violet flowers share its hue and lightness and sink into
// it; they are shown on a light cream, which they and their green leaves are darker than. A mid warm
// grey would not do: it lies as close to yellow-green leaves as the blue-grey lies to blue flowers.
#pragma once

#include <array>
#include <cstdint>

#include "image_files/image.h"

namespace resources {

using Rgb8 = std::array<std::uint8_t, 3>;

// The usual background, and the one a plant that sinks into it is shown on.
inline constexpr Rgb8 kBlueGreyBackground = {150, 150, 196};
inline constexpr Rgb8 kCreamBackground = {226, 218, 200};

// Colours closer than this (CIELAB distance) are hard to tell apart at a thumbnail's size.
inline constexpr double kBlendDistance = 15.0;
// A plant with more than this share of its pixels close to the blue-grey sinks into it.
inline constexpr double kSinkingShare = 0.10;
// The share on the cream, against that on the blue-grey, at which a plant changes to the cream.
inline constexpr double kCreamGain = 0.75;

// The CIELAB distance of two sRGB colours, computed with the same bits on every machine.
double LabDistance(const Rgb8& a, const Rgb8& b);

// The share of the plant's pixels (those not exactly `background`) of an RGB picture that lie closer
// than kBlendDistance to `background`; 0 for a picture of background alone.
double BlendingShare(const image_files::Image& picture, const Rgb8& background);

// The background for a plant given its picture on each: the blue-grey, unless the plant sinks into it
// and on the cream at most three quarters as much of it lies close. The pictures are judged as they
// show, thin stems and petal edges mixed with the background round them, which no background can lift
// clear: the margin keeps the blue-grey for plants the cream would help little.
Rgb8 ChooseBackground(const image_files::Image& onBlueGrey, const image_files::Image& onCream);

}  // namespace resources
