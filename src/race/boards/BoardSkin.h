#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"

/// How a board differs from the plain one, as fractions: 0.25 is a quarter more.
class BoardCharacteristics : public DataAsset {
 public:
  static constexpr float PROCENT_DIVIDER = 100;

  /// Of the steering angle.
  virtual float Manevrity() const = 0;
  virtual float MaxSpeed() const = 0;
  /// How far below its top speed the board leaps up to it.
  virtual float SpeedUp() const = 0;
  /// Of the down-force, and so of the grip.
  virtual float StopSpeed() const = 0;
};

/// One board: its model and its handling.
class BoardSkin final : public DataAsset {
 public:
  void Describe(Fields& field) override;

  const std::string& BoardName() const { return boardName; }
  const BoardCharacteristics& Characteristics() const { return *characteristics; }

  Asset<Template> Prefab;
  /// Relative to the place that the model is put under; the rotation in degrees.
  Vec3 BoardPosition{0};
  Vec3 BoardRotation{0};

 private:
  std::string boardName;
  Asset<BoardCharacteristics> characteristics;
};
