// The events of the menu: a purchase, a vote, and a closed window.

#include "engine/ui/Button.h"
#include "frontend/analytics/AbstractAnalytics.h"
#include "frontend/poll/Poll.h"
#include "frontend/shop/InGameShop.h"
#include "services/collections/SerializableDictionary.h"

namespace {

using NamedObjects = SerializableDictionary<std::string, Ref<SceneObject>>;

// Entries are tried in the dictionary's own order, so the earlier one wins when two objects are
// active. With none active the result is an empty string.
std::string FirstActiveName(const NamedObjects& objects) {
  for (const auto& [name, object] : objects) {
    if (object->IsActive()) return name;
  }
  return "";
}

}  // namespace

/// Tells which character is being shown.
class SelectedCharacterDetector final : public Component {
 public:
  void Describe(Fields& field) override {
    field("characters", characters);
    field.State("selected", GetSelected());
  }

  std::string GetSelected() const { return FirstActiveName(characters); }

 private:
  NamedObjects characters;
};
REGISTER_TYPE(SelectedCharacterDetector);

/// Tells which window is open.
class TrackLastWindow final : public Component {
 public:
  void Describe(Fields& field) override { field("windows", windows); }

  std::string GetOpenedWindowAnalyticsName() const {
    const Ref<SceneObject>* special = windows.TryGetValue(SPECIAL_WINDOW_TRACK);
    // The special window is tested first because the search could otherwise return an active
    // window that comes earlier in the dictionary. If it has no entry or is inactive, the search
    // decides.
    return special && (*special)->IsActive() ? SPECIAL_WINDOW_TRACK : FirstActiveName(windows);
  }

 private:
  /// This window opens over the others.
  static constexpr const char* SPECIAL_WINDOW_TRACK = "achievements";

  NamedObjects windows;
};
REGISTER_TYPE(TrackLastWindow);

/// Reports the window that is open a moment after its button has been clicked.
class ButtonSendAnalyticsByCloseWindow final : public AbstractAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractAnalytics::Describe(field);
    field("windowTrack", windowTrack);
  }

 private:
  static constexpr const char* key = "ID";
  /// Milliseconds.
  static constexpr int DELAY = 150;

  void OnCreate() override {
    // Only the wait starts at the click. The window's name is looked up when the 150 ms have
    // passed, so the event tells what the click led to and not what was open before it.
    Listen(GetComponent<ui::Button>().onClick, [this] { SendAnalyticsAfter(DELAY); });
  }

  Data GetAnalyticsData() override { return {{key, windowTrack->GetOpenedWindowAnalyticsName()}}; }

  Ref<TrackLastWindow> windowTrack;
};
REGISTER_TYPE(ButtonSendAnalyticsByCloseWindow);

// Reports a purchase with the item's name, kept from the shop's event, and with the balance as it
// stands when the parameters are gathered.
class InGameShopAnalytics final : public AbstractAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractAnalytics::Describe(field);
    field("shop", shop);
    field("currency", currency);
  }

 private:
  static constexpr const char* itemKey = "item";
  static constexpr const char* coinsKey = "coins_remaining";

  void OnCreate() override {
    Listen(shop->onItemPurchased, [this](const BuyableItem& item) {
      // This must come before SendAnalytics, which calls GetAnalyticsData at once; that method
      // takes no arguments and finds the item only through this field.
      purchasedItem = item.ItemName();
      SendAnalytics();
    });
  }

  Data GetAnalyticsData() override {
    return {{itemKey, purchasedItem}, {coinsKey, std::to_string(currency->GetCurrency())}};
  }

  Ref<InGameShop> shop;
  Asset<Currency> currency;
  std::string purchasedItem;
};
REGISTER_TYPE(InGameShopAnalytics);

// Reports the chosen option when a vote completes. The option's value is copied into a string, so
// gathering the parameters does not need the option itself.
class VoteAnalytics final : public AbstractAnalytics {
 public:
  void Describe(Fields& field) override {
    AbstractAnalytics::Describe(field);
    field("voteResultReceiver", voteResultReceiver);
  }

 private:
  static constexpr const char* key = "option";

  void OnCreate() override {
    Listen(voteResultReceiver->onVoteSuccesfullyComplete, [this](const VoteObject* option) {
      // A completion without an option sends nothing and leaves the stored value as it was.
      if (!option) return;
      voteResultValue = option->AnalyticsValue();
      SendAnalytics();
    });
  }

  Data GetAnalyticsData() override { return {{key, voteResultValue}}; }

  Ref<VoteResultReceiver> voteResultReceiver;
  std::string voteResultValue;
};
REGISTER_TYPE(VoteAnalytics);
