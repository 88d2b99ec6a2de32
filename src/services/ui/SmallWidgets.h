#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

/// Shows one object of a list, chosen at random, and hides the others.
class RandomEnabler : public Component {
 public:
  void Describe(Fields& field) override;

  virtual void Randomize();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::vector<Ref<SceneObject>> gameObjects;
  bool activeOnEnable = false;
  bool activeOnAwake = true;
  int currentRand = 0;
};

/// Lets events set the colour of its object's graphic.
class Recoloring final : public Component {
 public:
  void Describe(Fields& field) override;

  void Recolor(Color color);
  /// A text that is no colour changes nothing.
  void Recolor(const std::string& htmlCode);

 private:
  void OnCreate() override;

  Ref<ui::Graphic> graphics;
};

/// A frame after it is enabled, aligns its object's layout by whether another object is active.
class ChangeAlignmentOnObjectState : public Component {
 public:
  void Describe(Fields& field) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual Routine CheckAnchors();

 private:
  Ref<SceneObject> goToCheck;
  ui::Alignment anchorOnActive = ui::Alignment::UpperLeft;
  ui::Alignment anchorOnInactive = ui::Alignment::UpperLeft;
  Ref<ui::LinearLayout> group;
};

/// Turns its object by the same angle in every frame, however long that takes.
class Rotator final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnFrame() override;

  /// Degrees about the object's own axes.
  Vec3 rotate{0};
};
