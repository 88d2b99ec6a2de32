#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/TriangleSieve.h"

namespace render {
namespace {

/// One triangle at the origin, whose front a camera on +z sees, all on one joint.
Geometry Skinned(std::uint8_t joint) {
  Vertices vertices;
  for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)}) {
    vertices.Add(corner, kWhite);
    vertices.joints.push_back({joint, 0, 0, 0});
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
  const Mat4 worldToClip = glm::perspective(glm::radians(60.f), 16.f / 9, 0.3f, 100.f) *
                           glm::lookAt(Vec3(0, 0, 10), Vec3(0, 0, 0), Vec3(0, 1, 0));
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
    const Geometry geometry = Skinned(test.joint);
    EXPECT_EQ(sieve.Sift(geometry, test.rows, worldToClip, grid, {}).size(), test.kept)
        << test.pose;
  }
}

}  // namespace
}  // namespace render
