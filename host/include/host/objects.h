// Scene objects: a type id, a name, a parameter container, a local matrix and a place in a hierarchy.
// Point objects add a point array; polygon objects a polygon array; spline objects segments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/container.h"
#include "host/math.h"
#include "host/storage_vector.h"

namespace host {

class BaseDocument;
class BaseTag;
class CTrack;

// Host object type ids.
constexpr std::int32_t HOST_POLYGON_OBJECT = 5100;
constexpr std::int32_t HOST_SPLINE_OBJECT = 5101;
constexpr std::int32_t HOST_NULL_OBJECT = 5140;
// Change-count kinds of an object, combined as flags; HOST_DIRTY_ALL selects every kind. A count moves
// when that part of the object changes, never when the host rebuilds the object's cache.
constexpr std::int32_t HOST_DIRTY_MATRIX = 1 << 0;    // the local matrix
constexpr std::int32_t HOST_DIRTY_DATA = 1 << 1;      // the container, the name, the enabled state
constexpr std::int32_t HOST_DIRTY_CHILDREN = 1 << 3;  // children inserted or removed
constexpr std::int32_t HOST_DIRTY_POINTS = 1 << 4;    // points, polygons or segments (marked by their writer)
constexpr std::int32_t HOST_DIRTY_TAGS = 1 << 5;      // tags inserted or removed
constexpr std::int32_t HOST_DIRTY_ALL = -1;
// The kind the data-changed test answers for: anything about the object changed since its last
// evaluation pass.
constexpr std::int32_t HOST_CHANGED_SINCE_EVALUATION = 4;
// Ids of the point and polygon arrays of a point object.
constexpr std::int32_t HOST_POINT_TAG = 5600;
constexpr std::int32_t HOST_POLYGON_TAG = 5604;

// Visibility of an object in the viewport (editor mode) and in renders (render mode).
constexpr std::int32_t HOST_MODE_ON = 0;
constexpr std::int32_t HOST_MODE_OFF = 1;    // hidden
constexpr std::int32_t HOST_MODE_UNDEF = 2;  // as the parent is; the default
// How an object's display colour is used: 0 the layer's or the default colour, 1 the object's own colour.
constexpr std::int32_t HOST_COLOR_USAGE_DEFAULT = 0;
constexpr std::int32_t HOST_COLOR_USAGE_OWN = 1;

// The display colour properties of an object.
struct ObjectColor {
  std::int32_t usage = HOST_COLOR_USAGE_DEFAULT;
  Vector color;
  bool xray = false;
  bool operator==(const ObjectColor&) const = default;
};

// Four point indices; a triangle repeats its third index (c == d).
struct Polygon {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::int32_t d = 0;
  bool IsTriangle() const { return c == d; }
  bool operator==(const Polygon&) const = default;
};

// The point and polygon lists of objects, held in host memory.
using PointList = StorageVector<Vector>;
using PolygonList = StorageVector<Polygon>;

class BaseObject;
// An object's children, first to last.
using ObjectChildren = std::deque<std::unique_ptr<BaseObject>>;

class BaseObject {
 public:
  explicit BaseObject(std::int32_t type);
  virtual ~BaseObject();
  BaseObject(const BaseObject&) = delete;
  BaseObject& operator=(const BaseObject&) = delete;

  std::int32_t GetType() const { return type_; }
  // Unique for the life of the process; links refer to objects by it.
  std::uint64_t Serial() const { return serial_; }
  Link AsLink() const { return Link{serial_}; }

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name);

  // The object's on/off switch: a disabled object is not evaluated (its children still are).
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Viewport and render visibility (HOST_MODE_*). Hidden objects are neither drawn nor exported.
  std::int32_t GetEditorMode() const { return editorMode_; }
  void SetEditorMode(std::int32_t mode) { editorMode_ = mode; }
  std::int32_t GetRenderMode() const { return renderMode_; }
  void SetRenderMode(std::int32_t mode) { renderMode_ = mode; }
  // True when this object or one of its ancestors has its render mode HOST_MODE_OFF.
  bool IsHiddenInRender() const;

  const ObjectColor& GetColorProperties() const { return color_; }
  void SetColorProperties(const ObjectColor& color) { color_ = color; }

  // The live parameter container.
  BaseContainer& Data() { return data_; }
  const BaseContainer& Data() const { return data_; }

  const Matrix& GetMl() const { return local_; }
  void SetMl(const Matrix& m);
  // The global matrix: the parents' matrices applied to the local one.
  Matrix GetMg() const;

  // Hierarchy. A parent owns its children. Inserting first or last, taking the first or last child out
  // and stepping to a sibling take the same time however many children there are.
  BaseObject* GetUp() const { return parent_; }
  BaseObject* GetDown() const { return children_ && !children_->empty() ? children_->front().get() : nullptr; }
  BaseObject* GetNext() const;
  BaseObject* GetPred() const;
  const ObjectChildren& Children() const;
  // Inserts as the first child.
  BaseObject* InsertUnder(std::unique_ptr<BaseObject> child);
  // Inserts as the last child.
  BaseObject* InsertUnderLast(std::unique_ptr<BaseObject> child);
  // Takes a child out of this object; nullptr when it is not a child.
  std::unique_ptr<BaseObject> RemoveChild(BaseObject* child);

  // Tags, first to last. The object owns them.
  const std::vector<std::unique_ptr<BaseTag>>& Tags() const { return tags_; }
  BaseTag* GetFirstTag() const { return tags_.empty() ? nullptr : tags_.front().get(); }
  // Inserts as the first tag (no predecessor).
  BaseTag* InsertTag(std::unique_ptr<BaseTag> tag);
  // Inserts as the last tag.
  BaseTag* InsertTagLast(std::unique_ptr<BaseTag> tag);
  // Takes a tag off this object; nullptr when it is not one of its tags.
  std::unique_ptr<BaseTag> RemoveTag(BaseTag* tag);

  // Animation tracks in ascending parameter order. The object owns them.
  const std::vector<std::unique_ptr<CTrack>>& Tracks() const { return tracks_; }
  // Inserts among the tracks by the first level of its description id.
  CTrack* InsertTrack(std::unique_ptr<CTrack> track);

  // The document holding this object or its top-most ancestor, or nullptr. An object in a generator's
  // output (its cache) belongs to the generator's document: the walk goes on from the top of the output
  // to the generator that holds it, so that generators placed in an output (children a scatter copies)
  // build in the document they are evaluated in.
  BaseDocument* GetDocument() const;
  // Set by the document when it takes or gives up a top-level object.
  void SetDocument(BaseDocument* document) { document_ = document; }

  // The data change count: the sum of this object's own counts of the kinds in `flags` (32-bit, wraps).
  std::uint32_t DataChangeCount(std::int32_t flags) const;
  // The overall change count: the data change count plus the overall counts of the children, so it
  // moves when the object, its data or anything below it changes. Caches are not children: a rebuilt
  // cache never moves it.
  std::uint32_t ChangeCount(std::int32_t flags) const;
  // Moves every count of the kinds in `flags` (HOST_DIRTY_ALL: all of them).
  void MarkChanged(std::int32_t flags);
  // The data-changed test: with HOST_CHANGED_SINCE_EVALUATION in `flags`, true when any count moved since
  // the object's last evaluation pass (or it never had one); false for any other flags.
  bool IsDataChanged(std::int32_t flags) const;
  // Called by the evaluation at the end of the object's pass: the counts as they are now are "seen".
  void MarkEvaluated();

  // The generator output the host keeps for this object, or nullptr. The object owns it, and the output
  // belongs to the object's document.
  BaseObject* GetCache() const { return cache_.get(); }
  void SetCache(std::unique_ptr<BaseObject> cache);
  // The console lines printed by the output pass that made the current cache, or by the last pass when
  // it made none: why the output is what it is (a refusal, a missing input). Set by the evaluation.
  const std::vector<std::string>& BuildMessages() const { return buildMessages_; }
  void SetBuildMessages(std::vector<std::string> lines) { buildMessages_ = std::move(lines); }

 private:
  std::int32_t type_;
  std::uint64_t serial_;
  std::string name_;
  BaseContainer data_;
  Matrix local_;
  // The sibling `offset` places after this object (before it when negative), or nullptr.
  BaseObject* Sibling(std::ptrdiff_t offset) const;

  // The children, made with the first one: most objects have none, and an empty list takes memory.
  ObjectChildren& OwnChildren();

  BaseObject* parent_ = nullptr;
  std::unique_ptr<ObjectChildren> children_;
  // A child's place among its parent's children is its slot less the parent's first slot: inserting a
  // first child takes the slot before, and only taking a child out from the middle renumbers.
  std::int64_t slot_ = 0;
  std::int64_t firstChildSlot_ = 0;
  std::vector<std::unique_ptr<BaseTag>> tags_;
  std::vector<std::unique_ptr<CTrack>> tracks_;
  BaseDocument* document_ = nullptr;
  bool enabled_ = true;
  std::int32_t editorMode_ = HOST_MODE_UNDEF;
  std::int32_t renderMode_ = HOST_MODE_UNDEF;
  ObjectColor color_;
  std::uint32_t matrixChanges_ = 0;
  std::uint32_t dataMarks_ = 0;  // data changes beside the container's own count
  std::uint32_t childChanges_ = 0;
  std::uint32_t pointChanges_ = 0;
  std::uint32_t tagChanges_ = 0;
  bool evaluated_ = false;
  std::uint32_t countAtEvaluation_ = 0;
  std::unique_ptr<BaseObject> cache_;
  const BaseObject* cacheHolder_ = nullptr;  // the generator whose output this object is the top of
  std::vector<std::string> buildMessages_;
};

class PointObject : public BaseObject {
 public:
  using BaseObject::BaseObject;
  std::int32_t GetPointCount() const { return static_cast<std::int32_t>(points_.size()); }
  const Vector* GetPointR() const { return points_.data(); }
  Vector* GetPointW() { return points_.data(); }
  PointList& Points() { return points_; }
  const PointList& Points() const { return points_; }

 protected:
  PointList points_;
};

class PolygonObject : public PointObject {
 public:
  PolygonObject(std::int32_t pointCount, std::int32_t polygonCount);
  // A polygon object with exactly these counts, or nullptr when the counts are negative or memory fails.
  static std::unique_ptr<PolygonObject> Alloc(std::int32_t pointCount, std::int32_t polygonCount);
  // A polygon object without points or polygons but with room for these counts, for a caller that appends
  // every point and polygon (nothing is zero-filled first); nullptr when the counts are negative or memory
  // fails.
  static std::unique_ptr<PolygonObject> AllocReserved(std::int32_t pointCapacity, std::int32_t polygonCapacity);
  std::int32_t GetPolygonCount() const { return static_cast<std::int32_t>(polygons_.size()); }
  const Polygon* GetPolygonR() const { return polygons_.data(); }
  Polygon* GetPolygonW() { return polygons_.data(); }
  PolygonList& Polygons() { return polygons_; }
  const PolygonList& Polygons() const { return polygons_; }

 private:
  PolygonList polygons_;
};

// For tests: the next `count` calls of PolygonObject::Alloc fail (0 turns failure injection off). The host
// allocator's failure injection does not reach polygon objects' lists (see AllocStorage).
void FailNextPolygonObjectAllocations(int count);

struct SplineSegment {
  std::int32_t count = 0;
  bool closed = false;
};

// A spline of point segments. With no segment data the whole point array is one open segment.
class SplineObject : public PointObject {
 public:
  explicit SplineObject(std::int32_t pointCount = 0);
  std::vector<SplineSegment>& Segments() { return segments_; }
  const std::vector<SplineSegment>& Segments() const { return segments_; }
  // The position at t in [0, 1] along a segment (t is clamped). This host interpolates linearly between
  // the segment's points, evenly in the point index: t = i/(n - 1) is point i. A closed segment runs back
  // to its first point. An empty segment gives the zero vector.
  Vector GetSplinePoint(double t, std::int32_t segment = 0) const;

 private:
  std::vector<SplineSegment> segments_;
};

}  // namespace host
