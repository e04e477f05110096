// A 64-bit digest of a built object tree: every object's type, name, matrix, points, polygons, UVW
// coordinates and polygon selections, children in order. Tests pin these digests so that speed work on
// the builder, the function table, the noise or the host's arrays cannot alter one bit of a result unnoticed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"

namespace verdanix {

// FNV-1a over the bytes of every value fed in: order matters, so the digest sees which object, which
// point and which corner each value belongs to.
class Digest {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
  }
  void Int(std::int64_t v) { Bytes(&v, sizeof v); }
  void Double(double v) { Bytes(&v, sizeof v); }
  void Text(const std::string& s) {
    Int(static_cast<std::int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Vec(const host::Vector& v) {
    Double(v.x);
    Double(v.y);
    Double(v.z);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

inline void AddTags(const host::BaseObject& object, Digest& r_digest) {
  for (const auto& tag : object.Tags()) {
    r_digest.Int(tag->GetType());
    r_digest.Text(tag->GetName());
    if (tag->GetType() == host::HOST_UVW_TAG) {
      const auto& uvw = static_cast<const host::UVWTag&>(*tag);
      r_digest.Int(uvw.GetPolygonCount());
      for (std::int32_t i = 0; i < uvw.GetPolygonCount(); ++i) {
        const host::UVWPolygon corners = uvw.Get(i);
        for (const host::Vector& c : {corners.a, corners.b, corners.c, corners.d}) r_digest.Vec(c);
      }
    } else if (tag->GetType() == host::HOST_POLYGON_SELECTION_TAG) {
      const std::vector<std::int32_t> selected = static_cast<const host::SelectionTag&>(*tag).Selected();
      r_digest.Int(static_cast<std::int64_t>(selected.size()));
      r_digest.Bytes(selected.data(), selected.size() * sizeof(std::int32_t));
    }
  }
}

inline void AddObject(const host::BaseObject& object, Digest& r_digest) {
  r_digest.Int(object.GetType());
  r_digest.Text(object.GetName());
  const host::Matrix& m = object.GetMl();
  for (const host::Vector& v : {m.offset, m.xAxis, m.yAxis, m.zAxis}) r_digest.Vec(v);
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    r_digest.Int(mesh.GetPointCount());
    for (const host::Vector& p : mesh.Points()) r_digest.Vec(p);
    r_digest.Int(mesh.GetPolygonCount());
    for (const host::Polygon& q : mesh.Polygons()) {
      for (std::int32_t index : {q.a, q.b, q.c, q.d}) r_digest.Int(index);
    }
  }
  AddTags(object, r_digest);
  r_digest.Int(static_cast<std::int64_t>(object.Children().size()));
  for (const auto& child : object.Children()) AddObject(*child, r_digest);
}

// The digest of `object` and everything below it.
inline std::uint64_t DigestOf(const host::BaseObject& object) {
  Digest digest;
  AddObject(object, digest);
  return digest.Value();
}

// Plays `document` from frame 0 to `lastFrame` at its frame rate, evaluating every frame as the host does
// while it plays, as every digest was pinned; false at the first frame that fails to evaluate.
inline bool PlayFrames(host::BaseDocument& document, std::int32_t lastFrame) {
  for (std::int32_t frame = 0; frame <= lastFrame; ++frame) {
    document.SetTime(host::BaseTime::FromFrame(frame, document.GetFps()));
    if (!host::EvaluateDocument(document)) return false;
  }
  return true;
}

// The digest of what `generator` last built; 0 when it holds no output.
inline std::uint64_t OutputDigest(const host::BaseObject& generator) {
  const host::BaseObject* result = generator.GetCache();
  return result != nullptr ? DigestOf(*result) : 0;
}

}  // namespace verdanix
