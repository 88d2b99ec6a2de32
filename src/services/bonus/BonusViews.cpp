/*
 * Mirrors a bonus in text. The base listens to one event of the item while the view is enabled and
 * rewrites the whole text each time it is raised; a subclass chooses the event and builds the text
 * from the item's current state.
 */
#include <algorithm>

#include "config/localization/Localizator.h"
#include "config/views/ViewBases.h"
#include "engine/platform/CompositeFormat.h"
#include "engine/scene/Component.h"
#include "services/bonus/BonusItems.h"

namespace ZeltDev::DailyBonusManager {

/// The base of views that keep the text of their object up to date with a bonus.
class BonusTextView : public AbstractTextView {
 public:
  void Describe(Fields& field) override { field("abstractBonus", abstractBonus); }

 protected:
  virtual Event<>& Changed() const = 0;
  virtual std::string Text() const = 0;

  Asset<AbstractBonusItem> abstractBonus;

 private:
  void OnEnable() override {
    // The subclasses dereference the bonus in Changed() and Text(), so a view without one must
    // stop here.
    if (!abstractBonus) return;
    ListenWhileEnabled(Changed(), [this] { Refresh(); });
    // Changes made while the view was disabled went unheard, so the text is brought up to date at
    // once.
    Refresh();
  }

  void Refresh() const { TextView->SetText(Text()); }
};

/// Shows the release date, in UTC.
class BonusReleaseDateView final : public BonusTextView {
 private:
  Event<>& Changed() const override { return abstractBonus->onChangeReleaseDate; }

  std::string Text() const override {
    const CalendarFields date = abstractBonus->ReleaseDate().Fields();
    return CompositeFormat("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}",
                           {date.month, date.day, date.year, date.hour, date.minute, date.second});
  }
};

/// Shows the countdown.
class BonusRemainTimeView final : public BonusTextView {
 public:
  void Describe(Fields& field) override {
    BonusTextView::Describe(field);
    field("timeFormat", timeFormat);
  }

 private:
  static constexpr const char* TIME_FORMAT = "{0:D2}d {1:D2}h {2:D2}m {3:D2}s";
  static constexpr TimeSpan ZERO_TIME{0};

  Event<>& Changed() const override { return abstractBonus->OnTimerCheck; }

  std::string Text() const override {
    using namespace std::chrono_literals;
    // The time left turns negative once the bonus can be claimed; the view then stays at zero.
    const TimeSpan left = std::max(abstractBonus->RemainingTime, ZERO_TIME);
    // Whole units, each without the larger ones: 93784 s give 1 day, 26 % 24 = 2 hours, 1563 % 60
    // = 3 minutes and 4 seconds.
    return CompositeFormat(::Localizator::Localize(timeFormat),
                           {left / 24h, left / 1h % 24, left / 1min % 60, left / 1s % 60});
  }

  /// Keys in square brackets are localized.
  std::string timeFormat = TIME_FORMAT;
};

REGISTER_TYPE(BonusReleaseDateView);
REGISTER_TYPE(BonusRemainTimeView);

}  // namespace ZeltDev::DailyBonusManager
