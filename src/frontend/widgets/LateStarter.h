#pragma once

#include "engine/scene/Component.h"

/// A component with a step at the end of its first frame, when everything around it has had its
/// OnStart. Switched off before that, it takes the step when it is back.
class LateStarter : public Component {
 protected:
  void OnEnable() override;
  void OnStart() override;

  virtual void OnLateStart() {}
  bool HasLateStarted() const { return hasLateStarted; }

 private:
  Routine AwaitFrameEnd();

  bool hasStarted = false;
  bool hasLateStarted = false;
};
