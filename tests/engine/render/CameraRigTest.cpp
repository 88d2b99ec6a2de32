/*
 * Runs a rig of follower, pivot and camera against a moving target and measures how far the camera
 * is from it. The constructor loads the scene and runs it once, so tests begin with a placed rig,
 * then move the rider, advance time and read the offset.
 */
#include "engine/render/CameraPivot.h"
#include "engine/render/FollowCamera.h"
#include "support/SceneTest.h"

namespace render {
namespace {

class CameraRigTest : public SceneTest {
 protected:
  CameraRigTest() {
    LoadScene(R"(
- name: Rider
- name: Wall
  position: [100, 0, -3.5]
  components: {BoxCollider: {size: [10, 10, 1], layer: Barrier}}
- name: Rig
  components: {FollowCamera: {target: /Rider, camera: Pivot/Camera}}
  children:
    - name: Pivot
      position: [0, 1, 0]
      components: {CameraPivot: {camera: Camera}}
      children:
        - {name: Camera, position: [0, 0, -4], components: {Camera: {fieldOfView: 60}}})");
    RunFrames();
  }

  static Transform& Rider() { return ObjectAt("Rider").transform; }
  static Vec3 Offset() { return ObjectAt("//Camera").transform.Position() - Rider().Position(); }
};

TEST_F(CameraRigTest, KeepsItsDistanceAtSpeedWhenFramesAreUneven) {
  for (int frame = 0; frame < 300; ++frame) {
    // The rate is set before the step is computed from it, so the rider keeps 25 units a second:
    // 1.25 units in a slow frame, about 0.17 in a fast one.
    framesPerSecond = frame % 3 == 0 ? 20 : 144;
    Rider().Translate(kForward * (25.f / static_cast<float>(framesPerSecond)));
    RunFrames();
    if (frame > 100) {
      ASSERT_NEAR(Offset().z, -4, 0.005) << frame;
    }
  }
  EXPECT_NEAR(Get<Camera>("//Camera").fieldOfView, 70, 0.1);
}

TEST_F(CameraRigTest, JumpsBehindATeleportedTarget) {
  Rider().SetPosition({-50, 0, 0});
  Rider().Rotate({0, 90, 0});
  RunFrames();
  // After a quarter turn the rider faces +x, so four units behind it is -4 on x.
  EXPECT_LT(glm::distance(Offset(), {-4, 1, 0}), 0.001);
}

TEST_F(CameraRigTest, StaysOutOfAWallAndBacksOffAgain) {
  Rider().SetPosition({100, 0, 0});
  RunSeconds(0.3);
  // The wall is one thick around z = -3.5, so its near face is at -3 and the camera stops about
  // 0.3 short of it.
  EXPECT_NEAR(Offset().z, -2.7, 0.1);
  Rider().SetPosition({0, 0, 0});
  RunSeconds(3);
  EXPECT_NEAR(Offset().z, -4, 0.01);
}

TEST_F(CameraRigTest, APivotThatWasPulledBackReturnsWhenEnabled) {
  auto& pivot = Get<CameraPivot>("Rig/Pivot");
  pivot.SetEnabled(false);
  pivot.GetTransform().Translate({0, 0, -1.8f});
  RunFrames();
  pivot.SetEnabled(true);
  // No frame runs in between, so enabling alone must put the pivot back.
  EXPECT_EQ(Offset(), Vec3(0, 1, -4));
}

}  // namespace
}  // namespace render
