// Documents: the top-level objects of a scene and its time (current, first and last time, frame rate).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/container.h"
#include "host/material.h"
#include "host/undo.h"
#include "host/view.h"

namespace host {

class BaseObject;
class BaseTag;

// A rational time in seconds, numerator over denominator (the denominator is at least 1).
class BaseTime {
 public:
  constexpr BaseTime() = default;
  constexpr BaseTime(double numerator, double denominator)
      : numerator_(numerator), denominator_(denominator >= 1.0 ? denominator : 1.0) {}
  // Frame `frame` at `fps` frames per second: frame / fps.
  static BaseTime FromFrame(std::int32_t frame, std::int32_t fps);

  double Numerator() const { return numerator_; }
  double Denominator() const { return denominator_; }
  double Seconds() const { return numerator_ / denominator_; }
  // floor(fps * numerator) / floor(denominator) in whole numbers, truncated to int32.
  std::int32_t GetFrame(std::int32_t fps) const;

 private:
  double numerator_ = 0.0;
  double denominator_ = 1.0;
};

// The document's top-level objects in order. A list, so that a scene of many objects inserts and takes
// them out in constant time each.
using ObjectList = std::list<std::unique_ptr<BaseObject>>;

class BaseDocument {
 public:
  BaseDocument() = default;
  ~BaseDocument();
  BaseDocument(const BaseDocument&) = delete;
  BaseDocument& operator=(const BaseDocument&) = delete;

  // Inserts at the top of the object list, as the first object with no parent.
  BaseObject* InsertObject(std::unique_ptr<BaseObject> object);
  // Inserts `objects` at the top of the object list in their order, in one step. Null entries and objects
  // with a parent are left out.
  void InsertObjects(std::vector<std::unique_ptr<BaseObject>> objects);
  // Takes a top-level object out of the document; nullptr when it is not one. Inserting and taking out
  // wait for the link lookups of other threads (objects building side by side may look links up while
  // the program takes out an object it has written); the object taken out is freed by the caller.
  std::unique_ptr<BaseObject> RemoveObject(BaseObject* object);
  BaseObject* GetFirstObject() const { return objects_.empty() ? nullptr : objects_.front().get(); }
  const ObjectList& Objects() const { return objects_; }
  // The top-level objects after and before `object`, a top-level object of this document; nullptr at the
  // ends of the list and for an object that is not one.
  BaseObject* ObjectAfter(const BaseObject* object) const;
  BaseObject* ObjectBefore(const BaseObject* object) const;
  // The object of `link` anywhere in the document's hierarchy, or nullptr (empty or dangling link).
  BaseObject* ResolveLink(Link link) const;
  // The tag of `link` on any object of the document's hierarchy, or nullptr.
  BaseTag* ResolveTagLink(Link link) const;

  // Frames per second, at least 1 (default 30).
  std::int32_t GetFps() const { return fps_; }
  void SetFps(std::int32_t fps) { fps_ = fps >= 1 ? fps : 1; }
  BaseTime GetTime() const { return time_; }
  void SetTime(BaseTime time) { time_ = time; }
  BaseTime GetMinTime() const { return minTime_; }
  void SetMinTime(BaseTime time) { minTime_ = time; }
  BaseTime GetMaxTime() const { return maxTime_; }
  void SetMaxTime(BaseTime time) { maxTime_ = time; }

  // The material list. Inserting puts the material first, with no check of duplicate names.
  BaseMaterial* InsertMaterial(std::unique_ptr<BaseMaterial> material);
  const std::vector<std::unique_ptr<BaseMaterial>>& Materials() const { return materials_; }
  // The first material named exactly `name`, in list order, or nullptr.
  BaseMaterial* SearchMaterial(const std::string& name) const;
  // The material of `link` when it is an instance of `type` (HOST_BASE_MATERIAL accepts every material),
  // or nullptr.
  BaseMaterial* ResolveMaterialLink(Link link, std::int32_t type) const;

  // Takes a material out of the list; nullptr when it is not one of the document's.
  std::unique_ptr<BaseMaterial> RemoveMaterial(BaseMaterial* material);

  // The object the user works on (selected last), or nullptr, also once that object is gone.
  BaseObject* GetActiveObject() const { return ResolveLink(activeObject_); }
  void SetActiveObject(const BaseObject* object);

  // The view the document is shown in (this host has one per document).
  BaseView& GetActiveView() { return view_; }
  const BaseView& GetActiveView() const { return view_; }

  UndoHistory& Undo() { return undo_; }
  const UndoHistory& Undo() const { return undo_; }

 private:
  ObjectList objects_;
  std::unordered_map<const BaseObject*, ObjectList::iterator> objectPlaces_;  // where each is in `objects_`
  mutable std::shared_mutex objectListLock_;  // the top-level list against lookups on other threads
  std::int32_t fps_ = 30;
  BaseTime time_;
  BaseTime minTime_;
  BaseTime maxTime_{90.0, 30.0};
  std::vector<std::unique_ptr<BaseMaterial>> materials_;
  UndoHistory undo_;
  Link activeObject_;
  BaseView view_;
};

// The document the user works in: the one commands and dialogs act on. nullptr when none is set.
BaseDocument* GetActiveDocument();
void SetActiveDocument(BaseDocument* document);

}  // namespace host
