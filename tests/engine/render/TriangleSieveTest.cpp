/*
 * Checks which triangles survive sifting before they are drawn, first for one skinned triangle at
 * a time and then for whole lists of draw items. Results are counted in indices, so a kept
 * triangle counts 3 and a dropped one 0. SiftAhead works in rounds: Start takes a list and a view,
 * Await gives the result for an item by its position, and Finish ends the round before the next
 * Start.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/render/SiftAhead.h"
#include "engine/render/TriangleSieve.h"
#include "engine/render/Window.h"

namespace render {
namespace {

// The camera stands at z = 10 and looks at the origin, so anything moved by more than 10 along z
// is behind it.
const Mat4 kWorldToClip = glm::perspective(glm::radians(60.f), 16.f / 9, 0.3f, 100.f) *
                          glm::lookAt(Vec3(0, 0, 10), Vec3(0, 0, 0), Vec3(0, 1, 0));

struct Influence {
  Vertices::Quad joints;
  Vertices::Quad weights;
};

/// One triangle at the origin, whose front a camera on +z sees; on the same joints at each corner
/// if skinned.
Geometry Triangle(std::optional<Influence> skin = {}) {
  Vertices vertices;
  for (const Vec3& corner : {Vec3(-1, -1, 0), Vec3(0, 1, 0), Vec3(1, -1, 0)}) {
    vertices.Add(corner, kWhite);
    if (!skin) continue;
    // Joints and weights run parallel to the corners, so a skinned triangle needs one entry of
    // each per corner.
    vertices.joints.push_back(skin->joints);
    vertices.weights.push_back(skin->weights);
  }
  vertices.indices = {0, 1, 2};
  return Geometry(std::move(vertices));
}

/// The rows of joints that each turn by `degrees` about the vertical, then move by an offset.
std::vector<Vec4> Joints(std::initializer_list<Vec3> offsets, float degrees = 0) {
  std::vector<Vec4> rows;
  for (const Vec3& offset : offsets) {
    const Mat4 pose =
        glm::rotate(glm::translate(Mat4{1}, offset), glm::radians(degrees), {0, 1, 0});
    // glm stores columns, so transposing turns them into rows. The fourth row of such a pose is
    // always 0, 0, 0, 1 and is left out, which makes three rows per joint.
    const Mat4 transposed = glm::transpose(pose);
    rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
  }
  return rows;
}

TEST(TriangleSieveTest, ASkinIsSiftedWhereItsJointsPoseIt) {
  const Vec2 grid(160, 90);
  struct Case {
    const char* pose;
    std::vector<Vec4> rows;
    Influence skin;
    std::size_t kept;
  };
  const Influence whole{{0, 0, 0, 0}, {255, 0, 0, 0}};
  const std::vector<Case> cases = {
      {"at rest", Joints({{0, 0, 0}}), whole, 3},
      {"moved aside out of view", Joints({{30, 0, 0}}), whole, 0},
      {"moved behind the camera", Joints({{0, 0, 20}}), whole, 0},
      {"turned away", Joints({{0, 0, 0}}, 180), whole, 0},
      {"moved far off, so that it covers no sample", Joints({{0, 0, -5000}}), whole, 0},
      {"halfway between a joint at rest and one out of view",
       Joints({{0, 0, 0}, {12, 0, 0}}),
       {{0, 1, 0, 0}, {128, 127, 0, 0}},
       3},
      {"on a joint beyond the rows", Joints({{0, 0, 0}}), {{7, 0, 0, 0}, {255, 0, 0, 0}}, 0},
  };
  // All cases share one sieve, so anything left over from an earlier case would show up as a wrong
  // count.
  TriangleSieve sieve;
  for (const Case& test : cases) {
    const Geometry geometry = Triangle(test.skin);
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
  // The list is on the heap so that it can be freed between the rounds; after Finish nothing may
  // refer to it any more.
  auto first = std::make_unique<std::vector<DrawItem>>(std::vector{facing, away, veil});
  sifting.Start(*first, view);
  EXPECT_EQ(sifting.Await(0).size(), 3);
  EXPECT_EQ(sifting.Await(1).size(), 0) << "a back";
  EXPECT_EQ(sifting.Await(2).size(), 3) << "only solids are sifted";
  sifting.Finish();
  first.reset();

  // Items 0 and 3 differ in outcome from the first round's start and are awaited out of order, so
  // neither a stale result nor a fixed order of waiting would pass.
  const std::vector second{away, away, away, facing};
  sifting.Start(second, view);
  EXPECT_EQ(sifting.Await(3).size(), 3);
  EXPECT_EQ(sifting.Await(0).size(), 0);
  sifting.Finish();
}

}  // namespace
}  // namespace render
