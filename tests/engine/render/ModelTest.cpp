/*
 * Imports models built in memory and checks where their triangles end up and how damaged files are
 * refused. The fixture assembles a valid file of two nodes, and Import writes bytes to a temporary
 * folder and reads them back. Damage is made by editing a copy of the JSON or by cutting the
 * encoded bytes short, and the error must name the file.
 */
#include <gmock/gmock.h>

#include "engine/render/Model.h"
#include "support/GlbFile.h"
#include "support/TempFolder.h"

namespace render {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public testing::Test {
 protected:
  ModelTest() {
    file.AddSquare();
    file.AddSlide("slide", 1, {0, 0, 0, 1, 0, 0});
    // The rotation is a quarter turn about y, so the plate's 3 along z is added to the arm's 10
    // along x, which makes 13. The slide above gives one of the damages an animation to break.
    file.json["nodes"] = Json::parse(R"([
      {"name": "Arm", "translation": [10, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678],
       "children": [1]},
      {"name": "Plate", "translation": [0, 0, 3], "mesh": 0}])");
  }

  Model Import(const std::string& bytes) {
    folder.Write("thing.glb", bytes);
    return Model::Import(folder / "thing.glb");
  }

  GlbFile file;
  TempFolder folder;
};

TEST_F(ModelTest, TrianglesComePlacedAndFacingInTheGamesSpace) {
  const Model model = Import(file.Encode());
  const std::vector<Vec3> corners = model.Triangles("Plate");

  // In glTF's space the plate stands at x = 13 and faces -x.
  ASSERT_EQ(corners.size(), 6);
  for (const Vec3& corner : corners) EXPECT_NEAR(corner.x, -13, 1e-4);
  // Mirroring x alone would reverse the winding and give -1 here, so the importer has to swap
  // corners as well for the plate to face +x.
  EXPECT_NEAR(Direction(glm::cross(corners[1] - corners[0], corners[2] - corners[0])).x, 1, 1e-4);
  EXPECT_THAT([&] { model.Triangles("Leg"); }, ThrowsMessage<std::exception>(HasSubstr("Leg")));
}

TEST_F(ModelTest, ADamagedFileIsAnErrorThatNamesIt) {
  // Some of these fail only through a relation: the huge offset wraps to 0 in 64 bits once 16 is
  // added, node 1 as parent of node 0 closes a circle, and a child listed twice would have two
  // places in the tree.
  const std::vector<std::pair<const char*, Json>> damages{
      {"/accessors/0/count", 1000},
      {"/accessors/0/count", 2},
      {"/accessors/0/byteOffset", 0xFFFFFFFFFFFFFFF0},
      {"/accessors/0/bufferView", 77},
      {"/accessors/1/count", 5},
      {"/accessors/3/count", 1},
      {"/bufferViews/0/byteOffset", 100000},
      {"/meshes/0/primitives/0/material", 9},
      {"/meshes/0/primitives/0/attributes/NORMAL", 2},
      {"/nodes/1/mesh", 4},
      {"/nodes/1/children", {0}},
      {"/nodes/0/children", {1, 1}},
      {"/nodes/0/children", {-5}},
      {"/animations/0/channels/0/target/node", 8},
  };
  const auto namesTheFile = ThrowsMessage<std::exception>(HasSubstr("thing.glb"));
  for (const auto& [place, value] : damages) {
    // Each case starts from the intact file, so that damages do not add up and hide one another.
    GlbFile damaged = file;
    damaged.json[Json::json_pointer(place)] = value;
    EXPECT_THAT([&] { Import(damaged.Encode()); }, namesTheFile) << place;
  }

  GlbFile skinned = file;
  Json& attributes = skinned.json["meshes"][0]["primitives"][0]["attributes"];
  // The skin lists a single joint, so the only valid index is 0 and 1 is just past the end.
  attributes["JOINTS_0"] = skinned.Bytes("VEC4", std::vector<std::uint8_t>(16, 1));
  attributes["WEIGHTS_0"] = skinned.Floats("VEC4", std::vector<float>(16, 0.25f));
  skinned.json["skins"] = {
      {{"joints", {0}},
       {"inverseBindMatrices",
        skinned.Floats("MAT4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})}}};
  skinned.json["nodes"][1]["skin"] = 0;
  EXPECT_THAT([&] { Import(skinned.Encode()); },
              ThrowsMessage<std::exception>(HasSubstr("a joint that its skin lacks")));

  const std::string whole = file.Encode();
  // Stops short of the full size, which would import; the first round is an empty file.
  for (std::size_t size = 0; size < whole.size(); size += 7) {
    EXPECT_THAT([&] { Import(whole.substr(0, size)); }, namesTheFile) << size << " bytes";
  }
}

}  // namespace
}  // namespace render
