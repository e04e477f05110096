// The render-engine table and the stand-ins made from it: each row's plug-in is registered under its name
// only while installed, and its material and shader types follow it.
#include "host/render_engines.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "host/registry.h"

namespace host {
namespace {

std::size_t StandInCount() {
  std::size_t count = 0;
  for (const PluginRecord& record : RegisteredPlugins()) count += record.type == HOST_PLUGIN_TYPE_STAND_IN ? 1 : 0;
  return count;
}

TEST(RenderEngineTable, EachStandInBringsItsPluginAndTypesOnlyWhileInstalled) {
  for (const RenderEngineRecord& engine : kRenderEngines) {
    if (engine.plugin == 0) continue;
    SCOPED_TRACE(engine.name);
    ResetRegistry();
    EXPECT_FALSE(IsEngineInstalled(engine.engine));
    for (std::int32_t type : engine.types) {
      // Zero entries in the row's types name no type and are passed over.
      if (type != 0) {
        EXPECT_FALSE(CanAllocateEngineType(type)) << type;
      }
    }
    InstallEngine(engine.engine);
    const PluginRecord* record = FindPlugin(engine.plugin, HOST_PLUGIN_TYPE_STAND_IN);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, engine.name);
    EXPECT_EQ(StandInCount(), 1u) << "installing one engine installs no other";
    for (std::int32_t type : engine.types) {
      if (type != 0) {
        EXPECT_TRUE(CanAllocateEngineType(type)) << type;
      }
    }
    UninstallEngine(engine.engine);
    EXPECT_FALSE(IsEngineInstalled(engine.engine));
  }
  // Leaves no records behind for tests that run later in the same process.
  ResetRegistry();
}

TEST(RenderEngineTable, TheHostsOwnMaterialsNeedNoStandIn) {
  ResetRegistry();
  const RenderEngineRecord& standard = EngineRecord(RenderEngine::kStandard);
  EXPECT_EQ(standard.plugin, 0);
  EXPECT_TRUE(IsEngineInstalled(RenderEngine::kStandard));
  InstallEngine(RenderEngine::kStandard);
  EXPECT_EQ(StandInCount(), 0u);
  UninstallEngine(RenderEngine::kStandard);
  // Uninstalling has no effect on the standard engine, which counts as installed without any
  // record in the registry.
  EXPECT_TRUE(IsEngineInstalled(RenderEngine::kStandard));
  InstallAllEngines();
  EXPECT_EQ(StandInCount(), kRenderEngines.size() - 1);
  UninstallAllEngines();
  EXPECT_EQ(StandInCount(), 0u);
  ResetRegistry();
}

}  // namespace
}  // namespace host
