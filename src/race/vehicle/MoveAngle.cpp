#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

/// Hangs a body's centre of mass far below it.
class MoveAngle final : public Component {
 private:
  void OnCreate() override { GetComponent<physics::Rigidbody>().SetCentreOfMass({0, -2, 0}); }
};

REGISTER_TYPE(MoveAngle);
