// Shaders: typed elements with a name and a parameter container, inserted under a material, which owns
// them from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/container.h"
#include "host/description.h"
#include "host/list_element.h"

namespace host {

// The host's image shader, which a standard material's channel holds once an image path was written into
// the channel: its file name (text), and the button that reloads the image.
constexpr std::int32_t HOST_BITMAP_SHADER = 5833;
constexpr std::int32_t HOST_BITMAP_SHADER_FILE = 1000;
constexpr std::int32_t HOST_BITMAP_SHADER_RELOAD = 1004;

class BaseShader : public ListElement {
 public:
  explicit BaseShader(std::int32_t type);
  BaseShader(const BaseShader&) = delete;
  BaseShader& operator=(const BaseShader&) = delete;

  // Sends a message without data to the shader (recorded in the host's message log).
  void Message(std::int32_t type);
  // Sends a button press (HOST_MSG_BUTTON) for the button `button` of the shader's description. An image
  // shader reloads its image when its reload button (HOST_BITMAP_SHADER_RELOAD, a HOST_DTYPE_BUTTON) is
  // pressed; the stand-in counts the reloads.
  void PressButton(const DescId& button);
  std::int32_t ImageReloads() const { return imageReloads_; }

 private:
  std::int32_t imageReloads_ = 0;
};

// A new shader of `type`; nullptr when the host cannot make it (a render engine's shader while the engine
// is not installed).
std::unique_ptr<BaseShader> AllocShader(std::int32_t type);

}  // namespace host
