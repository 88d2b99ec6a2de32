/*
 * Builds a binary glTF file in memory from a JSON description and one binary buffer. The public
 * methods append numbers to the buffer and describe them in the JSON, where meshes and clips refer
 * to them by accessor index. Encode finally packs both parts behind the file header. Callers may
 * edit the JSON directly in between.
 */
#include "support/GlbFile.h"

#include <map>

namespace {

using Json = nlohmann::json;

constexpr int kUnsignedByte = 5121;
constexpr int kFloat = 5126;

template <class T>
std::string Raw(const std::vector<T>& values) {
  // The bytes are copied as they lie in memory, so the little-endian order glTF wants comes from
  // the machine.
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Word(std::size_t value) {
  return Raw<std::uint32_t>({static_cast<std::uint32_t>(value)});
}

std::string Padded(std::string data, char filler) {
  // Rounds up to a multiple of four: 6 bytes become 8, and 8 stay 8.
  data.resize((data.size() + 3) / 4 * 4, filler);
  return data;
}

}  // namespace

int GlbFile::Floats(const std::string& type, const std::vector<float>& numbers) {
  return AddAccessor(type, kFloat, numbers.size(), Raw(numbers));
}

int GlbFile::Bytes(const std::string& type, const std::vector<std::uint8_t>& numbers) {
  return AddAccessor(type, kUnsignedByte, numbers.size(), Raw(numbers));
}

int GlbFile::AddAccessor(const std::string& type, int componentType, std::size_t count,
                         std::string data) {
  // The count passed in is of single numbers, and dividing by the width gives elements: 12 floats
  // of VEC3 are 4.
  const std::map<std::string, int> widths{{"SCALAR", 1}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
  const int index = static_cast<int>(json["accessors"].size());
  // The view must be written before the data is appended, as the old buffer size is its offset.
  // Its length leaves out the padding.
  json["bufferViews"].push_back(
      {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", data.size()}});
  json["accessors"].push_back({{"bufferView", index},
                               {"componentType", componentType},
                               {"type", type},
                               {"count", count / widths.at(type)}});
  buffer += Padded(std::move(data), '\0');
  json["buffers"][0]["byteLength"] = buffer.size();
  return index;
}

Json& GlbFile::AddSquare() {
  Json primitive{{"material", 0}};
  primitive["attributes"]["POSITION"] = Floats("VEC3", {-1, -1, 0, -1, 1, 0, 1, 1, 0, 1, -1, 0});
  primitive["indices"] = Bytes("SCALAR", {0, 1, 2, 0, 2, 3});
  json["materials"][0]["extensions"]["KHR_materials_unlit"] = Json::object();
  json["meshes"].push_back({{"primitives", {primitive}}});
  // The reference lets the caller add to the primitive, but adding another mesh may invalidate it.
  return json["meshes"].back()["primitives"][0];
}

void GlbFile::AddSlide(const std::string& name, int node, const std::vector<float>& fromAndTo) {
  // Two times need two positions, so `fromAndTo` holds six numbers: {0,0,0, 0,3,0} moves the node
  // 3 along y.
  const Json sampler{{"input", Floats("SCALAR", {0, 1})}, {"output", Floats("VEC3", fromAndTo)}};
  const Json channel{{"sampler", 0}, {"target", {{"node", node}, {"path", "translation"}}}};
  json["animations"].push_back({{"name", name}, {"samplers", {sampler}}, {"channels", {channel}}});
}

std::string GlbFile::Encode() const {
  const std::string text = Padded(json.dump(), ' ');
  const std::string chunks =
      Word(text.size()) + "JSON" + text + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
  // The total counts the 12 bytes of this header itself: mark, version and length.
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}
