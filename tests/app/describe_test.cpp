// `vxhost --describe`: an object plug-in's parameters with every limit its description declares, and a
// command plug-in's dialog with the gadget ids a scene's "set" and "press" name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

TEST(Describe, ACommandShowsItsDialogsGadgets) {
  struct Case {
    const char* which;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"1041067",
       {"command 1041067 Verdanix Sylvan Set 1\n", "dialog \"Verdanix Sylvan Set 1: Timber Stands\"\n",
        // Values are the dialog's kept state (none before a creation mode was chosen); the entries are fixed.
        "      combo 11010 \"\" ", "entries=0:\"Create New Tree\",1:\"Modify Selected Tree\"\n",
        "entries=0:\"Cinema 4D\",1:\"Octane\",2:\"Arnold\",3:\"Redshift\",4:\"Corona\",5:\"VRay\"\n",
        "      combo 11052 \"\" value=", "      number 10810 \"\" value=", " range=1..3\n",
        "    button 10780 \"Add Materials To Selected Tree\"\n", "    button 11070 \"Remove Unused Materials\"\n",
        "            bitmap-button 20000 ", "            text 30000 \"01-Abies Grandis\"\n"}},
      {"Verdanix Sylvan Set 2",
       {"command 1050372 Verdanix Sylvan Set 2\n", "dialog \"Verdanix Sylvan Set 2: Blossom Bushes\"\n",
        "entries=0:\"Create New Plant\",1:\"Modify Selected Plant\"\n", "            text 30000 \"01-Baccharis\"\n"}},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const ProgramRun run = RunHostProgram(std::string("--describe '") + c.which + "'", folder.Path());
    EXPECT_EQ(run.exitCode, kExitOk) << c.which << "\n" << run.err;
    for (const std::string& line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  }
  // A command has no parameter container to dump.
  ScratchFolder folder;
  const ProgramRun dump = RunHostProgram("--dump-defaults 1041067", folder.Path());
  EXPECT_EQ(dump.exitCode, kExitUsage);
  EXPECT_NE(dump.err.find("no object plug-in is named '1041067'"), std::string::npos) << dump.err;
}

struct DeclaredLimit {
  std::string line;  // "<id> <NAME>"
  std::string limits;  // " min=1 max=50", as declared
};

// The limits declared in the description resources of the generators module, by description name.
std::map<std::string, std::vector<DeclaredLimit>> DeclaredLimits() {
  std::map<std::string, std::vector<DeclaredLimit>> limits;
  for (const auto& entry : fs::directory_iterator(fs::path(VX_PLUGIN_DIR) / "verdanix" / "res" / "description")) {
    std::ifstream in(entry.path());
    std::string description;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("description ")) description = line.substr(12);
      std::smatch parts;
      if (!std::regex_search(line, parts, std::regex(R"(^(\d+ \S+) .*?( min=\S+)?( max=\S+)?$)"))) continue;
      if (!parts[2].matched && !parts[3].matched) continue;
      limits[description].push_back({parts[1], parts[2].str() + parts[3].str()});
    }
  }
  return limits;
}

TEST(Describe, AnObjectShowsEveryLimitItsDescriptionDeclares) {
  const std::map<std::string, std::vector<DeclaredLimit>> declared = DeclaredLimits();
  ASSERT_EQ(declared.at("orock").size(), 2u);  // the rock's subdivisions, 1 .. 50
  int shown = 0;
  for (const char* plugin : {"Verdanix", "Bloomweave", "Scatterlace", "Rock"}) {
    ScratchFolder folder;
    const ProgramRun run = RunHostProgram(std::string("--describe ") + plugin, folder.Path());
    ASSERT_EQ(run.exitCode, kExitOk) << plugin << "\n" << run.err;
    std::smatch name;
    ASSERT_TRUE(std::regex_search(run.out, name, std::regex("^description (\\S+)\n"))) << run.out;
    if (!declared.contains(name[1])) continue;
    for (const DeclaredLimit& limit : declared.at(name[1])) {
      const std::regex row("\n" + limit.line + " [^\n]*" + limit.limits + "[^\n]*\n");
      EXPECT_TRUE(std::regex_search(run.out, row)) << plugin << ": " << limit.line << limit.limits;
      ++shown;
    }
  }
  EXPECT_GE(shown, 2);
}

// A number's unit is shown where its description declares one (a length in centimetres, an angle in
// degrees, the branch wave's phase in radians) and nowhere else; every reserved id says it is reserved.
TEST(Describe, AnObjectShowsUnitsAndReservedIds) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--describe Verdanix", folder.Path());
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  struct Case {
    const char* line;  // the start of the parameter's line
    const char* mark;  // what it ends in
  };
  const Case cases[] = {
      {"10003 TREE_TRUNK_RADIUS float", " unit=cm"},
      {"10011 TREE_TRUNK_HEIGHT float", " unit=cm"},
      {"10010 TREE_LEVEL1_ANGLE float", " unit=degrees"},
      {"10648 TREE_LEVEL1_WAVE_PHASE float", " unit=radians"},
      {"10026 TREE_RESERVED_10026 float", " reserved"},
      {"10200 TREE_LEVEL1_RESERVED float", " reserved"},
      {"10022 TREE_SEED int32", "default=5230"},
      {"10058 TREE_LEVEL1_ANGLE_FALLOFF float", "default=1.0"},
  };
  for (const Case& c : cases) {
    const std::regex row("\n" + std::string(c.line) + "[^\n]*" + c.mark + "\n");
    EXPECT_TRUE(std::regex_search(run.out, row)) << c.line << " ... " << c.mark;
  }
  const Case others[][2] = {
      {{"Bloomweave", ""}, {"10342 FLOWER_WIND_DIRECTION float", " unit=degrees"}},
      {{"Scatterlace", ""}, {"10072 SCATTER_ROTATION vector", " unit=degrees"}},
  };
  for (const auto& [plugin, c] : others) {
    ScratchFolder other;
    const ProgramRun described = RunHostProgram(std::string("--describe ") + plugin.line, other.Path());
    const std::regex row("\n" + std::string(c.line) + "[^\n]*" + c.mark + "( hidden)?\n");
    EXPECT_TRUE(std::regex_search(described.out, row)) << plugin.line << ": " << c.line << " ... " << c.mark;
  }
  const std::string res = ReadWholeFile(fs::path(VX_PLUGIN_DIR) / "verdanix" / "res" / "description" / "oVerdanix.res");
  const auto count = [](const std::string& text, const std::regex& pattern) {
    return std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
  };
  const long reserved = count(res, std::regex(R"(\n\d+ TREE_\w*RESERVED\w* )"));
  EXPECT_GE(reserved, 35);
  EXPECT_EQ(count(run.out, std::regex(R"( reserved( hidden)?\n)")), reserved);
}

// The flower, scatter and rock generators give the unit of each length (centimetres) and angle (degrees)
// as their builders read it, and none for a number measured otherwise (a radius factor, a turn in whole
// turns, a length in the rock's own sphere before its size scales it). Exactly the ids their register keeps
// without effect say "reserved".
TEST(Describe, TheOtherGeneratorsShowUnitsAndReservedIds) {
  struct Row {
    const char* line;  // the start of the parameter's line
    const char* unit;  // " unit=cm", " unit=degrees", or "" for none
  };
  struct Generator {
    const char* plugin;
    std::vector<Row> rows;
    std::vector<int> reserved;  // every id that does nothing
  };
  const Generator generators[] = {
      {"Bloomweave",
       {{"10246 FLOWER_GRASS1_LENGTH float", " unit=cm"},
        {"10253 FLOWER_GRASS1_WIDTH float", " unit=cm"},
        {"10029 FLOWER_STEM_RADIUS float", " unit=cm"},
        {"10282 FLOWER_GRASS1_SPREAD float", " unit=cm"},
        {"10703 FLOWER_HEIGHT_LIMIT_VALUE float", " unit=cm"},
        {"10485 FLOWER_PETAL_RADIAL_OFFSET float", " unit=cm"},
        {"10270 FLOWER_GRASS1_TILT float", " unit=degrees"},
        {"10011 FLOWER_BLADE_CURL float", " unit=degrees"},
        {"10163 FLOWER_BRANCH_PETAL_FOLD_ANGLE float", " unit=degrees"},
        {"10536 FLOWER_BRANCH_LEAF_ANGLE_STEP float", " unit=degrees"},
        {"10244 FLOWER_GRASS1_DISC_ANGLE float", " unit=degrees"},
        {"10243 FLOWER_GRASS1_DISC_RADIUS float", ""},
        {"10550 FLOWER_FILAMENT_SPREAD float", ""},
        {"10306 FLOWER_LEAF_TILT_VARIATION float", ""},
        {"10262 FLOWER_GRASS1_SIZE float", ""}},
       {10016, 10051, 10052}},
      {"Scatterlace",
       {{"10071 SCATTER_POSITION_OFFSET vector", " unit=cm"},
        {"10082 SCATTER_OBJECT_LIST_SPACING float", " unit=cm"},
        {"10148 SCATTER_DISTANCE_LIMIT float", " unit=cm"},
        {"10149 SCATTER_RELAX_RADIUS float", " unit=cm"},
        {"10047 SCATTER_SLOPE_LIMIT_ANGLE float", " unit=degrees"},
        {"10060 SCATTER_SCALE float", ""},
        {"10115 SCATTER_CHILD_LINEAR_REPEAT float", ""}},
       {10052, 10053, 10084, 10104, 10107, 10121, 10172}},
      {"Rock",
       {{"10028 ROCK_SIZE float", " unit=cm"},
        {"10025 ROCK_LEAN_ANGLE float", " unit=degrees"},
        {"10024 ROCK_LEAN float", ""},
        {"10030 ROCK_Y_OFFSET float", ""},
        {"10008 ROCK_SCALE_X float", ""}},
       {}},
  };
  for (const Generator& g : generators) {
    ScratchFolder folder;
    const ProgramRun run = RunHostProgram(std::string("--describe ") + g.plugin, folder.Path());
    ASSERT_EQ(run.exitCode, kExitOk) << g.plugin << "\n" << run.err;
    for (const Row& r : g.rows) {
      const std::regex row("\n" + std::string(r.line) + "[^\n]*?( unit=[a-z]+)?( hidden)?\n");
      std::smatch found;
      ASSERT_TRUE(std::regex_search(run.out, found, row)) << g.plugin << ": " << r.line;
      EXPECT_EQ(found[1].str(), r.unit) << g.plugin << ": " << r.line;
    }
    std::vector<int> reserved;
    const std::regex mark(R"((?:^|\n)(\d+) [^\n]* reserved( hidden)?(?=\n))");
    for (auto m = std::sregex_iterator(run.out.begin(), run.out.end(), mark); m != std::sregex_iterator(); ++m)
      reserved.push_back(std::stoi((*m)[1].str()));
    std::sort(reserved.begin(), reserved.end());
    EXPECT_EQ(reserved, g.reserved) << g.plugin;
  }
}

}  // namespace
}  // namespace vxhost
