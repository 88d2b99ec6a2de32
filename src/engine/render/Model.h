#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Surface.h"

namespace render {

/// The contents of a binary glTF file, converted to the game's space. Needs no graphics driver.
struct Model {
  static constexpr int kNone = -1;
  static constexpr std::size_t kMaxJoints = 64;

  struct Piece {
    Geometry geometry;
    Surface surface;
  };

  struct Mesh {
    /// One for each material.
    std::vector<Piece> pieces;
    Bounds bounds;
  };

  struct Skin {
    /// Indices of nodes.
    std::vector<int> joints;
    /// From the mesh's space to each joint's.
    std::vector<Mat4> inverseBindMatrices;
  };

  struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    int parent = kNone;
    std::vector<int> children;
    int mesh = kNone;
    int skin = kNone;
    /// Metres from the camera beyond which the mesh is not drawn.
    float drawDistance = std::numeric_limits<float>::infinity();
  };

  /// The keys of one property of one node; there is at least one.
  struct Channel {
    enum class Property { Position, Rotation, Scale };

    int node = kNone;
    Property property = Property::Position;
    /// Seconds, ascending.
    std::vector<float> times;
    /// A rotation is x, y, z, w.
    std::vector<Vec4> values;
  };

  struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
  };

  /// Fails, naming the file, when it is missing or damaged.
  static Model Import(const std::filesystem::path& file);

  /// For Asset<Model>: the model of that name under `models/`.
  static std::shared_ptr<Model> Load(const std::string& name);

  /// The corners, three by three and in the model's space, of the triangles of the node of that
  /// name and its descendants; of all nodes for an empty name. Fails when there is no such node.
  std::vector<Vec3> Triangles(std::string_view nodeName = {}) const;

  std::vector<Node> nodes;
  std::vector<int> roots;
  std::vector<Mesh> meshes;
  std::vector<Skin> skins;
  std::vector<Clip> clips;
};

}  // namespace render
