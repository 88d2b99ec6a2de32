#include <fmt/core.h>

#include <cmath>

#include "engine/platform/Settings.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/audio/UserSettings.h"

/// Makes the slider of its object the music or the sound volume, with an optional mute button and
/// percentage.
class AudioSliderController final : public Component {
 public:
  enum class AudioTypes { Music, Sound };

  void Describe(Fields& field) override {
    field("type", type);
    field("audioButton", audioButton);
    field("valueText", valueText);
    field.State("savedVolume", savedVolume);
  }

 private:
  static constexpr float kAudibleVolume = 0.01f;

  void OnCreate() override {
    slider = &GetComponent<ui::Slider>();
    savedVolume = Settings::GetFloat(SavedVolumeKey(), 0);
  }

  void OnStart() override {
    if (audioButton) Listen(audioButton->onClick, [this] { OnButtonClick(); });
    Listen(slider->onValueChanged, [this](float value) { OnValueChanged(value); });
    slider->SetValue(Settings::GetFloat(VolumeKey(), 1));
    if (valueText) ChangeTextValue();
  }

  void OnValueChanged(float value) {
    Settings::SetFloat(VolumeKey(), value);
    Settings::Save();
    if (type == AudioTypes::Sound) {
      UserSettings::SetSoundVolume(value);
    } else {
      UserSettings::SetMusicVolume(value);
    }
    if (audioButton) CheckButtonState(value);
    if (valueText) ChangeTextValue();
  }

  void OnButtonClick() {
    if (slider->Value() <= kAudibleVolume) return slider->SetValue(savedVolume);
    savedVolume = slider->Value();
    Settings::SetFloat(SavedVolumeKey(), savedVolume);
    slider->SetValue(0);
  }

  void CheckButtonState(float volume) {
    const float alpha = volume < kAudibleVolume ? 0.5f : 1;
    audioButton->GetComponent<ui::Image>().SetColor({1, 1, 1, alpha});
  }

  void ChangeTextValue() {
    valueText->SetText(fmt::format("{}%", std::lrint(slider->Value() * 100)));
  }

  std::string VolumeKey() const { return EnumName(type) + "Volume"; }
  std::string SavedVolumeKey() const { return "Saved " + EnumName(type) + " Volume"; }

  AudioTypes type = AudioTypes::Music;
  Ref<ui::Button> audioButton;
  Ref<ui::Text> valueText;
  Ref<ui::Slider> slider;
  /// The volume before muting.
  float savedVolume = 0;
};

REGISTER_TYPE(AudioSliderController);
