#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// Puts a small binary glTF file together. Everything is in glTF's own space.
class GlbFile {
 public:
  /// Each answers the index of the new accessor.
  int Floats(const std::string& type, const std::vector<float>& numbers);
  int Bytes(const std::string& type, const std::vector<std::uint8_t>& numbers);

  /// Adds a mesh: a square of side 2 round the origin that faces -z, with material 0.
  nlohmann::json& AddSquare();

  /// Adds a clip that moves a node in a straight line over one second.
  void AddSlide(const std::string& name, int node, const std::vector<float>& fromAndTo);

  std::string Encode() const;

  nlohmann::json json{{"asset", {{"version", "2.0"}}}};

 private:
  int AddAccessor(const std::string& type, int componentType, std::size_t count, std::string data);

  std::string buffer;
};
