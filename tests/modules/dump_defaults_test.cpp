// --dump-defaults writes a new object's container as a scene; reading that scene back makes an object
// with the same container, splines included, for every generator.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/plugin_objects.h"
#include "loaded_modules_fixture.h"
#include "object_report.h"
#include "scene_loader.h"

namespace vxhost {
namespace {

class DumpDefaults : public verdanix::testing::LoadedModules<> {};

std::string Dumped(host::BaseObject& object, const std::string& type) {
  std::FILE* file = std::tmpfile();
  PrintContainer(object, type, file);
  std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  const std::size_t read = std::fread(text.data(), 1, text.size(), file);
  std::fclose(file);
  text.resize(read);
  return text;
}

TEST_F(DumpDefaults, ADumpReadBackMakesTheSameObject) {
  for (const char* type : {"Verdanix", "Bloomweave", "Scatterlace", "Rock"}) {
    std::unique_ptr<host::BaseObject> fresh = host::AllocObjectByName(type);
    ASSERT_TRUE(fresh) << type;
    const std::string dump = Dumped(*fresh, type);
    Scene scene;
    const AppError loaded = LoadSceneText(dump, "dump.json", ".", scene);
    ASSERT_FALSE(loaded.Failed()) << type << ": " << loaded.message;
    ASSERT_EQ(scene.objectsByName.count(type), 1u) << type;
    host::BaseObject& read = *scene.objectsByName.at(type);
    EXPECT_TRUE(read.Data() == fresh->Data()) << type;
    EXPECT_EQ(Dumped(read, type), dump) << type;
  }
}

}  // namespace
}  // namespace vxhost
