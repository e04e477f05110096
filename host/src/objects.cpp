/*
 * Keeps the scene's object tree: names, matrices, tags, tracks, children and the points of polygon
 * and spline objects. A parent owns its children in an ordered list, and each child carries a slot
 * number whose distance from the parent's first slot is its place, so siblings are found without a
 * search. Setters and insertions step separate counters, which DataChangeCount sums and
 * MarkEvaluated records, so that IsDataChanged can later tell whether anything moved. An object
 * without a parent finds its document directly or through the object holding it as a cache.
 */
#include "host/objects.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "host/allocator.h"
#include "host/animation.h"
#include "host/document.h"
#include "host/tags.h"
#include "failure_countdown.h"
#include "owned_list.h"

namespace host {

[[gnu::tls_model("initial-exec")]] constinit thread_local bool detail::tLeaveNewElementsUnwritten = false;
namespace {

// Atomic, so objects made on several threads at once get different serials; counting starts at 1.
std::atomic<std::uint64_t> gNextSerial{1};
// Alloc and AllocReserved draw on this same counter.
FailureCountdown gFailingPolygonObjects;

}  // namespace

BaseObject::BaseObject(std::int32_t type) : type_(type), serial_(gNextSerial++) {}

BaseObject::~BaseObject() = default;

// Setting the name it already has leaves the counters alone, so nothing is evaluated again for it.
void BaseObject::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  ++dataMarks_;
}

void BaseObject::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ++dataMarks_;
}

// One object switched off hides everything below it, so the whole chain upwards is asked, starting
// with this object.
bool BaseObject::IsHiddenInRender() const {
  for (const BaseObject* o = this; o != nullptr; o = o->GetUp()) {
    if (o->renderMode_ == HOST_MODE_OFF) return true;
  }
  return false;
}

void BaseObject::SetMl(const Matrix& m) {
  if (m == local_) return;
  local_ = m;
  ++matrixChanges_;
}

// The sum means something only against an earlier sum taken with the same flags: 3 matrix changes
// and 2 tag changes give 5 for both flags together, but 3 for the matrix flag alone.
std::uint32_t BaseObject::DataChangeCount(std::int32_t flags) const {
  std::uint32_t count = 0;
  if ((flags & HOST_DIRTY_MATRIX) != 0) count += matrixChanges_;
  if ((flags & HOST_DIRTY_DATA) != 0) count += data_.ChangeCount() + dataMarks_;
  if ((flags & HOST_DIRTY_CHILDREN) != 0) count += childChanges_;
  if ((flags & HOST_DIRTY_POINTS) != 0) count += pointChanges_;
  if ((flags & HOST_DIRTY_TAGS) != 0) count += tagChanges_;
  return count;
}

// Nothing is stored: each call walks the whole subtree and adds the descendants' counts to this
// object's own.
std::uint32_t BaseObject::ChangeCount(std::int32_t flags) const {
  std::uint32_t count = DataChangeCount(flags);
  for (const auto& child : Children()) count += child->ChangeCount(flags);
  return count;
}

void BaseObject::MarkChanged(std::int32_t flags) {
  if ((flags & HOST_DIRTY_MATRIX) != 0) ++matrixChanges_;
  if ((flags & HOST_DIRTY_DATA) != 0) ++dataMarks_;
  if ((flags & HOST_DIRTY_CHILDREN) != 0) ++childChanges_;
  if ((flags & HOST_DIRTY_POINTS) != 0) ++pointChanges_;
  if ((flags & HOST_DIRTY_TAGS) != 0) ++tagChanges_;
}

// Without HOST_CHANGED_SINCE_EVALUATION the answer is false. With it, an object never marked
// evaluated counts as changed. Only this object's own counters are compared, not those of its
// descendants.
bool BaseObject::IsDataChanged(std::int32_t flags) const {
  if ((flags & HOST_CHANGED_SINCE_EVALUATION) == 0) return false;
  return !evaluated_ || DataChangeCount(HOST_DIRTY_ALL) != countAtEvaluation_;
}

// Must count with the same flags as IsDataChanged, or the two sums could not be compared.
void BaseObject::MarkEvaluated() {
  evaluated_ = true;
  countAtEvaluation_ = DataChangeCount(HOST_DIRTY_ALL);
}

// The previous cache is destroyed here. The back pointer lets GetDocument climb out of a cache,
// whose root has no parent.
void BaseObject::SetCache(std::unique_ptr<BaseObject> cache) {
  cache_ = std::move(cache);
  if (cache_) cache_->cacheHolder_ = this;
}

// The parent's matrix stands on the left, so local_ is applied first and the ancestors' matrices
// after it, up to the root.
Matrix BaseObject::GetMg() const { return parent_ != nullptr ? parent_->GetMg() * local_ : local_; }

// The object must have a parent. With firstChildSlot_ at -2, a child in slot -1 stands at place 1,
// so offset 1 gives place 2 and offset -1 gives place 0; a place outside the list gives nullptr.
BaseObject* BaseObject::Sibling(std::ptrdiff_t offset) const {
  const ObjectChildren& siblings = *parent_->children_;
  const std::int64_t place = slot_ - parent_->firstChildSlot_ + offset;
  return place >= 0 && place < static_cast<std::int64_t>(siblings.size())
             ? siblings[static_cast<std::size_t>(place)].get()
             : nullptr;
}

BaseObject* BaseObject::GetNext() const {
  // Top-level objects are the document's list; the others their parent's children.
  if (parent_ == nullptr) return document_ != nullptr ? document_->ObjectAfter(this) : nullptr;
  return Sibling(1);
}

BaseObject* BaseObject::GetPred() const {
  if (parent_ == nullptr) return document_ != nullptr ? document_->ObjectBefore(this) : nullptr;
  return Sibling(-1);
}

// Childless objects share one empty list, so reading their children allocates nothing.
const ObjectChildren& BaseObject::Children() const {
  static const ObjectChildren kNone;
  return children_ ? *children_ : kNone;
}

ObjectChildren& BaseObject::OwnChildren() {
  if (!children_) children_ = std::make_unique<ObjectChildren>();
  return *children_;
}

// Numbering downwards from the front spares renumbering the others: with a first child in slot 0,
// the next one inserted gets -1 and the older one's place becomes 0 - (-1) = 1. A null child
// changes nothing.
BaseObject* BaseObject::InsertUnder(std::unique_ptr<BaseObject> child) {
  if (!child) return nullptr;
  ObjectChildren& children = OwnChildren();
  child->parent_ = this;
  child->slot_ = children.empty() ? firstChildSlot_ : firstChildSlot_ - 1;
  firstChildSlot_ = child->slot_;
  children.push_front(std::move(child));
  ++childChanges_;
  return children.front().get();
}

BaseObject* BaseObject::InsertUnderLast(std::unique_ptr<BaseObject> child) {
  if (!child) return nullptr;
  ObjectChildren& children = OwnChildren();
  child->parent_ = this;
  // Taken before push_back, while size() is still the new child's place.
  child->slot_ = firstChildSlot_ + static_cast<std::int64_t>(children.size());
  children.push_back(std::move(child));
  ++childChanges_;
  return children.back().get();
}

BaseTag* BaseObject::InsertTag(std::unique_ptr<BaseTag> tag) {
  if (!tag) return nullptr;
  tags_.insert(tags_.begin(), std::move(tag));
  ++tagChanges_;
  return tags_.front().get();
}

BaseTag* BaseObject::InsertTagLast(std::unique_ptr<BaseTag> tag) {
  if (!tag) return nullptr;
  tags_.push_back(std::move(tag));
  ++tagChanges_;
  return tags_.back().get();
}

std::unique_ptr<BaseTag> BaseObject::RemoveTag(BaseTag* tag) {
  std::unique_ptr<BaseTag> taken = TakeFromList(tags_, tag);
  if (taken) ++tagChanges_;
  return taken;
}

// Keeps tracks in ascending id order; a track whose id is already there goes behind its equals.
// Inserting 20 into 10, 20, 30 puts it just before 30.
CTrack* BaseObject::InsertTrack(std::unique_ptr<CTrack> track) {
  if (!track) return nullptr;
  const std::int32_t id = track->GetDescriptionID().id;
  auto at = std::find_if(tracks_.begin(), tracks_.end(), [&](const auto& t) { return t->GetDescriptionID().id > id; });
  return tracks_.insert(at, std::move(track))->get();
}

// Climbs to the top of the tree, then from a cache's root to the object holding it, and again from
// there, as caches can be nested. Gives nullptr when the last top has neither document nor holder.
BaseDocument* BaseObject::GetDocument() const {
  const BaseObject* top = this;
  for (;;) {
    while (top->parent_ != nullptr) top = top->parent_;
    if (top->document_ != nullptr || top->cacheHolder_ == nullptr) return top->document_;
    top = top->cacheHolder_;
  }
}

// Hands ownership to the caller, or returns nullptr when the object is not a direct child.
std::unique_ptr<BaseObject> BaseObject::RemoveChild(BaseObject* child) {
  if (child == nullptr || child->parent_ != this) return nullptr;
  ObjectChildren& children = *children_;  // it has a child
  const auto place = static_cast<std::size_t>(child->slot_ - firstChildSlot_);
  std::unique_ptr<BaseObject> taken = std::move(children[place]);
  if (place == 0) {
    children.pop_front();
    // The remaining children keep their slots; only the origin moves.
    ++firstChildSlot_;
  } else {
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(place));
    // Closes the gap in the numbering: taking slot 6 out of 5, 6, 7, 8 turns 7 and 8 into 6 and 7.
    for (std::size_t i = place; i < children.size(); ++i) --children[i]->slot_;
  }
  ++childChanges_;
  taken->parent_ = nullptr;
  return taken;
}

PolygonObject::PolygonObject(std::int32_t pointCount, std::int32_t polygonCount) : PointObject(HOST_POLYGON_OBJECT) {
  points_.resize(static_cast<std::size_t>(std::max(pointCount, 0)));
  polygons_.resize(static_cast<std::size_t>(std::max(polygonCount, 0)));
}

// Negative counts are refused before TakeOne is asked, so they use up none of the failures set.
// Only a real lack of memory is reported.
std::unique_ptr<PolygonObject> PolygonObject::Alloc(std::int32_t pointCount, std::int32_t polygonCount) {
  if (pointCount < 0 || polygonCount < 0 || gFailingPolygonObjects.TakeOne()) return nullptr;
  try {
    return std::make_unique<PolygonObject>(pointCount, polygonCount);
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure();
    return nullptr;
  }
}

// The object starts with no points or polygons, only with room for them. If the second reserve
// throws, the half-made object is freed on the way out.
std::unique_ptr<PolygonObject> PolygonObject::AllocReserved(std::int32_t pointCapacity, std::int32_t polygonCapacity) {
  if (pointCapacity < 0 || polygonCapacity < 0 || gFailingPolygonObjects.TakeOne()) return nullptr;
  try {
    auto object = std::make_unique<PolygonObject>(0, 0);
    object->points_.reserve(static_cast<std::size_t>(pointCapacity));
    object->polygons_.reserve(static_cast<std::size_t>(polygonCapacity));
    return object;
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure();
    return nullptr;
  }
}

SplineObject::SplineObject(std::int32_t pointCount) : PointObject(HOST_SPLINE_OBJECT) {
  points_.resize(static_cast<std::size_t>(std::max(pointCount, 0)));
}

// Interpolates linearly, with t spread evenly over the spans whatever their lengths. An open
// segment of 5 points has 4 spans, so t = 0.625 gives at = 2.5, halfway between points 2 and 3.
// Without a segment list, all points form one open segment 0. A wrong segment or one without
// points gives the zero-argument Vector.
Vector SplineObject::GetSplinePoint(double t, std::int32_t segment) const {
  std::int64_t first = 0;
  std::int64_t count = static_cast<std::int64_t>(points_.size());
  bool closed = false;
  if (!segments_.empty()) {
    if (segment < 0 || segment >= static_cast<std::int32_t>(segments_.size())) return {};
    for (std::int32_t s = 0; s < segment; ++s) first += segments_[s].count;
    // A segment reaching past the stored points is cut to those that exist; the result can be
    // negative, which the check for count <= 0 catches.
    count = std::min<std::int64_t>(segments_[segment].count, static_cast<std::int64_t>(points_.size()) - first);
    closed = segments_[segment].closed;
  } else if (segment != 0) {
    return {};
  }
  if (count <= 0) return {};
  if (count == 1) return points_[first];
  if (!(t >= 0.0)) t = 0.0;  // NaN too
  if (t > 1.0) t = 1.0;
  const std::int64_t spans = closed ? count : count - 1;
  const double at = t * static_cast<double>(spans);
  std::int64_t i = static_cast<std::int64_t>(at);
  // At t = 1 the index would lie one span too far; stepping back makes f equal to 1, which gives
  // the last span's end.
  if (i >= spans) i = spans - 1;
  const double f = at - static_cast<double>(i);
  const Vector& a = points_[first + i];
  // The wrap matters for a closed segment: with 4 points, the last span runs from point 3 back to
  // point 0.
  const Vector& b = points_[first + (i + 1) % count];
  return a + (b - a) * f;
}

void FailNextPolygonObjectAllocations(int count) { gFailingPolygonObjects.Set(count); }

}  // namespace host
