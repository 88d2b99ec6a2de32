/*
 * Reads serializable dictionaries and single pairs from YAML and checks their order, lookup and
 * errors. Keys may be scene objects, written as paths and resolved from an owner object, or plain
 * strings; the typed variants differ in how their values are read.
 */
#include "engine/render/Model.h"
#include "services/collections/SerializableDictionary.h"
#include "support/SceneTest.h"

namespace {

using Dictionary = SceneTest;
using ByObject = SerializableDictionary<Ref<SceneObject>, int>;

TEST_F(Dictionary, KeepsTheFilesOrderAndRefusesARepeatedKey) {
  LoadScene("[{name: A}, {name: B}]");
  const auto read = [](const char* yaml) {
    // Object A is the owner from which relative paths start, so "." means A itself.
    return Fields::Read<ByObject>(Node::Parse(yaml, "test"), &ObjectAt("A"));
  };

  ByObject table = read("{/B: 2, /A: 1}");
  EXPECT_THAT(table.Values(), testing::ElementsAre(2, 1));
  EXPECT_EQ(table[&ObjectAt("A")], 1);
  std::vector<ByObject::Pair> copy(3);
  // Fills slots 1 and 2, and A's value, second in the file, lands in slot 2. Starting at 2 would
  // need a fourth slot and throws.
  table.CopyTo(copy, 1);
  EXPECT_EQ(copy[2].second, 1);
  EXPECT_THROW(table.CopyTo(copy, 2), std::out_of_range);
  EXPECT_THROW(table.Add(&ObjectAt("A"), 3), std::invalid_argument);
  EXPECT_TRUE(table.Remove(Ref<SceneObject>(&ObjectAt("A"))));
  EXPECT_THROW(table[&ObjectAt("A")], std::out_of_range);
  // Two spellings of the same object: the repetition shows only after the paths are resolved.
  EXPECT_THROW(read("{/A: 1, .: 2}"), DataError);
}

TEST_F(Dictionary, ValueTypedTablesAndLonePairsComeFromFilesToo) {
  using namespace ZeltDev::Utils;
  const auto read = [](const char* yaml) { return Node::Parse(yaml, "test"); };

  const auto speeds =
      Fields::Read<FloatValueSerializableDictionary<std::string>>(read("{slow: 0.5, fast: 2}"));
  const auto offsets =
      Fields::Read<Vector3ValueSerializableDictionary<std::string>>(read("{up: [0, 1, 0]}"));
  const auto decks =
      Fields::Read<MeshValueSerializableDictionary<std::string>>(read("{deck: boards/cruiser}"));
  EXPECT_EQ(speeds["slow"], 0.5f);
  EXPECT_EQ(offsets["up"], Vec3(0, 1, 0));
  EXPECT_FALSE(decks["deck"]->Triangles().empty());

  // A pair read from a file converts to std::pair, so it can fill a std::map that in turn builds a
  // table.
  const std::pair<std::string, int> gold =
      Fields::Read<SerializableKeyValuePair<std::string, int>>(read("{key: gold, value: 40}"));
  const SerializableDictionary<std::string, int> medals(std::map<std::string, int>{gold});
  EXPECT_EQ(medals["gold"], 40);
}

}  // namespace
