/*
 * Gives a view an editor camera it owns and a scene camera held as a link, resolved against a
 * document on each request.
 */
#include "host/view.h"

#include "host/document.h"
#include "host/objects.h"

namespace host {

BaseView::BaseView() : editorCamera_(std::make_unique<BaseObject>(HOST_CAMERA_OBJECT)) {}

BaseView::~BaseView() = default;

BaseObject* BaseView::GetSceneCamera(const BaseDocument& document) const { return document.ResolveLink(sceneCamera_); }

void BaseView::SetSceneCamera(const BaseObject* camera) {
  sceneCamera_ = camera != nullptr ? camera->AsLink() : Link{};
}

}  // namespace host
