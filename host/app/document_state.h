// What a user can see of a document, taken before and after a button press to tell what the press
// changed: each object with its parent, type, name, switches, matrix, settings, tags (and their settings),
// animation keys, points and polygons, and whether it holds built output (a button may clear it); and
// each material with its settings. Objects and materials are told apart by their serial numbers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/container.h"
#include "host/description.h"
#include "host/document.h"
#include "host/math.h"

namespace vxhost {

class DocumentState {
 public:
  explicit DocumentState(const host::BaseDocument& document);

  // What differs from `before`: "made 'A'; modified 'B'; removed 'C'; added 2 materials; modified 1
  // material"; empty when nothing does.
  std::string ChangesSince(const DocumentState& before) const;

 private:
  struct ElementState {
    std::uint64_t serial = 0;
    std::int32_t type = 0;
    std::string name;
    host::BaseContainer data;
    bool operator==(const ElementState&) const = default;
  };
  struct TrackState {
    host::DescId id;
    std::vector<std::pair<double, double>> keys;  // time and value
    bool operator==(const TrackState&) const = default;
  };
  struct ObjectState {
    ElementState element;
    std::uint64_t parent = 0;  // serial of the parent, 0 at the top
    bool enabled = false;
    std::int32_t editorMode = 0;
    std::int32_t renderMode = 0;
    host::Matrix matrix;
    std::vector<ElementState> tags;
    std::vector<TrackState> tracks;
    std::uint64_t geometry = 0;  // a hash of the points and polygons
    bool operator==(const ObjectState&) const = default;
  };
  struct Object {
    ObjectState state;
    // Holds an output. A press that takes it away changed the object; one that evaluates the document
    // and so builds outputs did not change what it built them from.
    bool built = false;
  };

  void Take(const host::BaseObject& object, std::uint64_t parent);

  std::vector<Object> objects_;  // depth first
  std::vector<ElementState> materials_;
};

}  // namespace vxhost
