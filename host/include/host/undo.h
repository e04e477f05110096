// Undo: steps of entries on a document. A change entry (HOST_UNDO_CHANGE) snapshots an object's name,
// container and tags, or a material's name, parameters and channel data, when it is recorded; a new-element entry (HOST_UNDO_NEW) names an object, tag,
// material or graph node that the step inserted (a change entry of a graph node is recorded, not replayed). Undoing the
// step puts every snapshot back and takes every new element out of the document again, last entry first. Steps nest:
// only the outermost start and end open and close a step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/container.h"

namespace host {

class BaseDocument;
class BaseMaterial;
class BaseObject;
class BaseTag;
struct MaterialState;

constexpr std::int32_t HOST_UNDO_CHANGE = 40;
constexpr std::int32_t HOST_UNDO_NEW = 44;

struct UndoEntry {
  std::int32_t kind = 0;
  std::uint64_t object = 0;  // serial of the object, tag or material; 0 when recorded without one
  std::string name;
  BaseContainer data;
  std::vector<std::shared_ptr<const BaseTag>> tags;
  std::shared_ptr<const MaterialState> material;  // a material's change entry
};

struct UndoStep {
  std::vector<UndoEntry> entries;
};

class UndoHistory {
 public:
  void Start() {
    ++depth_;
    if (depth_ == 1) open_.emplace_back();
  }
  // Records an entry in the open step; false when no step is open.
  bool Add(std::int32_t kind, const BaseObject* object);
  // Records an entry for an element known by its serial only (a tag, a material, a graph node).
  bool AddElement(std::int32_t kind, std::uint64_t serial);
  bool AddMaterial(std::int32_t kind, const BaseMaterial& material);
  void End();
  bool IsOpen() const { return depth_ > 0; }
  const std::vector<UndoStep>& Steps() const { return open_; }
  // Takes the last closed step off the history; an empty step when there is none.
  std::unique_ptr<UndoStep> PopLast();

 private:
  std::int32_t depth_ = 0;
  std::vector<UndoStep> open_;  // closed steps, then the open one while depth_ > 0
};

bool StartUndo(BaseDocument& document);
bool AddUndo(BaseDocument& document, std::int32_t kind, const BaseObject* object);
// An entry for a tag, a material or a graph node, by its serial.
bool AddUndoElement(BaseDocument& document, std::int32_t kind, std::uint64_t serial);
// An entry for a material; a change entry snapshots it.
bool AddUndo(BaseDocument& document, std::int32_t kind, const BaseMaterial& material);
bool EndUndo(BaseDocument& document);
// Undoes the last closed step; false when there is none.
bool DoUndo(BaseDocument& document);

}  // namespace host
