#pragma once

#include <string>
#include <vector>

#include "frontend/looks/RiderLooks.h"
#include "frontend/widgets/LateStarter.h"

/// A picker that announces a choice: its save key, and whether the choice is unlocked.
class ISelectable {
 public:
  virtual ~ISelectable() = default;

  Event<const std::string&, bool> onSelected;
};

/// One option of a picker. It is previewed when the toggle of its object goes on, and stored when
/// the picker closes with that toggle on.
class LookToggle : public LateStarter {
 private:
  virtual void Preview() = 0;
  virtual void Store() = 0;

  void OnStart() override;
  void OnDisable() override;
};

/// A wheel or decal colour.
class ChangeMaterialColorToggle final : public LookToggle, public ISelectable {
 public:
  void Describe(Fields& field) override;

 private:
  void Preview() override;
  void Store() override;

  std::vector<Ref<render::MeshRenderer>> meshes;
  Color color;
  int num = 0;
  std::string saveKey;
};

/// A deck finish.
class ChangeMaterialToggle final : public LookToggle {
 public:
  static constexpr auto FRAME_KEY = "PlayerFrame";
  static constexpr auto FRAME_COLOR_KEY = "FrameColor";

  void Describe(Fields& field) override;

 private:
  void Preview() override;
  void Store() override;

  Asset<render::Material> mat;
  std::vector<Ref<render::MeshRenderer>> meshs;
  bool isDefault = false;
  /// The deck colour's number; 0 is the plain deck.
  int num = 0;
};

/// A clothes colour.
class CustomChangeMaterialColorToggle final : public LookToggle {
 public:
  struct Skin : ClothesSkin {
    void Describe(Fields& field);
  };

  void Describe(Fields& field) override;

 private:
  void Preview() override { PaintClothes(skins, color); }
  void Store() override;

  Color color;
  std::vector<Skin> skins;
  int num = 0;
};

/// A decal. Unlike the other options it is stored at every change.
class ChangeDecalToggle final : public Component, public ISelectable {
 public:
  void Describe(Fields& field) override;

 private:
  void OnStart() override;
  void OnValueChanged(bool on);

  Asset<render::Material> decalMat;
  std::vector<Ref<render::MeshRenderer>> allBoardsMeshes;
  /// Decals count from 1; 0 is none.
  int decalNum = 0;
};
