// The flower's wind bake and its clearing. The wind time grows with every rebuild, not with the frame, so
// the bake plays the document's range once and keys the time each frame reached; the baked wind then
// replaces it while in use.
#include <cstdint>

#include "flower/flower_buttons.h"
#include "flower/grass.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/status_bar.h"
#include "shared/bake_mode.h"
#include "shared/wind_bake_track.h"

namespace verdanix {
namespace {

constexpr const char* kBakeStatus = "Caching Wind Simulation";
constexpr double kClearedWindTime = 1.0;

// Plays frames first..last, keying the wind time each one reached; false when a key cannot be added.
bool KeyEveryFrame(Grass& flower, host::BaseDocument& document, std::int32_t fps) {
  for (std::int32_t frame = flower.wind.bakeFirstFrame; frame <= flower.wind.bakeLastFrame; ++frame) {
    const host::BaseTime time = host::BaseTime::FromFrame(frame, fps);
    document.SetTime(time);
    host::EvaluateDocument(document);
    host::PostUpdateEvent();
    if (!AddBakedKey(flower.wind.bakeTrack, time.Seconds(), flower.wind.accumulatedTime)) return false;
    host::SetStatusText(kBakeStatus);
    host::SetStatusPercentage(BakePercent(frame, flower.wind.bakeFirstFrame, flower.wind.bakeLastFrame));
    // Leave before the increment, which would overflow when the last frame is the largest int32.
    if (frame == flower.wind.bakeLastFrame) break;
  }
  return true;
}

}  // namespace

bool BakeFlowerWind(Grass& flower, host::BaseObject& op, const FlowerButtonEntry& entry) {
  host::BaseDocument* document = op.GetDocument();
  if (document == nullptr) return true;
  host::BaseContainer& data = op.Data();

  SetDocumentBakeMode(document->GetFirstObject(), true);
  data.SetBool(FLOWER_EDITOR_PREVIEW, true);
  data.SetBool(FLOWER_EDITOR_PREVIEW_SIMPLE, true);

  const std::int32_t fps = document->GetFps();
  flower.wind.bakeFirstFrame = document->GetMinTime().GetFrame(fps);
  flower.wind.bakeLastFrame = document->GetMaxTime().GetFrame(fps);
  const std::int32_t rememberedFrame = document->GetTime().GetFrame(fps);

  // An existing track keeps its keys; the new ones join them.
  flower.wind.bakeTrack = FindOrInsertFloatTrack(op, FLOWER_BAKED_WIND_TIME);
  bool keyed = flower.wind.bakeTrack != nullptr;
  if (keyed) {
    data.SetBool(FLOWER_WIND_ANIMATE, true);
    keyed = KeyEveryFrame(flower, *document, fps);
  }
  host::ClearStatus();

  // Complete or not, the document leaves bake mode with the previews and the time as they were; only a
  // complete bake turns the baked wind on. The wind animation stays on either way.
  if (keyed) {
    data.SetBool(FLOWER_WIND_ANIMATE, true);
    data.SetBool(FLOWER_USE_BAKED_WIND, true);
  }
  data.SetBool(FLOWER_EDITOR_PREVIEW, entry.editorPreview);
  data.SetBool(FLOWER_EDITOR_PREVIEW_SIMPLE, entry.editorPreviewSimple);
  document->SetTime(host::BaseTime::FromFrame(rememberedFrame, fps));
  SetDocumentBakeMode(document->GetFirstObject(), false);
  host::SendObjectMessage(op, host::HOST_MSG_UPDATE);
  host::PostUpdateEvent();
  return keyed;
}

void ClearFlowerWindCache(host::BaseObject& op) {
  host::CTrack* track = FindFloatTrack(op, FLOWER_BAKED_WIND_TIME);
  if (track == nullptr) return;
  track->GetCurve()->FlushKeys();
  op.Data().SetBool(FLOWER_USE_BAKED_WIND, false);
  op.Data().SetFloat(FLOWER_BAKED_WIND_TIME, kClearedWindTime);
  host::SendObjectMessage(op, host::HOST_MSG_UPDATE);
  host::PostUpdateEvent();
}

}  // namespace verdanix
