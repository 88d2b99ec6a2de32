#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"

namespace ZeltDev::LoadSceneManager {

/// Something that the first load waits for: for ever when it is mandatory, else up to its time-out.
class AbstractCondition : public DataAsset {
 public:
  void Describe(Fields& field) override;

  virtual bool IsInited() = 0;

  bool IsManadatory() const { return isMandatory; }
  /// In seconds of real time.
  float TimeOutCondition() const { return timeOutCondition; }

  /// Ends once the condition is met, has reported so, or is cancelled.
  Routine InitConditionAwaitor();
  void CancelTask() { hadCallbackOccurs = true; }

  Event<> OnInitCondition;

 protected:
  void InvokeOnInitCondition();

 private:
  bool isMandatory = false;
  float timeOutCondition = 0;
  bool hadCallbackOccurs = false;
};

}  // namespace ZeltDev::LoadSceneManager
