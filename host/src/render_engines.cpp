#include "host/render_engines.h"

#include <atomic>
#include <memory>

#include "host/material.h"
#include "host/node_graph.h"
#include "host/registry.h"

namespace host {
namespace {

std::atomic<bool> gRedshiftWithoutBranch{false};
std::atomic<bool> gRedshiftWithoutOutput{false};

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
    // The branch gets a plain pointer to the graph, so it must be taken before the move below
    // empties the unique_ptr; the material then owns the graph that the branch points to.
    material.AddBranch({REDSHIFT_BRANCH_HEAD_TYPE, REDSHIFT_BRANCH_ELEMENT_TYPE, graph.get()});
  }
  material.SetNodeGraph(std::move(graph));
}

}  // namespace

void InstallEngine(RenderEngine engine) {
  const RenderEngineRecord& e = EngineRecord(engine);
  if (e.plugin == 0) return;
  if (engine == RenderEngine::kArnold) {
    RegisterNodeOperator(ID_ARNOLD_SHADER, {}, {{ARNOLD_SHADER_OUTPUT_PORT, 0}});
  }
  RegisterStandInPlugin(e.plugin, e.name);
}

void UninstallEngine(RenderEngine engine) {
  const RenderEngineRecord& e = EngineRecord(engine);
  if (e.plugin != 0) UnregisterStandInPlugin(e.plugin);
}

void InstallAllEngines() {
  for (const RenderEngineRecord& e : kRenderEngines) InstallEngine(e.engine);
}

void UninstallAllEngines() {
  for (const RenderEngineRecord& e : kRenderEngines) UninstallEngine(e.engine);
}

bool IsEngineInstalled(RenderEngine engine) {
  const RenderEngineRecord& e = EngineRecord(engine);
  return e.plugin == 0 || FindPlugin(e.plugin, HOST_PLUGIN_TYPE_STAND_IN) != nullptr;
}

bool CanAllocateEngineType(std::int32_t type) {
  for (const RenderEngineRecord& e : kRenderEngines) {
    for (std::int32_t t : e.types) {
      // A zero in the type list is skipped, so it never matches a requested type of 0. A type that
      // no engine lists can be allocated regardless.
      if (t != 0 && t == type) return IsEngineInstalled(e.engine);
    }
  }
  return true;
}

void SetUpEngineMaterial(BaseMaterial& material) {
  if (material.GetType() == ID_ARNOLD_MATERIAL) SetUpArnold(material);
  if (material.GetType() == ID_REDSHIFT_MATERIAL) SetUpRedshift(material);
}

// Affects only materials set up after the call; graphs already built stay as they are.
void SetRedshiftFaults(bool withoutBranch, bool withoutOutputNode) {
  gRedshiftWithoutBranch = withoutBranch;
  gRedshiftWithoutOutput = withoutOutputNode;
}

}  // namespace host
