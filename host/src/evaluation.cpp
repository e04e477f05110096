#include "host/evaluation.h"

#include <map>
#include <mutex>

#include "host/animation.h"
#include "host/document.h"

namespace host {
namespace {

std::mutex gMutex;
std::map<std::int32_t, EvaluationObserver> gObservers;
std::int32_t gNextObserver = 1;

}  // namespace

void EvaluateDocument(BaseDocument& document) {
  ApplyAnimationTracks(document);
  std::map<std::int32_t, EvaluationObserver> observers;
  {
    std::lock_guard lock(gMutex);
    observers = gObservers;
  }
  for (const auto& [id, observer] : observers) observer(document);
}

std::int32_t AddEvaluationObserver(EvaluationObserver observer) {
  std::lock_guard lock(gMutex);
  const std::int32_t id = gNextObserver++;
  gObservers.emplace(id, std::move(observer));
  return id;
}

void RemoveEvaluationObserver(std::int32_t id) {
  std::lock_guard lock(gMutex);
  gObservers.erase(id);
}

}  // namespace host
