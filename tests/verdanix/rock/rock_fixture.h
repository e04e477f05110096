// A rock object in a document, with the rock registered and its description loaded, the geometry library
// installed, the noise library present and the module folder known.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/description.h"
#include "host/document.h"
#include "host/messages.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/timer.h"
#include "install.h"
#include "module_state.h"
#include "rock/rock.h"
#include "shapeworks_client.h"
#include "verdanix/shared/library_fixture.h"
#include "verdanix/shared/registered_generator.h"

namespace verdanix {

inline const std::string kRockModuleFolder = "/opt/plugins/verdanix";

class RockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        testing::RegisterGenerator(ID_ROCK_OBJECT, "Rock", host::HOST_OBJECT_GENERATOR, &Rock::Alloc, "orock"));
    ASSERT_NO_FATAL_FAILURE(testing::InstallLibraries());
    host::ClearSentMessages();
    sdk::BeginLoad(kRockModuleFolder);
    document = std::make_unique<host::BaseDocument>();
    rock = document->InsertObject(host::AllocObject(ID_ROCK_OBJECT));
    ASSERT_NE(rock, nullptr);
  }
  void TearDown() override {
    document.reset();
    host::SetTimerSource({});
    host::SetNoiseLibraryAvailable(true);
    sdk::EndLoad();
    shapeworks::testing::ForgetShapeworksTable();
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  Rock& Instance() { return *host::GetNodeDataAs<Rock>(*rock); }

  // The polygon object a build of the rock's current settings gives.
  std::unique_ptr<host::PolygonObject> Build() {
    std::unique_ptr<host::BaseObject> built = Instance().BuildGeometry(*rock);
    if (!built || built->GetType() != host::HOST_POLYGON_OBJECT) return nullptr;
    return std::unique_ptr<host::PolygonObject>(static_cast<host::PolygonObject*>(built.release()));
  }

  std::unique_ptr<host::BaseDocument> document;
  host::BaseObject* rock = nullptr;
};

}  // namespace verdanix
