/*
 * Waits for a condition by polling it each frame, together with a flag that a report or a
 * cancellation sets.
 */
#include "services/loading/AbstractCondition.h"

namespace ZeltDev::LoadSceneManager {

void AbstractCondition::Describe(Fields& field) {
  field("isMandatory", isMandatory);
  field("timeOutCondition", timeOutCondition);
  field.State("hadCallbackOccurs", hadCallbackOccurs);
}

Routine AbstractCondition::InitConditionAwaitor() {
  while (!IsInited() && !hadCallbackOccurs) co_await Wait::NextFrame();
}

void AbstractCondition::InvokeOnInitCondition() {
  // Nothing here clears the flag, so later waits end at once.
  hadCallbackOccurs = true;
  OnInitCondition.Raise();
}

}  // namespace ZeltDev::LoadSceneManager
