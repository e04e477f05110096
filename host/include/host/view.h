// The document's view: the camera it looks through. A view shows the scene camera it is linked to, and
// otherwise its own editor camera, which belongs to the view and not to the scene.
#pragma once

#include <cstdint>
#include <memory>

#include "host/container.h"

namespace host {

class BaseDocument;
class BaseObject;

// The object type id of a camera.
constexpr std::int32_t HOST_CAMERA_OBJECT = 5103;
// A camera's horizontal field of view (float, radians; this host's number). A camera that was never given
// one reads the container's empty value; the modules' view tests use thresholds of their own and never read it.
constexpr std::int32_t HOST_CAMERA_FIELD_OF_VIEW = 1000;

class BaseView {
 public:
  BaseView();
  ~BaseView();
  BaseView(const BaseView&) = delete;
  BaseView& operator=(const BaseView&) = delete;

  // The scene camera the view looks through, resolved in `document`; nullptr when none is linked or it
  // is gone.
  BaseObject* GetSceneCamera(const BaseDocument& document) const;
  void SetSceneCamera(const BaseObject* camera);
  // The view's own camera (at the origin, unrotated, until moved).
  BaseObject* GetEditorCamera() const { return editorCamera_.get(); }

 private:
  Link sceneCamera_;
  std::unique_ptr<BaseObject> editorCamera_;
};

}  // namespace host
