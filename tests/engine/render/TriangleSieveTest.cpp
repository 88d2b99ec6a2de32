#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <optional>

#include "engine/render/SiftAhead.h"
#include "engine/render/TriangleSieve.h"
#include "engine/render/Window.h"

namespace render {
namespace {

const Mat4 kWorldToClip = glm::perspective(glm::radians(60.f), 16.f / 9, 0.3f, 100.f) *
                          glm::lookAt(Vec3(0, 0, 10), Vec3(0, 0, 0), Vec3(0, 1, 0));

/// One triangle at the origin, whose front a camera on +z sees; all on one joint if skinned.
Geometry Triangle(std::optional<std::uint8_t> joint = {}) {
  Vertices vertices;
  for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)}) {
    vertices.Add(corner, kWhite);
    if (!joint) continue;
    vertices.joints.push_back({*joint, 0, 0, 0});
    vertices.weights.push_back({255, 0, 0, 0});
  }
  vertices.indices = {0, 1, 2};
  return Geometry(std::move(vertices));
}

/// The rows of a joint that turns by `degrees` about the vertical, then moves by `offset`.
std::vector<Vec4> Joint(const Vec3& offset, float degrees = 0) {
  const Mat4 pose = glm::rotate(glm::translate(Mat4{1}, offset), glm::radians(degrees), {0, 1, 0});
  const Mat4 rows = glm::transpose(pose);
  return {rows[0], rows[1], rows[2]};
}

TEST(TriangleSieveTest, ASkinIsSiftedWhereItsJointsPoseIt) {
  const Vec2 grid(160, 90);
  struct Case {
    const char* pose;
    std::vector<Vec4> rows;
    std::uint8_t joint;
    std::size_t kept;
  };
  const std::vector<Case> cases = {
      {"at rest", Joint({0, 0, 0}), 0, 3},
      {"moved aside out of view", Joint({30, 0, 0}), 0, 0},
      {"moved behind the camera", Joint({0, 0, 20}), 0, 0},
      {"turned away", Joint({0, 0, 0}, 180), 0, 0},
      {"moved far off, so that it covers no sample", Joint({0, 0, -5000}), 0, 0},
      {"on a joint that the skin lacks", Joint({0, 0, 0}), 7, 0},
  };
  TriangleSieve sieve;
  for (const Case& test : cases) {
    const Geometry geometry = Triangle(test.joint);
    EXPECT_EQ(sieve.Sift(geometry, test.rows, kWorldToClip, grid, {}).size(), test.kept)
        << test.pose;
  }
}

TEST(SiftAheadTest, EachRoundIsSiftedInOrderAndLetGoOfOnceFinished) {
  Window::Configure({.size = {160, 90}, .msaa = 0});
  const View view({0, 0, 10}, kWorldToClip);
  const Geometry triangle = Triangle();
  const Surface surface;
  const Mat4 turned = glm::rotate(Mat4{1}, glm::radians(180.f), {0, 1, 0});
  const DrawItem facing{.geometry = &triangle, .surface = &surface};
  DrawItem away = facing;
  away.transform = turned;
  DrawItem veil = away;
  veil.stage = DrawItem::Stage::Translucent;

  SiftAhead sifting;
  auto first = std::make_unique<std::vector<DrawItem>>(std::vector{facing, away, veil});
  sifting.Start(*first, view);
  EXPECT_EQ(sifting.Await(0).size(), 3);
  EXPECT_EQ(sifting.Await(1).size(), 0) << "a back";
  EXPECT_EQ(sifting.Await(2).size(), 3) << "only solids are sifted";
  sifting.Finish();
  first.reset();

  const std::vector second{away, away, away, facing};
  sifting.Start(second, view);
  EXPECT_EQ(sifting.Await(3).size(), 3);
  EXPECT_EQ(sifting.Await(0).size(), 0);
  sifting.Finish();
}

}  // namespace
}  // namespace render
