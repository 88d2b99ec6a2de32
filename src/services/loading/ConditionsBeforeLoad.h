#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/loading/AbstractCondition.h"

namespace ZeltDev::LoadSceneManager {

/// Holds the first load until consent is settled, the mandatory conditions are met and a least time
/// has passed. The optional conditions and the kit are awaited beside that, up to their time-out.
class ConditionsBeforeLoad : public Component {
 public:
  void Describe(Fields& field) override;

  /// Starts the wait; the routine ends when the first load may begin.
  virtual RoutineHandle ConditionsInitAwaitor();

 protected:
  void OnCreate() override;

 private:
  using Conditions = std::vector<Asset<AbstractCondition>>;
  using Tasks = std::vector<RoutineHandle>;

  RoutineHandle MandatoryInitConditions();
  RoutineHandle OptioanlConditionsAwaitor();
  Routine TimeoutConditions();
  Routine PolicyAcceptAwaitor();

  /// The conditions of one kind that are not met at this moment.
  Conditions Pending(bool mandatory) const;
  Tasks StartAwaitors(const Conditions& pending);
  bool IsConsentSettled() const;

  Conditions conditions;
  /// The least time for which the first load is held, in seconds of real time.
  float mainTimeOut = 3;
  bool isPolicyAccepted = false;
};

}  // namespace ZeltDev::LoadSceneManager
