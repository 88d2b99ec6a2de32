/*
 * Turns a bonus's settings and its stored date into what its handler and views read. The release
 * date is no field here: each read goes to DateTimePrefs, under a fixed prefix joined with the
 * grant's id. Each write for an item with a grant ends by raising the change event, so that
 * listeners read the date again.
 */
#include "services/bonus/BonusItems.h"

#include "services/bonus/DateTimePrefs.h"

namespace GameDev::Store {

void BonusDuration::Describe(Fields& field) {
  field("periodType", periodType);
  field("period", period);
}

TimeSpan BonusDuration::DurationAsTimeSpan() const {
  switch (periodType) {
    case TimePeriod::Seconds:
      return std::chrono::seconds(period);
    case TimePeriod::Minutes:
      return std::chrono::minutes(period);
    case TimePeriod::Hours:
      return std::chrono::hours(period);
    default:
      // Days arrive here, as would a value outside the enum.
      return std::chrono::days(period);
  }
}

}  // namespace GameDev::Store

namespace GameDev::ShopData {

REGISTER_TYPE(ItemConsumableShop);

void ItemConsumableShop::Describe(Fields& field) {
  field("id", id);
  field("valueConsumable", valueConsumable);
}

}  // namespace GameDev::ShopData

namespace ZeltDev::DailyBonusManager {

REGISTER_TYPE(ConsumableBonusItem);

void AbstractBonusItem::Describe(Fields& field) {
  field.State("RemainingTime", std::chrono::duration<double>(RemainingTime).count());
}

void ConsumableBonusItem::Describe(Fields& field) {
  AbstractBonusItem::Describe(field);
  field("bonusDuration", bonusDuration);
  field("ShopData", ShopData);
  field.State("ReleaseDate", ReleaseDate().IsoText());
}

DateTime ConsumableBonusItem::ReleaseDate() const {
  if (!ShopData) return {};
  return DateTimePrefs::GetDateTime(START_DATE + ShopData->Id(), DateTime());
}

void ConsumableBonusItem::SetReleaseDate(DateTime date) {
  if (!ShopData) return;
  // An equal date spares the write, but listeners are told all the same.
  if (date != ReleaseDate()) DateTimePrefs::SetDateTime(START_DATE + ShopData->Id(), date);
  ChangeReleaseDate();
}

void ConsumableBonusItem::AddTime(DateTime currentDate) {
  // With a duration of 30 seconds, a `currentDate` of 12:00:00 gives a release date of 12:00:30.
  SetReleaseDate(currentDate + Duration().DurationAsTimeSpan());
}

}  // namespace ZeltDev::DailyBonusManager
