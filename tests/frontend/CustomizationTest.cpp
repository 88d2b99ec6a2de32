/*
 * Checks how choices made in carousels are stored, restored and blocked while something is locked
 * or not bought. Scenes are built from the picker template, a four-page carousel with a saver
 * component on its parent. Moving to a page does not write the choice; switching the picker off
 * does, and loading it again restores the stored index. Preferences, achievements and purchases
 * outlive a scene, so tests set them before loading or reopening a picker.
 */
#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/ui/Text.h"
#include "frontend/customization/LockViews.h"
#include "support/WidgetTest.h"

using testing::SizeIs;

namespace {

// The saver parameter names the component to create and fields holds its settings, so one template
// serves savers of different types.
constexpr auto kPicker = R"(
parameters: {saver: ~, fields: ~}
components: {"${saver}": $fields}
children:
  - name: Pages
    components: {Rect: {size: [300, 200]}, CarouselController: {ElementsSize: Custom, Size: [300, 200]}}
    children:
      - {name: A, components: {Rect: ~, CarouselElement: ~}}
      - {name: B, components: {Rect: ~, CarouselElement: ~}}
      - {name: C, components: {Rect: ~, CarouselElement: ~}}
      - {name: D, components: {Rect: ~, CarouselElement: ~}}
)";

/// The shipped outfits: page 2 needs "champion" and page 3 "collector".
class CustomizationTest : public WidgetTest {
 protected:
  // Written here so that the template exists before a test loads a scene that uses it.
  CustomizationTest() { assets.Write("templates/picker.yaml", kPicker); }

  void LoadOutfits() {
    LoadWidgets(R"(
- name: Hats
  template: picker
  with: {saver: ChooseClothes, fields: {carousel: Pages, objKey: Hat, skinStorage: unlocks/outfits}}
- name: Shoes
  template: picker
  with: {saver: ChooseClothes, fields: {carousel: Pages, objKey: Shoe, skinStorage: unlocks/outfits}}
- name: Locks
  components:
    SelectedCustomizationListener: {choosableSkins: {hats: ../Hats, shoes: ../Shoes}}
    CustomizationViewUpdate: {customizationListener: ., achieveConditionPopUp: ., playButton: Play}
    AchieveConditionPopUp: {popUp: PopUp, achieveIcon: PopUp, textView: PopUp/Goal}
  children:
    - {name: Play, components: {Button: ~}}
    - {name: PopUp, components: {Image: ~}, children: [{name: Goal, components: {Text: ~}}]})");
  }

  static CarouselController& Pages(const std::string& picker) {
    return Get<CarouselController>("//" + picker + "/Pages");
  }
};

TEST_F(CustomizationTest, OnlyAUsablePageIsStoredAndShownAgain) {
  LoadOutfits();
  Pages("Hats").MoveToElement(1);
  // Page 2 is locked, so closing the picker stores 1, the last usable page, and goes back to it.
  Pages("Hats").MoveToElement(2);
  EXPECT_FALSE(PlayerPrefsHelper::HasKey("Hat"));
  ObjectAt("//Hats").SetActive(false);
  EXPECT_EQ(PlayerPrefsHelper::GetInt("Hat"), 1);
  EXPECT_EQ(Pages("Hats").CurrentPage(), 1);

  Asset<Achievement>::Load("achievements/champion")->Unlock();
  ObjectAt("//Hats").SetActive(true);
  Pages("Hats").MoveToElement(2);
  // Loading the scene anew closes the old picker, which stores 2, and the new one reads it back.
  LoadOutfits();
  EXPECT_EQ(Pages("Hats").CurrentPage(), 2);
}

TEST_F(CustomizationTest, ThePopUpNamesTheLastLockAndHoldsThePlayButton) {
  LoadOutfits();
  const auto expectGoal = [](const std::string& goal) {
    EXPECT_EQ(ObjectAt("//PopUp").IsActive(), !goal.empty());
    EXPECT_EQ(Get<ui::Button>("//Play").Interactable(), goal.empty());
    // With nothing locked the pop-up is hidden and its text is of no interest.
    if (goal.empty()) return;
    EXPECT_EQ(Get<ui::Text>("//Goal").GetText(), goal);
  };
  expectGoal("");
  Pages("Shoes").MoveToElement(3);
  Pages("Hats").MoveToElement(2);
  // The hat was picked later, yet the goal shown is that of the shoes. Once the shoes are on a
  // free page, the hat's goal takes its place.
  expectGoal("Win 5 gold medals");
  EXPECT_EQ(Get<ui::Image>("//PopUp").GetSprite().Name(), "achievements/collector");

  Pages("Shoes").MoveToElement(1);
  expectGoal("Finish first against the rivals");
  Pages("Hats").MoveToElement(0);
  expectGoal("");
}

TEST_F(CustomizationTest, APickerClosedBeforeItsRestoreKeepsTheChoiceAndWorksLater) {
  PlayerPrefsHelper::SetInt("Hat", 1);
  // The tween switches the picker off in the middle of its first frame.
  LoadWidgets(R"(
- name: Hats
  template: picker
  with: {saver: ChooseClothes, fields: {carousel: Pages, objKey: Hat, skinStorage: unlocks/outfits}}
- name: Closer
  components:
    TweenAnimation:
      steps: [{property: Scale, to: 1, duration: 0.001}]
      onComplete: [{target: ../Hats, call: SetActive, with: false}])");
  // The case needs a carousel that was closed before it was initialised. Its page is then still
  // unset, and storing it would overwrite the 1.
  ASSERT_FALSE(Pages("Hats").IsInit());
  EXPECT_EQ(PlayerPrefsHelper::GetInt("Hat"), 1);

  ObjectAt("//Hats").SetActive(true);
  RunFrames();
  EXPECT_EQ(Pages("Hats").CurrentPage(), 1);
}

TEST_F(CustomizationTest, AStoredIndexThatNamesNoPageIsLoggedAndReadAsZero) {
  // The four pages have the indices 0 to 3, so 4 is just past the end and -1 just before the
  // start. Each bad value logs one error.
  PlayerPrefsHelper::SetInt("Hat", 4);
  PlayerPrefsHelper::SetInt("Shoe", -1);
  LoadOutfits();
  EXPECT_EQ(Pages("Hats").CurrentPage(), 0);
  EXPECT_EQ(Pages("Shoes").CurrentPage(), 0);
  EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(2));
}

TEST_F(CustomizationTest, AStoredPageThatIsLockedAgainGivesWayToTheFirst) {
  // Nothing unlocks the achievement in this test, so the stored page 2 is locked.
  PlayerPrefsHelper::SetInt("Hat", 2);
  LoadOutfits();
  ObjectAt("//Hats").SetActive(false);
  EXPECT_EQ(PlayerPrefsHelper::GetInt("Hat"), 0);
}

TEST_F(CustomizationTest, AnAchievementTakesTheLockAwayAndGivesAccess) {
  for (const bool isEarned : {false, true}) {
    // The unlock comes before the scene is loaded, so the views are checked for the state they
    // take on at the start.
    if (isEarned) Asset<Achievement>::Load("achievements/champion")->Unlock();
    LoadWidgets(R"(
- name: Card
  components:
    CustomlizationLockView: {condition: unlocks/outfit_2, lockObject: Lock}
    ShopContentAccess: {condition: unlocks/outfit_2, accessObject: Content}
    AchievementView: {achievement: achievements/champion, lockedObject: Veil}
  children: [{name: Lock}, {name: Content}, {name: Veil}])");
    EXPECT_EQ(ObjectAt("//Lock").IsActive(), !isEarned);
    EXPECT_EQ(ObjectAt("//Veil").IsActive(), !isEarned);
    EXPECT_EQ(ObjectAt("//Content").IsActive(), isEarned);
  }
}

TEST_F(CustomizationTest, AnUnboughtPageLocksTheButtonsAndIsNotStored) {
  PlayerPrefsHelper::SetInt("PlayerAvatar", 1);
  LoadWidgets(R"(
- name: Riders
  template: picker
  with:
    saver: ChooseSkin
    fields:
      carousel: Pages
      chooseButton: //Choose
      unlockButton: //Buy
      buyableItems: [shop/zoe, shop/mia, shop/rex, shop/kai]
- {name: Choose}
- {name: Buy, components: {Button: ~}})");

  struct Case {
    int page;
    bool rexIsBought;
    bool isLocked;
    int stored;
  };
  // The first page never locks the buttons, but is not stored unbought either.
  for (const Case& each : {Case{2, false, true, 1}, {0, false, false, 1}, {2, true, false, 2}}) {
    Asset<BuyableItem>::Load("shop/rex")->SetIsBought(each.rexIsBought);
    // Does nothing in the first round, and reopens the picker that the round before closed to have
    // its choice stored.
    ObjectAt("//Riders").SetActive(true);
    Pages("Riders").MoveToElement(each.page);
    EXPECT_EQ(ObjectAt("//Choose").IsActive(), !each.isLocked);
    EXPECT_EQ(Get<ui::Button>("//Buy").Interactable(), each.isLocked);
    // Closing the picker is what stores the page, so the preference is read after it.
    ObjectAt("//Riders").SetActive(false);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("PlayerAvatar"), each.stored);
  }
}

TEST_F(CustomizationTest, BoardBonusesAreListedWhenTheViewIsEnabled) {
  // Bonuses without a value or below zero are left out of the list, so of the four characteristics
  // just the two that use "some" appear.
  assets.Write("data/test.yaml", R"(
none: {AdapterConfigInteger: {idConfig: none}}
some: {AdapterConfigInteger: {idConfig: some, valueConfig: 15}}
less: {AdapterConfigInteger: {idConfig: less, valueConfig: -5}}
brakes:
  BoardSkin:
    characteristics:
      ConfigBoardCharacteristics: {manevrity: test/none, maxSpeed: test/less, speedUp: test/some, stopSpeed: test/some})");
  LoadWidgets(R"(
- name: Boards
  template: picker
  with:
    saver: ChooseCharacteristics
    fields: {carousel: Pages, characteristicsView: //View, boardSkins: [test/brakes, boards/cruiser]}
- name: View
  active: false
  components: {CharacteristicsView: {border: Lines, characteristicsView: Lines}}
  children: [{name: Lines, components: {Text: ~}}])");
  // The view starts inactive, so the board is already chosen when this builds the list.
  ObjectAt("//View").SetActive(true);
  EXPECT_EQ(Get<ui::Text>("//Lines").GetText(), "Acceleration +15%\nBraking +15%");

  Pages("Boards").MoveToElement(1);
  // A new board does not change a view that is already open; the list is hidden once the view is
  // switched off and on.
  EXPECT_TRUE(ObjectAt("//Lines").IsActive());
  ObjectAt("//View").SetActive(false);
  ObjectAt("//View").SetActive(true);
  EXPECT_FALSE(ObjectAt("//Lines").IsActive());
}

}  // namespace
