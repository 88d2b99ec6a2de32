/*
 * Reads a binary glTF file and converts it to a Model, mirroring the x axis of points, rotations
 * and matrices. Import parses the file, then Importer::Run reads textures, skins, meshes, nodes
 * and clips in that order, because nodes and surfaces look up earlier results, and finally links
 * the nodes. Elements turns accessor data of various number types into Vec4s, which small
 * converters bring to their final form. Require and the index helpers throw on bad data; Import
 * catches that and adds the file's path.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "engine/render/Model.h"
#include "engine/render/Texture.h"

namespace render {
namespace {

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// Returns the index itself, so it can be checked in passing; -1, tinygltf's mark for an absent
// reference, fails too.
template <class Items>
int CheckedIndex(int index, const Items& items) {
  Require(index >= 0 && index < std::ssize(items), "an index is out of range");
  return index;
}

// Negative means absent and becomes kNone, but an index past the end still fails.
template <class Items>
int OptionalIndex(int index, const Items& items) {
  return index < 0 ? Model::kNone : CheckedIndex(index, items);
}

template <class Items>
const auto& Item(const Items& items, int index) {
  return items[CheckedIndex(index, items)];
}

// glTF's x axis points the other way.
Vec3 MirroredPoint(const Vec4& v) {
  return {-v.x, v.y, v.z};
}

Vec4 MirroredRotation(const Vec4& q) {
  // A mirrored turn keeps its angle while the y and z of its axis flip: a quarter turn about y,
  // (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
  return {q.x, -q.y, -q.z, q.w};
}

Mat4 MirroredMatrix(const Mat4& matrix) {
  Mat4 mirror{1};
  mirror[0].x = -1;
  // The right-hand mirror takes a point back to glTF's space, the left one returns the result; a
  // shift of (2, 0, 0) becomes (-2, 0, 0).
  return mirror * matrix * mirror;
}

// Entries missing from `numbers` keep their value from `result`, so callers pass the default: an
// absent scale gives (1, 1, 1, 1).
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 result) {
  for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) result[i] = static_cast<float>(numbers[i]);
  return result;
}

Color ToColor(const Vec4& v) {
  return {v.r, v.g, v.b, v.a};
}

Vertices::Quad ToBytes(const Vec4& v) {
  // Clamping comes before the cast, so joint 256 becomes 255 and fails the later kMaxJoints check
  // instead of wrapping to 0.
  const glm::u8vec4 bytes(glm::round(glm::clamp(v, 0.f, 255.f)));
  return {bytes.x, bytes.y, bytes.z, bytes.w};
}

const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key) {
  // Static, because a reference to it is returned. Its type is none of those that callers test
  // for, so an absent key is skipped.
  static const tinygltf::Value kAbsent;
  return extras.Has(key) ? extras.Get(key) : kAbsent;
}

std::span<const unsigned char> Bytes(const tinygltf::Model& file, int viewIndex) {
  const tinygltf::BufferView& view = Item(file.bufferViews, viewIndex);
  const std::vector<unsigned char>& data = Item(file.buffers, view.buffer).data;
  // The offset is checked first so that the subtraction cannot wrap below zero. With 20 bytes and
  // offset 8, a length of 12 passes and 13 fails.
  Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
          "a buffer view lies outside its buffer");
  return std::span(data).subspan(view.byteOffset, view.byteLength);
}

/// Reads the elements of an accessor, of whatever type, after checking that they are all there.
class Elements {
 public:
  // Members initialise in declaration order: Bytes checks the buffer view's index before `stride`
  // uses it unchecked.
  Elements(const tinygltf::Model& file, int index)
      : accessor(Item(file.accessors, index)),
        bytes(Bytes(file, accessor.bufferView)),
        width(tinygltf::GetNumComponentsInType(accessor.type)),
        numberSize(tinygltf::GetComponentSizeInBytes(accessor.componentType)),
        stride(accessor.ByteStride(file.bufferViews[accessor.bufferView])) {
    Require(width > 0 && numberSize > 0 && stride > 0, "an accessor has an unknown type");
    // Measures to the end of the last element, which needs no padding after it: 10 elements of
    // three floats at stride 16 need 9 * 16 + 12 = 156 bytes. An empty accessor fails, so callers
    // may rely on one element.
    Require(Size() > 0 && Size() <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                Offset(Size() - 1, width) <= bytes.size(),
            "an accessor lies outside its buffer view");
  }

  std::size_t Size() const { return accessor.count; }

  /// Four numbers of an element from its `first` on, filled up with (0, 0, 0, 1).
  Vec4 At(std::size_t element, int first = 0) const {
    // The last 1 makes a colour without alpha opaque.
    Vec4 result{0, 0, 0, 1};
    for (int i = 0; i < 4 && first + i < width; ++i) result[i] = Number(Offset(element, first + i));
    return result;
  }

  template <class Convert>
  auto All(Convert convert) const {
    std::vector<decltype(convert(Vec4{}))> result(Size());
    for (std::size_t i = 0; i < Size(); ++i) result[i] = convert(At(i));
    return result;
  }

 private:
  std::size_t Offset(std::size_t element, std::size_t number) const {
    return accessor.byteOffset + element * stride + number * numberSize;
  }

  template <class T>
  float Read(std::size_t offset) const {
    T stored;
    // Copied bytewise, since the offset need not be aligned for T.
    std::memcpy(&stored, &bytes[offset], sizeof stored);
    const auto value = static_cast<float>(stored);
    Require(std::isfinite(value), "a number is not finite");
    // A normalized integer is a fraction of its type's greatest value: the unsigned byte 51
    // becomes 51 / 255 = 0.2.
    return accessor.normalized ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
  }

  float Number(std::size_t offset) const {
    // clang-format off
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(offset);
      case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<std::int8_t>(offset);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<std::int16_t>(offset);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(offset);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(offset);
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(offset);
      default: throw std::runtime_error("an accessor has an unknown type");
    }
    // clang-format on
  }

  const tinygltf::Accessor& accessor;
  std::span<const unsigned char> bytes;
  int width;
  int numberSize;
  int stride;
};

class Importer {
 public:
  Importer(const tinygltf::Model& file, const std::filesystem::path& path)
      : file(file), path(path) {}

  Model Run() {
    for (const auto& texture : file.textures) textures.push_back(ReadTexture(texture));
    for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(skin));
    for (const auto& mesh : file.meshes) model.meshes.push_back(ReadMesh(mesh));
    for (const auto& node : file.nodes) model.nodes.push_back(ReadNode(node));
    for (const auto& animation : file.animations) model.clips.push_back(ReadClip(animation));
    LinkNodes();
    return std::move(model);
  }

 private:
  std::shared_ptr<Texture> ReadTexture(const tinygltf::Texture& texture) const {
    const bool repeat = texture.sampler < 0 || Item(file.samplers, texture.sampler).wrapS !=
                                                   TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    const auto png = Bytes(file, Item(file.images, texture.source).bufferView);
    // Copies the bytes and the path, so that the function can still run after Import has returned
    // and the parsed file is gone.
    const auto decode = [bytes = std::vector(png.begin(), png.end()), name = path] {
      return Picture::Decode(bytes, name);
    };
    return std::make_shared<Texture>(decode, Sampling{.mipmaps = true, .repeat = repeat});
  }

  Surface ReadSurface(const tinygltf::Material& material) const {
    const auto& paint = material.pbrMetallicRoughness;
    Surface surface{.color = ToColor(ToVec4(paint.baseColorFactor, Vec4{1})),
                    .unlit = material.extensions.contains("KHR_materials_unlit"),
                    .doubleSided = material.doubleSided};
    if (const int index = paint.baseColorTexture.index; index >= 0) {
      surface.texture = Item(textures, index);
    }
    if (material.alphaMode == "MASK") surface.alpha = Alpha::Mask;
    if (material.alphaMode == "BLEND") surface.alpha = Alpha::Blend;
    // An extra of the wrong type is ignored and the default stays.
    if (const auto& fog = Extra(material.extras, "fog"); fog.IsBool())
      surface.fog = fog.Get<bool>();
    if (const auto& name = Extra(material.extras, "colorProperty"); name.IsString()) {
      surface.colorProperty = name.Get<std::string>();
    }
    return surface;
  }

  Model::Skin ReadSkin(const tinygltf::Skin& source) const {
    const Elements matrices(file, source.inverseBindMatrices);
    Require(!source.joints.empty() && source.joints.size() == matrices.Size(),
            "a skin needs one matrix for each joint");
    Require(source.joints.size() <= Model::kMaxJoints, "a skin has too many joints");
    Model::Skin skin;
    for (std::size_t i = 0; i < matrices.Size(); ++i) {
      skin.joints.push_back(CheckedIndex(source.joints[i], file.nodes));
      // glTF stores matrices by column, so numbers 0 to 3 are the first column and 12 to 15 the
      // last.
      skin.inverseBindMatrices.push_back(MirroredMatrix(
          {matrices.At(i, 0), matrices.At(i, 4), matrices.At(i, 8), matrices.At(i, 12)}));
    }
    return skin;
  }

  Vertices ReadVertices(const tinygltf::Primitive& primitive) const {
    Vertices vertices;
    // An absent attribute leaves its list empty; a present one must match the positions in length,
    // which is why POSITION is read first.
    const auto read = [&](const char* name, auto& values, auto convert) {
      const auto attribute = primitive.attributes.find(name);
      if (attribute == primitive.attributes.end()) return;
      values = Elements(file, attribute->second).All(convert);
      Require(values.size() == vertices.positions.size(), "vertex attributes differ in length");
    };
    read("POSITION", vertices.positions, MirroredPoint);
    read("NORMAL", vertices.normals, MirroredPoint);
    read("COLOR_0", vertices.colors, [](const Vec4& v) { return ToPixel(ToColor(v)); });
    read("TEXCOORD_0", vertices.uvs, [](const Vec4& v) { return Vec2(v); });
    read("JOINTS_0", vertices.joints, ToBytes);
    // Weights arrive as fractions and are kept in 255ths: 0.5 becomes 128.
    read("WEIGHTS_0", vertices.weights, [](const Vec4& v) { return ToBytes(v * 255.f); });
    Require(!vertices.positions.empty(), "a mesh has no positions");
    Require(
        std::ranges::all_of(vertices.joints,
                            [](auto four) { return std::ranges::max(four) < Model::kMaxJoints; }),
        "a vertex names a joint that does not exist");
    // The list is either empty or already full here, so this whitens only meshes without colours.
    vertices.colors.resize(vertices.positions.size(), ToPixel(kWhite));
    vertices.indices = ReadIndices(primitive, vertices.positions.size());
    return vertices;
  }

  std::vector<unsigned> ReadIndices(const tinygltf::Primitive& primitive,
                                    std::size_t vertexCount) const {
    std::vector<unsigned> indices;
    if (primitive.indices >= 0) {
      indices = Elements(file, primitive.indices).All([vertexCount](const Vec4& v) {
        Require(v.x >= 0 && v.x < static_cast<float>(vertexCount),
                "a triangle names a vertex that does not exist");
        return static_cast<unsigned>(v.x);
      });
    } else {
      indices.resize(vertexCount);
      std::iota(indices.begin(), indices.end(), 0);
    }
    // The swap below reads three indices at a time, so their count must divide by 3.
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0,
            "a mesh is not made of triangles");
    // Mirroring x reverses the winding; swapping two corners, (0, 1, 2) into (0, 2, 1), keeps each
    // triangle's front side in front.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  Model::Mesh ReadMesh(const tinygltf::Mesh& source) const {
    Require(!source.primitives.empty(), "a mesh is empty");
    Model::Mesh mesh;
    for (const tinygltf::Primitive& primitive : source.primitives) {
      Vertices vertices = ReadVertices(primitive);
      // Must precede the move below, which takes the positions away.
      for (const Vec3& position : vertices.positions) mesh.bounds.Add(position);
      mesh.pieces.push_back({Geometry(std::move(vertices)),
                             primitive.material < 0
                                 ? Surface{}
                                 : ReadSurface(Item(file.materials, primitive.material))});
    }
    return mesh;
  }

  Model::Node ReadNode(const tinygltf::Node& source) const {
    Require(source.matrix.empty(), "a node is placed by a matrix, which is not supported");
    const Vec4 rotation = MirroredRotation(ToVec4(source.rotation, {0, 0, 0, 1}));
    Model::Node node{.name = source.name,
                     .position = MirroredPoint(ToVec4(source.translation, Vec4{0})),
                     .rotation = Quat(rotation.w, Vec3(rotation)),
                     .scale = ToVec4(source.scale, Vec4{1}),
                     .children = source.children,
                     .mesh = OptionalIndex(source.mesh, file.meshes),
                     .skin = OptionalIndex(source.skin, file.skins)};
    if (const auto& distance = Extra(source.extras, "drawDistance"); distance.IsNumber()) {
      node.drawDistance = static_cast<float>(distance.GetNumberAsDouble());
    }
    // The count of nodes read so far is this one's index, so a nameless fourth node is called
    // Node3.
    if (node.name.empty()) node.name = "Node" + std::to_string(model.nodes.size());
    // ReadVertices allows joints up to 63 without knowing the skin; here a skin of 20 joints
    // limits them to 19.
    if (node.mesh != Model::kNone && node.skin != Model::kNone) {
      const std::size_t joints = model.skins[node.skin].joints.size();
      for (const Model::Piece& piece : model.meshes[node.mesh].pieces) {
        Require(std::ranges::all_of(piece.geometry.Joints(),
                                    [&](auto four) { return std::ranges::max(four) < joints; }),
                "a vertex names a joint that its skin lacks");
      }
    }
    return node;
  }

  // Sets parents and roots, and checks that the nodes form trees. As a node has at most one
  // parent, a cycle cannot be reached from a root: with 1 and 2 as each other's children and 0
  // alone, only 1 of 3 nodes is reached.
  void LinkNodes() {
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
      for (int child : model.nodes[i].children) {
        int& parent = model.nodes[CheckedIndex(child, model.nodes)].parent;
        Require(parent == Model::kNone, "a node has two parents");
        parent = i;
      }
    }
    std::size_t reached = 0;
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
      if (model.nodes[i].parent != Model::kNone) continue;
      model.roots.push_back(i);
      reached += CountFrom(i);
    }
    Require(reached == model.nodes.size(), "a node is its own ancestor");
  }

  // The recursion ends because LinkNodes starts it at a root, after making sure that no node has
  // two parents.
  std::size_t CountFrom(int node) const {
    std::size_t count = 1;
    for (int child : model.nodes[node].children) count += CountFrom(child);
    return count;
  }

  Model::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                             const tinygltf::AnimationSampler& sampler) const {
    using enum Model::Channel::Property;
    const std::string& target = source.target_path;
    Require(target == "translation" || target == "rotation" || target == "scale",
            "a clip animates something other than a node's place");
    Model::Channel channel{
        .node = CheckedIndex(source.target_node, file.nodes),
        .property = target == "rotation" ? Rotation
                    : target == "scale"  ? Scale
                                         : Position,
        .times = Elements(file, sampler.input).All([](const Vec4& v) { return v.x; })};
    // The conversion depends on `property`, so that is set before the values are read. Scales are
    // sizes along the axes and need no mirroring.
    channel.values = Elements(file, sampler.output).All([&channel](const Vec4& v) {
      if (channel.property == Position) return Vec4(MirroredPoint(v), 0);
      return channel.property == Rotation ? MirroredRotation(v) : v;
    });
    // There must be one value for each key; equal neighbouring times still count as in order.
    Require(sampler.interpolation == "LINEAR" && channel.times.size() == channel.values.size() &&
                std::ranges::is_sorted(channel.times),
            "a clip's keys are not linear and in order");
    return channel;
  }

  Model::Clip ReadClip(const tinygltf::Animation& source) const {
    Model::Clip clip{.name = source.name};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      clip.channels.push_back(ReadChannel(channel, Item(source.samplers, channel.sampler)));
      // Times ascend and Elements guarantees at least one, so back() is the channel's end. The
      // longest channel sets the duration: ends at 1.5 and 2 give 2.
      clip.duration = std::max(clip.duration, clip.channels.back().times.back());
    }
    return clip;
  }

  const tinygltf::Model& file;
  const std::filesystem::path& path;
  std::vector<std::shared_ptr<Texture>> textures;
  Model model;
};

tinygltf::Model Parse(const std::filesystem::path& path) {
  Require(std::filesystem::is_regular_file(path), "no such file");
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader([](auto...) { return true; }, nullptr);  // ReadTexture decodes them.
  tinygltf::Model file;
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromFile(&file, &error, &warning, path)) throw std::runtime_error(error);
  return file;
}

}  // namespace

Model Model::Import(const std::filesystem::path& file) {
  try {
    // The parsed file is a temporary that lives to the end of this statement, long enough for the
    // reference that Importer keeps.
    return Importer(Parse(file), file).Run();
  } catch (const std::exception& problem) {
    throw std::runtime_error(file.string() + ": " + problem.what());
  }
}

}  // namespace render
