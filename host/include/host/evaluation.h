// Evaluating a document at its current time: animation tracks first, then the observers that stand for
// the passes which run after them. Re-entrant: a message handler may evaluate the document it is in.
#pragma once

#include <cstdint>
#include <functional>

namespace host {

class BaseDocument;

void EvaluateDocument(BaseDocument& document);

using EvaluationObserver = std::function<void(BaseDocument&)>;
// Answers an id for RemoveEvaluationObserver.
std::int32_t AddEvaluationObserver(EvaluationObserver observer);
void RemoveEvaluationObserver(std::int32_t id);

}  // namespace host
