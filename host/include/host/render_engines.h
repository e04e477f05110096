// The render engines a material can be made for: the host's own materials, then stand-ins of the five
// engines' plug-ins, as far as the content packs rely on them. Every place that lists the engines (the
// stand-ins, the scene files' "engines", the packs' engine combo and its "engine.txt" digit) reads the one
// table below. No stand-in is installed until a test or the host program installs it; an engine that is
// not installed has no plug-in record, and its material and shader types cannot be allocated.
//
// What each stand-in does:
// - Octane, Corona, V-Ray: materials and shaders that are containers only.
// - Arnold: a node material owns a node graph whose root offers two output ports in its port list, with the
//   data types 1034187 and 1035951 (ids ARNOLD_ROOT_PORT_A and _B); message 9 with {1000: 1014} writes a
//   link to the graph under 2011 of the message's container. Shader nodes (operator 1033990) offer one
//   output port (ARNOLD_SHADER_OUTPUT_PORT) and take their inputs by parameter id.
// - Redshift: a node material holds exactly one branch (head type 110063, first element type 1001102)
//   that yields its graph, whose root already holds an output node of type 1036746; its inputs are
//   10000 + n.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace host {

class BaseMaterial;

// In the order of the table's rows.
enum class RenderEngine : std::uint8_t { kStandard, kOctane, kArnold, kRedshift, kCorona, kVRay };

// Plug-in ids.
constexpr std::int32_t ID_OCTANE_PLUGIN = 1029525;
constexpr std::int32_t ID_ARNOLD_PLUGIN = 1029988;
constexpr std::int32_t ID_REDSHIFT_PLUGIN = 1036219;
constexpr std::int32_t ID_CORONA_PLUGIN = 1030480;
constexpr std::int32_t ID_VRAY_PLUGIN = 1019782;
// Material, shader and tag types.
constexpr std::int32_t ID_OCTANE_MATERIAL = 1029501;
constexpr std::int32_t ID_OCTANE_MIX_MATERIAL = 1029622;
constexpr std::int32_t ID_OCTANE_IMAGE_TEXTURE = 1029508;
constexpr std::int32_t ID_ARNOLD_MATERIAL = 1033991;
constexpr std::int32_t ID_ARNOLD_SHADER = 1033990;
constexpr std::int32_t ID_ARNOLD_TAG = 1029989;
constexpr std::int32_t ID_REDSHIFT_MATERIAL = 1036224;
constexpr std::int32_t ID_REDSHIFT_SHADER_NODE = 1036227;
constexpr std::int32_t ID_REDSHIFT_OUTPUT_NODE = 1036746;
constexpr std::int32_t ID_CORONA_MATERIAL = 1032100;
constexpr std::int32_t ID_CORONA_BITMAP = 1036473;
constexpr std::int32_t ID_VRAY_MATERIAL = 1053286;
constexpr std::int32_t ID_VRAY_TWO_SIDED_MATERIAL = 1055208;
constexpr std::int32_t ID_VRAY_BITMAP = 1055619;
// The Arnold stand-in's message protocol and port ids.
constexpr std::int32_t HOST_MSG_ARNOLD_REQUEST = 9;
constexpr std::int32_t ARNOLD_REQUEST_KEY = 1000;
constexpr std::int32_t ARNOLD_REQUEST_GRAPH = 1014;
constexpr std::int32_t ARNOLD_REQUEST_SET_UP = 1003;
constexpr std::int32_t ARNOLD_REPLY_GRAPH = 2011;
constexpr std::int32_t ARNOLD_ROOT_DATA_TYPE_A = 1034187;
constexpr std::int32_t ARNOLD_ROOT_DATA_TYPE_B = 1035951;
constexpr std::int32_t ARNOLD_ROOT_PORT_A = 1;
constexpr std::int32_t ARNOLD_ROOT_PORT_B = 2;
constexpr std::int32_t ARNOLD_SHADER_OUTPUT_PORT = 0;
// The Redshift stand-in's branch.
constexpr std::int32_t REDSHIFT_BRANCH_HEAD_TYPE = 110063;
constexpr std::int32_t REDSHIFT_BRANCH_ELEMENT_TYPE = 1001102;

struct RenderEngineRecord {
  RenderEngine engine;
  std::int32_t plugin;                // its plug-in; 0 for the host's own materials, which need none
  const char* name;                   // the plug-in's name, the packs' combo entry, a scene's "engines" word
  std::array<std::int32_t, 3> types;  // its material and shader types, which need the plug-in (0: unused)
  std::int32_t objectTag;             // the object tag a dressed object gets; 0 for none
};

inline constexpr std::array<RenderEngineRecord, 6> kRenderEngines = {{
    {RenderEngine::kStandard, 0, "Cinema 4D", {0, 0, 0}, 0},
    {RenderEngine::kOctane,
     ID_OCTANE_PLUGIN,
     "Octane",
     {ID_OCTANE_MATERIAL, ID_OCTANE_MIX_MATERIAL, ID_OCTANE_IMAGE_TEXTURE},
     0},
    {RenderEngine::kArnold, ID_ARNOLD_PLUGIN, "Arnold", {ID_ARNOLD_MATERIAL, 0, 0}, ID_ARNOLD_TAG},
    {RenderEngine::kRedshift, ID_REDSHIFT_PLUGIN, "Redshift", {ID_REDSHIFT_MATERIAL, 0, 0}, 0},
    {RenderEngine::kCorona, ID_CORONA_PLUGIN, "Corona", {ID_CORONA_MATERIAL, ID_CORONA_BITMAP, 0}, 0},
    {RenderEngine::kVRay, ID_VRAY_PLUGIN, "VRay", {ID_VRAY_MATERIAL, ID_VRAY_TWO_SIDED_MATERIAL, ID_VRAY_BITMAP}, 0},
}};

constexpr bool RowsFollowTheEngines() {
  for (std::size_t i = 0; i < kRenderEngines.size(); ++i) {
    if (static_cast<std::size_t>(kRenderEngines[i].engine) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheEngines());

constexpr const RenderEngineRecord& EngineRecord(RenderEngine engine) {
  return kRenderEngines[static_cast<std::size_t>(engine)];
}

// Installs an engine's stand-in (its plug-in record under its id) or takes it away again; the host's own
// materials are always there.
void InstallEngine(RenderEngine engine);
void UninstallEngine(RenderEngine engine);
void InstallAllEngines();
void UninstallAllEngines();
bool IsEngineInstalled(RenderEngine engine);

// False for a material or shader type of an engine that is not installed; true for every other type.
bool CanAllocateEngineType(std::int32_t type);
// Gives a new material what its engine gives it (a node graph, a branch); nothing for other materials.
void SetUpEngineMaterial(BaseMaterial& material);

// Failure injection of the Redshift stand-in: new materials come without their branch, or with a graph
// that lacks the output node.
void SetRedshiftFaults(bool withoutBranch, bool withoutOutputNode);

}  // namespace host
