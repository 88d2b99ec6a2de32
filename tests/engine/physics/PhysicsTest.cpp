/*
 * Runs small scenes through the physics simulation and checks positions, speeds and reported
 * contacts. Most of them put a cart, written as a template by the fixture, on a flat road, let
 * some time pass and then look at the outcome. Contacts are collected in order by a listener
 * component, so a missing, repeated or unexpected report changes the list. The bounds leave room
 * for the simulation's small errors and are still tight enough to catch the behavior each test
 * names.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "support/SceneTest.h"

namespace physics {
namespace {

using testing::ElementsAre;

class ContactLog final : public Component, public ContactListener {
 public:
  // Contacts are stored as readable words, so one comparison covers their kind, the other object
  // and their order.
  void OnCollisionEnter(const Collision& hit) override {
    entries.push_back("hit " + hit.other.name);
  }
  void OnTriggerEnter(SceneObject& other) override { entries.push_back("enter " + other.name); }
  void OnTriggerExit(SceneObject& other) override { entries.push_back("exit " + other.name); }

  std::vector<std::string> entries;
};

REGISTER_TYPE(ContactLog);

// The box is 2 high and centered at -1, which puts the surface at height 0.
constexpr const char* kRoad = R"(
- name: Road
  components: {BoxCollider: {size: [400, 2, 400], center: [0, -1, 0], layer: Road}}
)";

class PhysicsTest : public SceneTest {
 protected:
  // Besides its solid capsule the cart carries a trigger box, so a single cart can report both
  // hits and triggers.
  PhysicsTest() {
    assets.Write("templates/cart.yaml", R"(
name: Cart
position: [0, 0.1, 0]
components:
  Rigidbody: {mass: 1000, inertia: [300, 200, 150], maxAngularSpeed: 2}
  CapsuleCollider: {radius: 0.25, length: 1.2, axis: Z, center: [0, 0.35, 0], layer: Racer}
  BoxCollider: {size: [0.5, 1.5, 0.5], center: [0, 0.8, 0], trigger: true}
  ContactLog:
children:
  - {name: FrontLeft, position: [-0.25, 0, 0.5], components: {WheelCollider: }}
  - {name: FrontRight, position: [0.25, 0, 0.5], components: {WheelCollider: }}
  - {name: RearLeft, position: [-0.25, 0, -0.5], components: {WheelCollider: }}
  - {name: RearRight, position: [0.25, 0, -0.5], components: {WheelCollider: }}
)");
  }

  void LoadOnRoad(const std::string& objects) { LoadScene(kRoad + objects); }
  static Vec3 PositionOf(const std::string& path) { return ObjectAt(path).transform.Position(); }
  // The wheels come in the order of the template's children, so the first two are the front ones.
  static std::vector<WheelCollider*> Wheels() {
    return ObjectAt("Cart").FindInChildren<WheelCollider>();
  }
};

TEST_F(PhysicsTest, WheelsCarryDriveSteerAndHoldABody) {
  LoadOnRoad("- {name: Cart, template: cart}");
  for (WheelCollider* wheel : Wheels()) wheel->motorTorque = 50;
  RunSeconds(2);
  // Reaching 8 in 2 seconds takes an acceleration of 4, or a force of 4000 on a mass of 1000. The
  // four wheels supply a torque of 200 together, which matches a wheel radius of 0.05.
  EXPECT_NEAR(Get<Rigidbody>("Cart").velocity.z, 8, 0.1);
  EXPECT_NEAR(PositionOf("Cart").y, 0.1, 0.01);

  Wheels()[0]->steerAngle = Wheels()[1]->steerAngle = 3;
  RunSeconds(1);
  EXPECT_GT(PositionOf("Cart").x, 1);
  EXPECT_LT(AngleBetween(ObjectAt("Cart").transform.Up(), kUp), 1);

  // The largest float must act as a firm hold. Used directly as a force it could overflow or throw
  // the cart backward.
  for (WheelCollider* wheel : Wheels()) wheel->brakeTorque = std::numeric_limits<float>::max();
  RunSeconds(5);
  const Vec3 stop = PositionOf("Cart");
  RunSeconds(2);
  // The cart has to stand still, not creep, once it has stopped.
  EXPECT_LT(glm::distance(stop, PositionOf("Cart")), 0.01);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyBetweenStepsAndIsTeleportedByItsTransform) {
  // At this frame rate a body that moved only with the physics steps would stand still in some
  // frames and jump in others.
  framesPerSecond = 144;
  LoadOnRoad("- {name: Cart, template: cart, components: {Rigidbody: {velocity: [0, 0, 14.4]}}}");
  RunSeconds(0.5);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = PositionOf("Cart").z;
    RunFrames();
    // 14.4 per second over 144 frames is 0.1 per frame.
    EXPECT_NEAR(PositionOf("Cart").z - before, 0.1, 0.001);
  }

  ObjectAt("Cart").transform.SetPosition({30, 0.1, -50});
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    // The cart keeps its speed after the jump, so five frames may carry it 0.5 onward. A body
    // blended between the old and the new place would be far outside the limit.
    EXPECT_LT(glm::distance(PositionOf("Cart"), Vec3(30, 0.1, -50)), 0.6);
  }
}

TEST_F(PhysicsTest, ForcesAddedDuringAPauseDoNotPileUp) {
  LoadOnRoad("- {name: Cart, template: cart}");
  RunFrames(5);
  Clock::SetScale(0);
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames();
    // Each push accelerates the cart by 1. If all hundred were kept, the first step after the
    // pause would use an acceleration of 100.
    Get<Rigidbody>("Cart").AddForce({0, 0, 1000});
  }
  Clock::SetScale(1);
  RunFrames(5);
  // This leaves room for a single push acting during one step of at most 0.03 seconds.
  EXPECT_LT(Get<Rigidbody>("Cart").velocity.z, 0.03);
}

TEST_F(PhysicsTest, TriggersReportEachObjectOnceAndIgnoreWhatTheSameBodyCarries) {
  // The club is a trigger on the cart's own body and must not be reported. The zone has two
  // segments and the cart two colliders, yet only one entry and one exit may appear. "Aside" is a
  // control that lies out of reach.
  LoadOnRoad(R"(
- name: Cart
  template: cart
  components: {Rigidbody: {velocity: [0, 0, 10]}}
  children:
    - {name: Club, components: {SphereCollider: {radius: 1, trigger: true}}}
- name: Zone
  components:
    StripCollider: {points: [[0, 0, 4], [0, 0, 6], [0.2, 0, 9]], width: 2, height: 2, trigger: true}
- name: Aside
  position: [5, 0, 5]
  components: {BoxCollider: {trigger: true}}
)");
  // At a speed of 10 the cart covers about 15, well past the end of the zone at 9.
  RunSeconds(1.5);
  EXPECT_THAT(Get<ContactLog>("Cart").entries, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ATrafficTriggerFollowsItsObjectWithoutABody) {
  LoadScene(R"(
- {name: Car, components: {BoxCollider: {trigger: true, layer: Traffic}}}
- {name: Point, position: [0, 0, 9], components: {BoxCollider: {trigger: true}, ContactLog: }}
)");
  RunFrames(3);
  // The car has no body, so its trigger has to be moved along with the transform.
  ObjectAt("Car").transform.SetPosition({0, 0, 9});
  RunFrames(3);
  // Switching the object off counts as leaving, otherwise the other side would wait for an exit
  // forever.
  ObjectAt("Car").SetActive(false);
  RunFrames(3);
  EXPECT_THAT(Get<ContactLog>("Point").entries, ElementsAre("enter Car", "exit Car"));
}

TEST_F(PhysicsTest, BoxTriggersMeetExactlyWhereTheyOverlap) {
  struct Case {
    const char* still;
    const char* moving;
    bool meet;
  };
  // Unit boxes. In the last, the bounds meet and no face of either parts them, only a plane along
  // an edge of each.
  const std::vector<Case> cases = {
      {"position: [0, 0, 0]", "position: [0.9, 0, 0]", true},
      {"position: [0, 0, 0]", "position: [1.1, 0, 0]", false},
      {"position: [0, 0, 0]", "position: [1.15, 0, 0], rotation: [0, 45, 0]", true},
      {"position: [0, 0, 0]", "position: [1.25, 0, 0], rotation: [0, 45, 0]", false},
      {"rotation: [0, 0, 45]", "position: [0.69, 0.69, 0.69], rotation: [45, 0, 0]", true},
      {"rotation: [0, 0, 45]", "position: [0.87, 0.87, 0.87], rotation: [45, 0, 0]", false},
  };
  std::string scene;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Far enough apart that only the boxes of one case can meet.
    scene += fmt::format(R"(
- name: Point{0}
  position: [{1}, 0, 0]
  children:
    - {{name: Box, {2}, components: {{BoxCollider: {{trigger: true}}, ContactLog: }}}}
- name: Car{0}
  position: [{1}, 0, 0]
  children:
    - {{name: Box, {3}, components: {{BoxCollider: {{trigger: true, layer: Traffic}}}}}}
)",
                         i, 20 * i, cases[i].still, cases[i].moving);
  }
  LoadScene(scene);
  RunFrames(2);
  for (size_t i = 0; i < cases.size(); ++i) {
    // The flag compares as 1 or 0, so a meeting must be reported exactly once.
    EXPECT_EQ(Get<ContactLog>(fmt::format("Point{}/Box", i)).entries.size(), cases[i].meet)
        << "case " << i;
  }
}

TEST_F(PhysicsTest, MovingTriggersMeetWhereverTheyGo) {
  LoadScene(R"(
- {name: Car, components: {BoxCollider: {trigger: true, layer: Traffic}, ContactLog: }}
- {name: Van, position: [0, 0, 9], components: {BoxCollider: {trigger: true, layer: Traffic}}}
)");
  Transform& car = ObjectAt("Car").transform;
  RunFrames(3);
  car.SetPosition({0, 0, 9});
  RunFrames(3);
  // The car goes far from where it started, so a search limited to a fixed area around the origin
  // would miss the second meeting.
  car.SetPosition({500, 0, -300});
  RunFrames(3);
  // Here the other trigger does the moving, and the listening car has to notice it while standing
  // still.
  ObjectAt("Van").transform.SetPosition({500.5, 0, -300});
  RunFrames(3);
  EXPECT_THAT(Get<ContactLog>("Car").entries, ElementsAre("enter Van", "exit Van", "enter Van"));
}

TEST_F(PhysicsTest, ALastingContactBetweenBodiesIsReportedAgainButOneWithSceneryIsNot) {
  // The parked cart is kinematic but still has a body, while the wall is only a collider. That is
  // the difference the two results depend on.
  LoadOnRoad(R"(
- {name: Cart, template: cart}
- {name: Parked, template: cart, position: [0, 0.1, 1.3], components: {Rigidbody: {kinematic: true}}}
- {name: Second, template: cart, position: [9, 0.1, 0]}
- {name: Wall, position: [9, 0, 1.7], components: {BoxCollider: {size: [2, 2, 2]}}}
)");
  for (const char* cart : {"Cart", "Second"}) {
    // The motors keep running so that both carts go on pressing against what they hit.
    for (auto* wheel : ObjectAt(cart).FindInChildren<WheelCollider>()) wheel->motorTorque = 20;
  }
  RunSeconds(2);
  EXPECT_GE(std::ranges::count(Get<ContactLog>("Cart").entries, "hit Parked"), 3);
  EXPECT_THAT(Get<ContactLog>("Second").entries, ElementsAre("hit Wall"));
}

TEST_F(PhysicsTest, ARailTurnsABodyThatRunsIntoItDownhill) {
  // Turned by -100 degrees, the cart faces the rail at x = -3 and points slightly toward negative
  // z, which is uphill along the rail. It has to be turned around to the descending side, where z
  // grows.
  LoadOnRoad(R"(
- {name: Cart, template: cart, rotation: [0, -100, 0]}
- name: LeftRail
  components: {Barrier: {points: [[-3, -2, 100], [-3, 0, 0], [-3, 0.5, -30]]}}
)");
  for (WheelCollider* wheel : Wheels()) wheel->motorTorque = 50;
  RunSeconds(5);
  EXPECT_GT(PositionOf("Cart").z, 5);
  // The cart must slide along the rail and not break through it.
  EXPECT_GT(PositionOf("Cart").x, -3);
}

TEST_F(PhysicsTest, RaysSeeOnlySolidsOfTheirLayers) {
  LoadOnRoad(R"(
- {name: Crate, position: [0, 2, 0], scale: [2, 2, 2], components: {BoxCollider: }}
- {name: Zone, position: [0, 6, 0], components: {BoxCollider: {trigger: true}}}
)");
  // The crate is scaled to 2 and centered at 2, so its top is at 3, which is 6 below the start.
  // The trigger at height 6 lies in between and is ignored.
  EXPECT_NEAR(Raycast({0, 9, 0}, -kUp, 20, {Layer::Default, Layer::Road})->distance, 6, 0.01);
  EXPECT_NEAR(Raycast({0, 9, 0}, -kUp, 20, {Layer::Road})->point.y, 0, 0.01);
  // A ray of length 5 ends at height 4, just above the crate.
  EXPECT_FALSE(Raycast({0, 9, 0}, -kUp, 5, {Layer::Default, Layer::Road}));
}

TEST_F(PhysicsTest, ARagdollStaysPutWhileKinematicThenBendsOnlyWithinItsLimits) {
  // The thigh's large mass and inertia keep it almost unturned, so the shin's local rotation shows
  // the bend of the joint. The joint allows 0 to 60 degrees about x and nothing about the other
  // axes.
  LoadOnRoad(R"(
- name: Thigh
  position: [0, 3, 0]
  components:
    Rigidbody: {mass: 1000, kinematic: true, inertia: [1000, 1000, 1000]}
    SphereCollider: {radius: 0.1, layer: Ragdoll}
  children:
    - name: Shin
      position: [0, -0.4, 0]
      components:
        Rigidbody: {kinematic: true}
        CapsuleCollider: {radius: 0.06, length: 0.4, center: [0, -0.2, 0], layer: Ragdoll}
        RagdollJoint: {min: [0, 0, 0], max: [60, 0, 0]}
)");
  RunSeconds(0.2);
  // Exact equality is right here: a kinematic body must not be moved by gravity at all.
  EXPECT_EQ(PositionOf("Thigh").y, 3);

  const Transform& shin = ObjectAt("Thigh/Shin").transform;
  Get<Rigidbody>("Thigh").SetKinematic(false);
  Get<Rigidbody>("Thigh/Shin").SetKinematic(false);
  float widest = 0;
  // One direction presses the joint against its stop at 0, and the other opens it toward 60.
  for (const float push : {30, -30}) {
    for (int frame = 0; frame < 20; ++frame) {
      Get<Rigidbody>("Thigh/Shin").AddForce({0, 0, push});
      RunFrames();
      // A slight bend backward may be given as 355 degrees; the remainder turns it into -5, so it
      // can be compared with the limit.
      const float bend = std::remainder(ToEuler(shin.LocalRotation()).x, 360.f);
      EXPECT_GT(bend, -5);
      widest = std::max(widest, bend);
    }
  }
  EXPECT_NEAR(widest, 60, 12);
  // The shin must still hang 0.4 from the thigh, which shows that pushing did not pull the joint
  // apart.
  EXPECT_NEAR(glm::length(shin.LocalPosition()), 0.4, 0.02);
}

}  // namespace
}  // namespace physics
