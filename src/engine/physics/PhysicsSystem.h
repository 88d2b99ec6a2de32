#pragma once

#include <memory>

#include "engine/scene/FrameLoop.h"

namespace physics {

class ContactReporter;
class Rigidbody;

/// Steps the bodies, reports their contacts and shows them between steps.
class PhysicsSystem final : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  /// Takes a body in just before the next step, from wherever its transform is by then.
  static void Admit(Rigidbody& rigidbody);

  void BeforePhysicsStep() override;
  void PhysicsStep() override;
  void AfterPhysics(float blend) override;

 private:
  static void AdmitWaitingBodies();

  std::unique_ptr<ContactReporter> contacts;
};

}  // namespace physics
