#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Rostered.h"

namespace render {

class DrawList;

/// A scene's light, fog and sky. The one that was enabled last applies.
class Environment final : public Rostered<Environment> {
 public:
  void Describe(Fields& field) override;

  /// `radius` must lie within the camera's range; the sky is behind everything whatever it is, and
  /// covers the whole view.
  void SubmitSky(DrawList& list, float radius) const;

  Light light;
  /// Its colour is also that of the horizon and all below it.
  Fog fog{.max = 0.9f};

 private:
  void OnCreate() override;
  Color SkyAt(float elevation) const;
  Vertices BuildDome() const;
  Vertices BuildSun() const;

  /// At 15 degrees above the horizon, and from 60 degrees up.
  Color skyColor{0.56f, 0.76f, 0.94f};
  Color zenithColor{0.25f, 0.53f, 0.86f};
  /// The halo round the sun; its alpha is its strength.
  Color sunGlow{1, 0.95f, 0.8f, 0.5f};

  Geometry dome;
  Geometry sun;
};

}  // namespace render
