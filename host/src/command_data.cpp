/*
 * Looks up and runs registered commands, and removes materials that nothing in a document uses.
 * CallCommand records each call, then handles the material cleanup itself or passes the id to
 * ExecuteCommand, which hands the command the active document. The cleanup gathers link serials
 * from texture tags, widens the set through links between materials, and removes the materials
 * left outside it.
 */
#include "host/command_data.h"

#include <set>

#include "host/document.h"
#include "host/objects.h"
#include "host/registry.h"
#include "host/shader.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "recorded_list.h"

namespace host {
namespace {

RecordedList<CommandCall> gCalls;

void CollectLinkedMaterials(const BaseObject& object, std::set<std::uint64_t>& linked) {
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == HOST_TEXTURE_TAG) linked.insert(tag->Data().GetLink(HOST_TEXTURE_MATERIAL).serial);
  }
  for (const auto& child : object.Children()) CollectLinkedMaterials(*child, linked);
}

// Gathers links to anything, not just to materials; the set is only tested against material
// serials.
void CollectContainerLinks(const BaseContainer& data, std::set<std::uint64_t>& linked) {
  for (const std::int32_t id : data.Ids()) {
    if (data.TypeOf(id) == ValueType::Link) linked.insert(data.GetLink(id).serial);
  }
}

// A material that a used material links (the inner materials of a mix or a two-sided material) is used
// too, however deep the chain: deleting it would leave the outer material linking nothing.
void KeepMaterialsLinkedByKeptOnes(const BaseDocument& document, std::set<std::uint64_t>& linked) {
  // Repeats until a whole pass adds nothing, since a link may point to a material earlier in the
  // list. With the list C, B, A, where a tag uses A, A links B and B links C, the first pass adds
  // B, the second adds C and the third ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& material : document.Materials()) {
      if (linked.count(material->Serial()) == 0) continue;
      const std::size_t before = linked.size();
      CollectContainerLinks(material->Data(), linked);
      for (const auto& shader : material->Shaders()) CollectContainerLinks(shader->Data(), linked);
      grew = grew || linked.size() != before;
    }
  }
}

}  // namespace

bool CommandData::Execute(BaseDocument*) { return false; }

std::int32_t CommandData::GetState(BaseDocument*) { return HOST_CMD_ENABLED; }

bool CommandData::RestoreLayout(void*) { return false; }

CommandData* FindCommand(std::int32_t id) {
  const PluginRecord* record = FindPlugin(id, HOST_PLUGIN_TYPE_COMMAND);
  // The cast gives null for a record whose instance is not a CommandData, the same answer as for
  // an unknown id.
  return record != nullptr ? dynamic_cast<CommandData*>(record->instance) : nullptr;
}

std::int32_t FindCommandId(const std::string& name) {
  for (const PluginRecord& p : RegisteredPlugins()) {
    if (p.type == HOST_PLUGIN_TYPE_COMMAND && p.name == name) return p.id;
  }
  return 0;
}

bool ExecuteCommand(std::int32_t id) {
  CommandData* command = FindCommand(id);
  return command != nullptr && command->Execute(GetActiveDocument());
}

bool CallCommand(std::int32_t id, std::int32_t subId) {
  // Recorded before the id is looked up, so calls that fail are listed too.
  gCalls.Add({id, subId});
  if (id == ID_HOST_REMOVE_UNUSED_MATERIALS) {
    BaseDocument* document = GetActiveDocument();
    if (document == nullptr) return false;
    RemoveUnusedMaterials(*document);
    return true;
  }
  return ExecuteCommand(id);
}

std::vector<CommandCall> CommandCalls() { return gCalls.Copy(); }

void ClearCommandCalls() { gCalls.Clear(); }

std::int32_t RemoveUnusedMaterials(BaseDocument& document) {
  std::set<std::uint64_t> linked;
  for (const auto& object : document.Objects()) CollectLinkedMaterials(*object, linked);
  KeepMaterialsLinkedByKeptOnes(document, linked);
  // Collected first and removed afterwards, because removing inside the loop would change the list
  // being walked.
  std::vector<BaseMaterial*> unused;
  for (const auto& material : document.Materials()) {
    if (linked.count(material->Serial()) == 0) unused.push_back(material.get());
  }
  for (BaseMaterial* material : unused) document.RemoveMaterial(material);
  return static_cast<std::int32_t>(unused.size());
}

}  // namespace host
