#pragma once

#include <string>

#include "engine/platform/DateTime.h"
#include "engine/scene/Asset.h"

namespace GameDev::Store {

/// The time from one grant of a bonus to the next.
struct BonusDuration {
  enum class TimePeriod { Seconds, Minutes, Hours, Days };

  void Describe(Fields& field);
  TimeSpan DurationAsTimeSpan() const;

  TimePeriod periodType = TimePeriod::Seconds;
  int period = 30;
};

}  // namespace GameDev::Store

namespace GameDev::ShopData {

/// What a bonus grants; whoever pays it out or shows it listens to `onPurchasedData`.
class ItemConsumableShop final : public DataAsset {
 public:
  void Describe(Fields& field) override;

  const std::string& Id() const { return id; }
  int ValueConsumable() const { return valueConsumable; }

  void PurchaseItem() const { onPurchasedData.Raise(); }

  Event<> onPurchasedData;

 private:
  std::string id;
  int valueConsumable = 0;
};

}  // namespace GameDev::ShopData

namespace ZeltDev::DailyBonusManager {

/// A bonus with a release date; it joins its handler, getters and views, whatever their scenes.
class AbstractBonusItem : public DataAsset {
 public:
  void Describe(Fields& field) override;

  virtual bool IsShopData() const = 0;
  /// In UTC.
  virtual DateTime ReleaseDate() const = 0;
  virtual void SetReleaseDate(DateTime date) = 0;

  void RequestToGetBonus() const { onRequestToGetBonusSended.Raise(); }
  void TimeCheck() const { OnTimerCheck.Raise(); }
  void ChangeReleaseDate() const { onChangeReleaseDate.Raise(); }

  Event<> onChangeReleaseDate;
  Event<> onRequestToGetBonusSended;
  Event<> OnTimerCheck;

  /// As the handler last computed it; negative while the bonus can be claimed.
  TimeSpan RemainingTime{};
};

/// A bonus that can be claimed once per period. Its release date is stored under its grant's id.
class ConsumableBonusItem : public AbstractBonusItem {
 public:
  static constexpr const char* START_DATE = "StartDate";

  void Describe(Fields& field) override;

  bool IsShopData() const override { return static_cast<bool>(ShopData); }
  DateTime ReleaseDate() const override;
  void SetReleaseDate(DateTime date) override;
  virtual const GameDev::Store::BonusDuration& Duration() const { return bonusDuration; }

  /// Begins a new period.
  void AddTime(DateTime currentDate);

  Asset<GameDev::ShopData::ItemConsumableShop> ShopData;

 private:
  GameDev::Store::BonusDuration bonusDuration;
};

}  // namespace ZeltDev::DailyBonusManager
