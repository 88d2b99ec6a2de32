/*
 * Reads the country of the device's Java locale and switches scene objects to suit it. When the
 * component acts, it applies its default unit and then the first unit whose region equals the
 * country code, so a country's lists need to name just what differs from the default.
 */
#include "config/targeting/CountryTargeting.h"

#include "engine/java/Java.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectLists.h"

namespace ZeltDev::Targeting {

std::string GetDeviceRegion::GetCountryCode() {
  const auto locale = Java::FindClass("java.util.Locale")->CallForObject("getDefault");
  // Without a locale object the code is empty, which matches no unit that names a region.
  return locale ? locale->CallForText("getCountry") : "";
}

/// What applies in one country.
struct RegionUnit {
  void Describe(Fields& field) { field("region", region); }

  std::string region;
};

struct GameObjectUnit : RegionUnit {
  void Describe(Fields& field) {
    RegionUnit::Describe(field);
    field("objToActivate", objToActivate);
    field("objToDeactivate", objToDeactivate);
  }

  std::vector<Ref<SceneObject>> objToActivate;
  std::vector<Ref<SceneObject>> objToDeactivate;
};

/// Does something that depends on the device's country; `T` is a RegionUnit.
template <class T>
class AbstractRegionAction : public Component {
 public:
  void Describe(Fields& field) override {
    field("defaultUnit", defaultUnit);
    field("regionUnits", regionUnits);
    field("activateOnEnable", activateOnEnable);
    field.Operation("Action", [this] { Action(); });
  }

  virtual void Action() { SetDefault(); }

 protected:
  virtual void SetDefault() = 0;

  T defaultUnit;
  std::vector<T> regionUnits;

 private:
  void OnEnable() override {
    if (activateOnEnable) Action();
  }

  bool activateOnEnable = true;
};

/// Switches objects by the default unit, and then by the unit of the device's country.
class SwitchGameObjectRegionAction final : public AbstractRegionAction<GameObjectUnit> {
 public:
  void Action() override {
    // Must come first, since the unit applied afterwards overrides it; with no match the default
    // stays.
    AbstractRegionAction::Action();
    for (const GameObjectUnit& unit : regionUnits) {
      // The comparison is exact, so a unit for "de" does not match "DE".
      if (unit.region == GetDeviceRegion::GetCountryCode()) return SetUnit(unit);
    }
  }

 private:
  void SetDefault() override { SetUnit(defaultUnit); }

  static void SetUnit(const GameObjectUnit& unit) {
    SetAllActive(unit.objToActivate, true);
    // Runs second, so an object in both lists ends up switched off.
    SetAllActive(unit.objToDeactivate, false);
  }
};
REGISTER_TYPE(SwitchGameObjectRegionAction);

}  // namespace ZeltDev::Targeting
