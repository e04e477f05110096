#include "host/render_engines.h"

#include <array>
#include <atomic>
#include <memory>

#include "host/material.h"
#include "host/node_graph.h"
#include "host/registry.h"

namespace host {
namespace {

struct EngineStandIn {
  RenderEngine engine;
  std::int32_t pluginId;
  const char* name;
  std::array<std::int32_t, 3> types;  // its material and shader types (0: unused slot)
};

constexpr EngineStandIn kEngines[] = {
    {RenderEngine::kOctane,
     ID_OCTANE_PLUGIN,
     "Octane",
     {ID_OCTANE_MATERIAL, ID_OCTANE_MIX_MATERIAL, ID_OCTANE_IMAGE_TEXTURE}},
    {RenderEngine::kArnold, ID_ARNOLD_PLUGIN, "Arnold", {ID_ARNOLD_MATERIAL, 0, 0}},
    {RenderEngine::kRedshift, ID_REDSHIFT_PLUGIN, "Redshift", {ID_REDSHIFT_MATERIAL, 0, 0}},
    {RenderEngine::kCorona, ID_CORONA_PLUGIN, "Corona", {ID_CORONA_MATERIAL, ID_CORONA_BITMAP, 0}},
    {RenderEngine::kVRay, ID_VRAY_PLUGIN, "VRay", {ID_VRAY_MATERIAL, ID_VRAY_TWO_SIDED_MATERIAL, ID_VRAY_BITMAP}},
};

std::atomic<bool> gRedshiftWithoutBranch{false};
std::atomic<bool> gRedshiftWithoutOutput{false};

const EngineStandIn& StandIn(RenderEngine engine) {
  for (const EngineStandIn& e : kEngines) {
    if (e.engine == engine) return e;
  }
  return kEngines[0];
}

void SetUpArnold(BaseMaterial& material) {
  auto graph = std::make_unique<GvNodeMaster>();
  graph->GetRoot()->Templates(HOST_PORT_OUTPUT) = {{ARNOLD_ROOT_PORT_A, ARNOLD_ROOT_DATA_TYPE_A},
                                                   {ARNOLD_ROOT_PORT_B, ARNOLD_ROOT_DATA_TYPE_B}};
  material.SetNodeGraph(std::move(graph));
}

void SetUpRedshift(BaseMaterial& material) {
  auto graph = std::make_unique<GvNodeMaster>();
  if (!gRedshiftWithoutOutput) graph->CreateNode(nullptr, ID_REDSHIFT_OUTPUT_NODE, nullptr, 300, 300);
  if (!gRedshiftWithoutBranch) {
    material.AddBranch({REDSHIFT_BRANCH_HEAD_TYPE, REDSHIFT_BRANCH_ELEMENT_TYPE, graph.get()});
  }
  material.SetNodeGraph(std::move(graph));
}

}  // namespace

void InstallEngine(RenderEngine engine) {
  const EngineStandIn& e = StandIn(engine);
  if (engine == RenderEngine::kArnold) {
    RegisterNodeOperator(ID_ARNOLD_SHADER, {}, {{ARNOLD_SHADER_OUTPUT_PORT, 0}});
  }
  RegisterStandInPlugin(e.pluginId, e.name);
}

void UninstallEngine(RenderEngine engine) { UnregisterStandInPlugin(StandIn(engine).pluginId); }

void InstallAllEngines() {
  for (const EngineStandIn& e : kEngines) InstallEngine(e.engine);
}

void UninstallAllEngines() {
  for (const EngineStandIn& e : kEngines) UninstallEngine(e.engine);
}

bool IsEngineInstalled(RenderEngine engine) {
  const PluginRecord* record = FindPlugin(StandIn(engine).pluginId, HOST_PLUGIN_TYPE_STAND_IN);
  return record != nullptr;
}

bool CanAllocateEngineType(std::int32_t type) {
  for (const EngineStandIn& e : kEngines) {
    for (std::int32_t t : e.types) {
      if (t != 0 && t == type) return IsEngineInstalled(e.engine);
    }
  }
  return true;
}

void SetUpEngineMaterial(BaseMaterial& material) {
  if (material.GetType() == ID_ARNOLD_MATERIAL) SetUpArnold(material);
  if (material.GetType() == ID_REDSHIFT_MATERIAL) SetUpRedshift(material);
}

void SetRedshiftFaults(bool withoutBranch, bool withoutOutputNode) {
  gRedshiftWithoutBranch = withoutBranch;
  gRedshiftWithoutOutput = withoutOutputNode;
}

}  // namespace host
