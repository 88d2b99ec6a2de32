// The components that connect screens to the kit's ads module.

#include "engine/audio/AudioListener.h"
#include "engine/scene/BoundEvent.h"
#include "kit/ads/Manager.h"

using WibManager::Manager;

namespace GameDev::InterstitialManager {

enum class BottomBannerWhileEnabled { Show, Hide };

/// Shows or hides the bottom banner while it is enabled, and then puts back the state it found.
class BottomBannerManager : public Component {
 public:
  void Describe(Fields& field) override {
    field("bottomBannerWhileEnabled", bottomBannerWhileEnabled);
    field("bottomBannerKey", bottomBannerKey);
    field.State("previousActivity", previousActivity);
  }

 protected:
  virtual void BannerVisible() {
    if (currentActivity) {
      Manager::ShowStandardBanner(bottomBannerKey, "");
    } else {
      Manager::DismissStandardBanner();
    }
  }

 private:
  void OnEnable() override {
    SetActivity(bottomBannerWhileEnabled == BottomBannerWhileEnabled::Show);
  }
  void OnDisable() override { SetActivity(previousActivity); }

  void SetActivity(bool activity) {
    previousActivity = std::exchange(currentActivity, activity);
    BannerVisible();
  }

  /// Whether the game wants the banner.
  static inline bool currentActivity = true;

  BottomBannerWhileEnabled bottomBannerWhileEnabled = BottomBannerWhileEnabled::Hide;
  std::string bottomBannerKey = "present_standard_banner";
  bool previousActivity = true;
};
REGISTER_TYPE(BottomBannerManager);

}  // namespace GameDev::InterstitialManager

/// Lets an event switch ads off and on.
class Ad final : public Component {
 public:
  void Describe(Fields& field) override { field.Operation<bool>("IsDisabled", SetIsDisabled); }

  static void SetIsDisabled(bool isDisabled) {
    if (!isDisabled) Manager::ShowStandardBanner(BANNER_KEY, "");
    Manager::SetAdStatus(isDisabled ? BANNER_CLOSE_KEY : BANNER_OPEN_KEY);
  }

 private:
  static constexpr const char* BANNER_KEY = "present_standart_banner";
  static constexpr const char* BANNER_CLOSE_KEY = "nothing";
  static constexpr const char* BANNER_OPEN_KEY = "all";
};
REGISTER_TYPE(Ad);

/// Silences the game while full-screen ad content is shown.
class AudioPauser final : public Component {
 public:
  void Describe(Fields& field) override {
    field.State("audioVolume", audioVolume);
    field.State("isPaused", isPaused);
  }

 private:
  void OnStart() override {
    Listen(Manager::FullscreenContentWillAppear, [this](const std::string&) { Pause(); });
    Listen(Manager::FullscreenContentDidDisappear, [this](const std::string&) { Resume(); });
  }

  void Pause() {
    if (!std::exchange(isPaused, true)) audioVolume = audio::AudioListener::Volume();
    audio::AudioListener::SetVolume(0);
  }

  void Resume() {
    isPaused = false;
    audio::AudioListener::SetVolume(audioVolume);
  }

  /// The volume to return to.
  float audioVolume = 1;
  bool isPaused = false;
};
REGISTER_TYPE(AudioPauser);

namespace GameDev::Extensions {

/// Acts when the banner's close cross is clicked.
class AbstractBottomCrossHandler : public Component {
 protected:
  virtual void CrossButtonClicked() = 0;

  void OnStart() override {
    Listen(Manager::StandardBannerCloseButtonClicked, [this] { CrossButtonClicked(); });
  }
};

}  // namespace GameDev::Extensions

class CustomBottomCrossHandler final : public GameDev::Extensions::AbstractBottomCrossHandler {
 public:
  void Describe(Fields& field) override { field("CustomEvent", CustomEvent); }

 private:
  void CrossButtonClicked() override { CustomEvent.Raise(); }

  BoundEvent<> CustomEvent;
};
REGISTER_TYPE(CustomBottomCrossHandler);
