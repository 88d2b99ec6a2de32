/*
 * Joins the waits before the first load into one handle. The load may go on when the mandatory
 * group has ended and the optional group has either ended or run out of time. Each group starts
 * one routine for each of its conditions not yet met, then adds fixed waits: consent and a delay
 * to the mandatory one, the kit's start to the optional one.
 */
#include "services/loading/ConditionsBeforeLoad.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "kit/consent/Policy.h"
#include "kit/startup/MavoResourcesManager.h"

namespace ZeltDev::LoadSceneManager {
namespace {

using CustomCode::MavoResourcesManager;

Routine WhenAll(std::vector<RoutineHandle> tasks) {
  while (std::ranges::any_of(tasks, &RoutineHandle::IsRunning)) co_await Wait::NextFrame();
}

Routine WhenEither(RoutineHandle first, RoutineHandle second) {
  while (first.IsRunning() && second.IsRunning()) co_await Wait::NextFrame();
}

Routine Delay(float realSeconds) {
  co_await Wait::RealSeconds(realSeconds);
}

Routine MavoInitAwaitor() {
  // The callback shares ownership of the flag, so it can still write to it if this routine has
  // ended first.
  const auto isKitReady = std::make_shared<bool>(false);
  MavoResourcesManager::isInitPlugin([isKitReady] { *isKitReady = true; });
  while (!*isKitReady) co_await Wait::NextFrame();
}

}  // namespace

REGISTER_TYPE(ConditionsBeforeLoad);

void ConditionsBeforeLoad::Describe(Fields& field) {
  field("conditions", conditions);
  field("mainTimeOut", mainTimeOut);
  field.State("isPolicyAccepted", isPolicyAccepted);
}

void ConditionsBeforeLoad::OnCreate() {
  Listen(GDPRController::Policy::Accepted, [this](const std::string&) { isPolicyAccepted = true; });
}

RoutineHandle ConditionsBeforeLoad::ConditionsInitAwaitor() {
  const RoutineHandle mandatory = MandatoryInitConditions();
  const RoutineHandle optional = OptioanlConditionsAwaitor();
  const RoutineHandle timeout = Start(TimeoutConditions());
  return Start(WhenAll({mandatory, Start(WhenEither(optional, timeout))}));
}

RoutineHandle ConditionsBeforeLoad::MandatoryInitConditions() {
  Tasks tasks = StartAwaitors(Pending(true));
  tasks.push_back(Start(PolicyAcceptAwaitor()));
  // Inside WhenAll this delay is a minimum, not a limit: with 3 s, conditions met after 1 s still
  // hold the load for 3 s, and those met after 5 s hold it for 5 s.
  tasks.push_back(Start(Delay(mainTimeOut)));
  return Start(WhenAll(tasks));
}

RoutineHandle ConditionsBeforeLoad::OptioanlConditionsAwaitor() {
  Tasks tasks = StartAwaitors(Pending(false));
  // This wait has no condition to cancel; if the callback stays away, it is the time-out in
  // ConditionsInitAwaitor that lets the load go on.
  tasks.push_back(Start(MavoInitAwaitor()));
  return Start(WhenAll(tasks));
}

Routine ConditionsBeforeLoad::TimeoutConditions() {
  const Conditions pending = Pending(false);
  float timeout = 0;
  // The longest time-out counts for the whole group: with 2 s and 5 s, both conditions get 5 s.
  for (const auto& condition : pending) timeout = std::max(timeout, condition->TimeOutCondition());

  co_await Wait::RealSeconds(timeout);
  // With no time-out set, or nothing pending, the optional group does not hold the load up, and
  // its conditions are left waiting instead of being cancelled.
  if (NearlyEqual(timeout, 0)) co_return;
  for (const auto& condition : pending) condition->CancelTask();
}

Routine ConditionsBeforeLoad::PolicyAcceptAwaitor() {
  while (!IsConsentSettled()) co_await Wait::NextFrame();
}

ConditionsBeforeLoad::Conditions ConditionsBeforeLoad::Pending(bool mandatory) const {
  Conditions pending;
  for (const auto& condition : conditions) {
    // A condition that fails holds nothing up.
    Log::Guard([&] {
      if (condition->IsManadatory() == mandatory && !condition->IsInited()) {
        pending.push_back(condition);
      }
    });
  }
  return pending;
}

ConditionsBeforeLoad::Tasks ConditionsBeforeLoad::StartAwaitors(const Conditions& pending) {
  Tasks tasks;
  for (const auto& condition : pending) tasks.push_back(Start(condition->InitConditionAwaitor()));
  return tasks;
}

// PolicyAcceptAwaitor asks this each frame and has no time-out, so the cases without an acceptance
// are what keeps the load from waiting for ever. Losing the network during the wait ends it too.
bool ConditionsBeforeLoad::IsConsentSettled() const {
  if (Device::Current().isEditor) return true;
  if (GDPRController::Policy::IsBasePolicyAccepted() || isPolicyAccepted) return true;
  return Device::NetworkReachability() == Device::Reachability::NotReachable ||
         (!GDPRController::Policy::IsReady() && MavoResourcesManager::isInit);
}

}  // namespace ZeltDev::LoadSceneManager
