// Reading back what a build or a command made: an object's child or tags found by name or type, the
// document's materials.
#pragma once

#include <string>
#include <vector>

#include "host/document.h"
#include "host/material.h"
#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/uvw_tag.h"

namespace vxtest {

// The first child of `parent` named `name`; nullptr when there is none.
inline const host::BaseObject* ChildNamed(const host::BaseObject& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (child->GetName() == name) return child.get();
  }
  return nullptr;
}

// The first polygon selection of `object` named `name`; nullptr when there is none.
inline const host::SelectionTag* SelectionNamed(const host::BaseObject& object, const std::string& name) {
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == host::HOST_POLYGON_SELECTION_TAG && tag->GetName() == name) {
      return static_cast<const host::SelectionTag*>(tag.get());
    }
  }
  return nullptr;
}

// The first UVW tag of `object`; nullptr when there is none.
inline const host::UVWTag* UvwOf(const host::BaseObject& object) {
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == host::HOST_UVW_TAG) return static_cast<const host::UVWTag*>(tag.get());
  }
  return nullptr;
}

// The names of the document's materials, first to last.
inline std::vector<std::string> MaterialNames(const host::BaseDocument& document) {
  std::vector<std::string> names;
  for (const auto& material : document.Materials()) names.push_back(material->GetName());
  return names;
}

// The selections that the object's texture tags are restricted to, first to last.
inline std::vector<std::string> TextureRestrictions(const host::BaseObject& object) {
  std::vector<std::string> restrictions;
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == host::HOST_TEXTURE_TAG) {
      restrictions.push_back(tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION));
    }
  }
  return restrictions;
}

}  // namespace vxtest
