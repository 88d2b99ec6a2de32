// The views that switch, place and unlock objects by a configuration value.

#include <fmt/core.h>

#include "config/views/ListView.h"
#include "engine/scene/ObjectLists.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"

namespace ZeltDev::ConfigsAdapter::Views {

/// Shows one list of objects or the other.
class ConfigBoolView final : public BaseCheckViewConfig<AdapterConfigBool> {
 public:
  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("objOnTrue", objOnTrue);
    field("objOnFalse", objOnFalse);
    field("deactivateAll", deactivateAll);
  }

 private:
  void OnCreate() override {
    // Without deactivateAll, both lists keep the state they have in the scene until the value is
    // known.
    if (!deactivateAll) return;
    SetAllActive(objOnTrue, false);
    SetAllActive(objOnFalse, false);
  }

  void SetView() override {
    SetAllActive(objOnTrue, config->ValueConfig());
    // Runs second, so an object in both lists follows this one and is on when the value is false.
    SetAllActive(objOnFalse, !config->ValueConfig());
  }

  std::vector<Ref<SceneObject>> objOnTrue;
  std::vector<Ref<SceneObject>> objOnFalse;
  bool deactivateAll = true;
};
REGISTER_TYPE(ConfigBoolView);

/// Shows the object whose key is the value, at once or after a configured time.
class ConfigEnablerView final : public BaseCheckViewConfig<AdapterConfigString> {
 public:
  struct EnableObject {
    void Describe(Fields& field) {
      field("zubKey", zubKey);
      field("object", object);
    }
    std::string zubKey;
    Ref<SceneObject> object;
  };

  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("EnableObjects", EnableObjects);
    field("disableAll", disableAll);
    field("timeConfig", timeConfig);
    field("isRealtime", isRealtime);
  }

 private:
  void OnCreate() override {
    // Control returns here even after the view has removed itself; the loop below then has no
    // entries to visit.
    RemoveIfEmpty(*this, EnableObjects);
    if (!disableAll) return;
    for (const EnableObject& entry : EnableObjects) entry.object->SetActive(false);
  }

  void SetView() override {
    // What follows switches one object on and leaves the others as they are, so disableAll is what
    // hides them beforehand.
    const EnableObject* found =
        FindByKey(EnableObjects, &EnableObject::zubKey, config->ValueConfig());
    if (!found) {
      // The fallback is shown at once; the delay applies to a matched key alone.
      FallBackToFirst(EnableObjects, config->ValueConfig()).object->SetActive(true);
    } else if (timeConfig) {
      Start(ShowAfter(timeConfig->ValueConfig(), found->object));
    } else {
      found->object->SetActive(true);
    }
  }

  // The parameters are taken by value so that the routine holds its own copies across the wait,
  // after SetView has returned.
  Routine ShowAfter(float seconds, Ref<SceneObject> shown) const {
    // The clock and the length are fixed here, so a later change of isRealtime or timeConfig does
    // not affect a wait that is under way.
    const Wait delay = isRealtime ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds);
    co_await delay;
    shown->SetActive(true);
  }

  std::vector<EnableObject> EnableObjects;
  bool disableAll = false;
  // Optional; when it is unset the object is shown at once.
  Asset<AdapterConfigFloat> timeConfig;
  bool isRealtime = false;
};
REGISTER_TYPE(ConfigEnablerView);

/// Moves an object to the place whose key is the value.
class ConfigObjectPositionView final : public BaseCheckViewConfig<AdapterConfigString> {
 public:
  struct PositonObject {
    void Describe(Fields& field) {
      field("zubKey", zubKey);
      field("place", place);
    }
    std::string zubKey;
    Ref<SceneObject> place;
  };

  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("objectToMove", objectToMove);
    field("positonObjects", positonObjects);
  }

 private:
  void OnCreate() override { RemoveIfEmpty(*this, positonObjects); }

  void SetView() override {
    const std::string& key = config->ValueConfig();
    const PositonObject* found = FindByKey(positonObjects, &PositonObject::zubKey, key);
    // The fallback is evaluated, and its error logged, just when no key matched. SetParent is
    // given a plain pointer, hence the dereference and address of the Ref.
    objectToMove->SetParent(&*(found ? *found : FallBackToFirst(positonObjects, key)).place);
    // Has to follow SetParent, because zero is measured from the new parent.
    objectToMove->transform.SetLocalPosition(Vec3(0));
    // A ui::Rect has a position of its own to reset; an object without one skips this step.
    if (auto* rect = objectToMove->FindComponent<ui::Rect>()) rect->SetPosition(Vec2(0));
  }

  Ref<SceneObject> objectToMove;
  std::vector<PositonObject> positonObjects;
};
REGISTER_TYPE(ConfigObjectPositionView);

/// Switches on the toggle whose id is the value.
class ConfigActiveToggleView final : public BaseCheckViewConfig<AdapterConfigInteger> {
 public:
  struct ToggleClass {
    void Describe(Fields& field) {
      field("toggle", toggle);
      field("id", id);
    }
    Ref<ui::Toggle> toggle;
    int id = 0;
  };

  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("switchTogglesOff", switchTogglesOff);
    field("toggleClasses", toggleClasses);
  }

 private:
  void OnCreate() override {
    RemoveIfEmpty(*this, toggleClasses);
    if (switchTogglesOff) TogglesActveState(false);
  }

  void UpdateViewConfig() override {
    // Unlocks before the base class picks a toggle, and also when the base returns early for a
    // missing config, so the toggles do not stay locked.
    if (switchTogglesOff) TogglesActveState(true);
    BaseCheckViewConfig::UpdateViewConfig();
  }

  void SetView() override {
    // The first entry with the id wins if two share it.
    auto found = std::ranges::find(toggleClasses, config->ValueConfig(), &ToggleClass::id);
    if (found == toggleClasses.end()) {
      Log::Error(fmt::format("Не найден ключ с параметром {}, выставляем дефолтное значение",
                             config->ValueConfig()));
      // Needs a list with at least one entry, since found is dereferenced below.
      found = toggleClasses.begin();
    }
    found->toggle->SetIsOn(true);
  }

  void TogglesActveState(bool status) const {
    // Locking lets the group have no toggle on, and comes before the loop that clears them.
    // Unlocking sets allowSwitchOff to false, whatever it was before.
    if (auto* toggleGroup = FindComponent<ui::ToggleGroup>()) toggleGroup->allowSwitchOff = !status;
    for (const ToggleClass& entry : toggleClasses) {
      // Toggles are cleared when locking but keep their state when unlocking, so SetView alone
      // decides which one goes on.
      if (!status) entry.toggle->SetIsOn(false);
      entry.toggle->SetInteractable(status);
    }
  }

  /// Keeps the toggles off and locked until the value is known.
  bool switchTogglesOff = false;
  std::vector<ToggleClass> toggleClasses;
};
REGISTER_TYPE(ConfigActiveToggleView);

/// Passes clicks on to its event while the value is true.
class ConfigOnSelectView final : public BaseCheckViewConfig<AdapterConfigBool>,
                                 public ui::ClickReceiver {
 public:
  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("onSelect", onSelect);
    field.State("isHandlerOnSelect", isHandlerOnSelect);
  }

 private:
  // Until this first runs the flag is false, so clicks made before the value is known are dropped.
  void SetView() override { isHandlerOnSelect = config->ValueConfig(); }

  void OnPointerClick(const ui::PointerEvent&) override {
    if (isHandlerOnSelect) onSelect.Raise();
  }

  BoundEvent<> onSelect;
  bool isHandlerOnSelect = false;
};
REGISTER_TYPE(ConfigOnSelectView);

}  // namespace ZeltDev::ConfigsAdapter::Views
