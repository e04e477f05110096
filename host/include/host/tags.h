// Tags: typed elements attached to an object, each with a name and a parameter container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/container.h"
#include "host/list_element.h"

namespace host {

class BaseObject;

constexpr std::int32_t HOST_PHONG_TAG = 5612;
// Phong tag parameters: whether the smoothing angle is limited (bool) and the limit angle (radians).
constexpr std::int32_t HOST_PHONG_ANGLE_LIMIT = 1001;
constexpr std::int32_t HOST_PHONG_ANGLE = 1002;
// A third phong switch (bool). This host gives it no meaning and a new tag does not hold it; a generator
// that remakes its phong tag carries the old tag's value over.
constexpr std::int32_t HOST_PHONG_EXTRA_SWITCH = 1003;
// A new phong tag's settings: no angle limit, limit angle 80 degrees.
constexpr double HOST_PHONG_DEFAULT_ANGLE = 1.3962634015954636;

class BaseTag : public ListElement {
 public:
  explicit BaseTag(std::int32_t type);
  // A copy is a new tag: it holds the same, under a serial number of its own.
  BaseTag(const BaseTag& other);
  BaseTag& operator=(const BaseTag& other);
  virtual ~BaseTag() = default;

  // A copy of this tag with everything it holds; nullptr when it cannot be made.
  virtual std::unique_ptr<BaseTag> Clone() const { return std::make_unique<BaseTag>(*this); }
};

// The first tag of `type` on `object`, or nullptr.
BaseTag* FindTag(const BaseObject& object, std::int32_t type);
// A copy of `tag` with everything it holds (default copy flags, no alias translation), or nullptr when
// it cannot be made.
std::unique_ptr<BaseTag> CopyTag(const BaseTag& tag);
// For tests: after `after` more successful copies, the next `count` tag copies fail (0 turns this off).
// Copies made by `CopyTagsTo` count too.
void FailNextTagCopies(int count, int after = 0);

// Which tags `CopyTagsTo` takes, for each of its two selectors: -1 any, 0 those without the property,
// 1 those with it.
constexpr std::int32_t HOST_TAG_SELECT_ANY = -1;
// Whether a tag type holds one entry per point or polygon of its object (points, polygons, UVW
// coordinates, selections): such tags belong to one mesh and are called variable. Every tag of this host
// is visible.
bool IsVariableTag(std::int32_t type);
// Copies the tags of `source` chosen by `visible` and `variable` onto `target`, after its own tags and in
// the order they have on `source`. `hierarchical` (copy the children's tags as well) is not served by
// this host and must be 0. False when a copy fails; the copies made before it stay.
bool CopyTagsTo(const BaseObject& source, BaseObject& target, std::int32_t visible, std::int32_t variable,
                std::int32_t hierarchical);

// Gives `object` a new phong tag with the default settings, first among its tags, after removing every
// phong tag it had. Answers the new tag.
BaseTag* MakePhongTag(BaseObject& object);

}  // namespace host
