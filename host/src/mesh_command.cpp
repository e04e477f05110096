#include "host/mesh_command.h"

#include "host/sphere_primitive.h"

namespace host {
namespace {

int g_failuresLeft = 0;

void AppendPolygons(const BaseObject& object, const Matrix& toRoot, PolygonObject& r_joined) {
  if (object.GetType() == HOST_POLYGON_OBJECT) {
    const auto& source = static_cast<const PolygonObject&>(object);
    const auto base = static_cast<std::int32_t>(r_joined.Points().size());
    for (const Vector& p : source.Points()) r_joined.Points().push_back(toRoot * p);
    for (const Polygon& q : source.Polygons()) {
      r_joined.Polygons().push_back({q.a + base, q.b + base, q.c + base, q.d + base});
    }
  }
  for (const auto& child : object.Children()) AppendPolygons(*child, toRoot * child->GetMl(), r_joined);
}

bool Polygonize(ModelingCommandData& data) {
  std::unique_ptr<PolygonObject> polygons = PolygonizeSphere(*data.object);
  if (!polygons) return false;
  data.result.push_back(std::move(polygons));
  return true;
}

}  // namespace

void FailNextModelingCommands(int count) { g_failuresLeft = count; }

bool SendModelingCommand(std::int32_t command, ModelingCommandData& data) {
  if (g_failuresLeft > 0) {
    --g_failuresLeft;
    return false;
  }
  if (data.object == nullptr) return false;
  if (command == HOST_POLYGONIZE_COMMAND) return Polygonize(data);
  if (command != ID_HOST_MESH_COMMAND) return false;
  auto joined = PolygonObject::Alloc(0, 0);
  if (!joined) return false;
  joined->SetName(data.object->GetName());
  AppendPolygons(*data.object, Matrix{}, *joined);
  data.result.push_back(std::move(joined));
  return true;
}

}  // namespace host
