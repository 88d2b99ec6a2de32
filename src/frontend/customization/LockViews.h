#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/customization/ChoiceSavers.h"
#include "services/collections/SerializableDictionary.h"

/// Collects the conditions that still lock the current pages of several pickers.
class SelectedCustomizationListener final : public Component {
 public:
  using Condition = Asset<BaseCustomizationCondition>;
  using Conditions = std::vector<Condition>;

  void Describe(Fields& field) override;

  Event<const Conditions&> onSkinSelected;

 private:
  void OnCreate() override;
  void OnSkinSelected(const std::string& customizationKey, const Condition& condition);
  void UpdateState();
  void UpdateConditionsList();

  SerializableDictionary<std::string, Ref<ChooseClothes>> choosableSkins;
  /// The condition of each save key's page, in the order in which the keys first came.
  SerializableDictionary<std::string, Condition> seletedSkins;
  Conditions lockedConditions;
};

/// Names the achievement that has to be earned.
class AchieveConditionPopUp final : public Component {
 public:
  void Describe(Fields& field) override;

  void Open(const Achievement& achievement);
  void Close() { popUp->SetActive(false); }

 private:
  Ref<ui::Text> textView;
  Ref<SceneObject> popUp;
  Ref<ui::Image> achieveIcon;
};

/// Opens the pop-up and disables the play button while an achievement locks a current page.
class CustomizationViewUpdate final : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void UpdateView(const SelectedCustomizationListener::Conditions& locked);
  void SetAchieveLock(const Asset<Achievement>& achievement);

  Ref<SelectedCustomizationListener> customizationListener;
  Ref<AchieveConditionPopUp> achieveConditionPopUp;
  Ref<ui::Button> playButton;
};
