#include <cstdint>

#include "host/animation.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/status_bar.h"
#include "shared/bake_mode.h"
#include "shared/generator_ids.h"
#include "shared/wind_bake_track.h"
#include "tree/tree_messages.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

constexpr const char* kBakeStatus = "Caching Wind Simulation";

void SetBuildSwitches(host::BaseContainer& data, const TreeButtonEntry& to) {
  data.SetBool(TREE_LEAVES_ON, to.leavesOn);
  data.SetBool(TREE_FRUITS_ON, to.fruitsOn);
  data.SetBool(TREE_ATTACH_A_ON, to.attachAOn);
  data.SetBool(TREE_ATTACH_B_ON, to.attachBOn);
  data.SetBool(TREE_ATTACH_TOP_ON, to.attachTopOn);
  data.SetBool(TREE_ATTACH_TRUNK_ON, to.attachTrunkOn);
}

// The scatter generator directly above the tree is switched off while the bake runs.
struct ScatterParent {
  host::BaseObject* object = nullptr;
  bool wasEnabled = false;
};

ScatterParent SwitchOffScatterParent(host::BaseObject& op) {
  host::BaseObject* parent = op.GetUp();
  if (parent == nullptr || parent->GetType() != ID_SCATTER_OBJECT) return {};
  ScatterParent remembered{parent, parent->IsEnabled()};
  parent->SetEnabled(false);
  return remembered;
}

}  // namespace

bool BakeTreeWind(Verdanix& tree, host::BaseObject& op, const TreeButtonEntry& entry) {
  host::BaseDocument* document = op.GetDocument();
  if (document == nullptr) return true;
  host::BaseContainer& data = op.Data();

  data.SetBool(TREE_BUILD_GEOMETRY, false);
  data.SetBool(TREE_KEEP_SKELETON, true);
  const ScatterParent scatterParent = SwitchOffScatterParent(op);
  SetDocumentBakeMode(document->GetFirstObject(), true);

  const std::int32_t fps = document->GetFps();
  tree.lastBuild.frames.first = document->GetMinTime().GetFrame(fps);
  tree.lastBuild.frames.last = document->GetMaxTime().GetFrame(fps);
  const std::int32_t rememberedFrame = document->GetTime().GetFrame(fps);

  // Each track is reused on its own: making a second track for a parameter that has one would leave
  // two tracks driving it.
  tree.bakedWind.strength = FindOrInsertFloatTrack(op, TREE_BAKED_WIND_STRENGTH);
  tree.bakedWind.time = FindOrInsertFloatTrack(op, TREE_BAKED_WIND_TIME);

  data.SetBool(TREE_WIND_BAKING, true);
  data.SetBool(TREE_WIND_ANIMATE, true);
  SetBuildSwitches(data, TreeButtonEntry{});

  bool keyed = true;
  for (std::int32_t frame = tree.lastBuild.frames.first; frame <= tree.lastBuild.frames.last; ++frame) {
    const double seconds = host::BaseTime::FromFrame(frame, fps).Seconds();
    document->SetTime(host::BaseTime::FromFrame(frame, fps));
    host::EvaluateDocument(*document);
    host::PostUpdateEvent();
    keyed = AddBakedKey(tree.bakedWind.strength, seconds, tree.lastBuild.wind.strength) &&
            AddBakedKey(tree.bakedWind.time, seconds, tree.lastBuild.wind.time);
    if (!keyed) break;
    host::SetStatusText(kBakeStatus);
    host::SetStatusPercentage(BakePercent(frame, tree.lastBuild.frames.first, tree.lastBuild.frames.last));
    // Leave before the increment, which would overflow when the last frame is the largest int32.
    if (frame == tree.lastBuild.frames.last) break;
  }
  host::ClearStatus();

  // Whether or not every key was added, the document leaves bake mode with the user's switches back;
  // only a complete bake turns the baked wind on (and the animation with it).
  data.SetBool(TREE_WIND_BAKING, false);
  if (keyed) data.SetBool(TREE_USE_BAKED_WIND, true);
  SetBuildSwitches(data, entry);
  document->SetTime(host::BaseTime::FromFrame(rememberedFrame, fps));
  data.SetBool(TREE_BUILD_GEOMETRY, entry.buildGeometry);
  data.SetBool(TREE_KEEP_SKELETON, entry.keepSkeleton);
  data.SetBool(TREE_WIND_ANIMATE, keyed ? true : entry.windAnimate);
  SetDocumentBakeMode(document->GetFirstObject(), false);
  host::EvaluateDocument(*document);
  if (scatterParent.object != nullptr) scatterParent.object->SetEnabled(scatterParent.wasEnabled);
  host::SendObjectMessage(op, host::HOST_MSG_UPDATE);
  host::PostUpdateEvent();
  return keyed;
}

bool ClearTreeWindCache(host::BaseObject& op) {
  host::CTrack* strength = FindFloatTrack(op, TREE_BAKED_WIND_STRENGTH);
  if (strength == nullptr) return true;
  strength->GetCurve()->FlushKeys();
  if (host::CTrack* time = FindFloatTrack(op, TREE_BAKED_WIND_TIME)) time->GetCurve()->FlushKeys();
  op.Data().SetBool(TREE_USE_BAKED_WIND, false);
  op.Data().SetFloat(TREE_BAKED_WIND_TIME, 1.0);
  host::SendObjectMessage(op, host::HOST_MSG_UPDATE);
  host::PostUpdateEvent();
  return true;
}

}  // namespace verdanix
