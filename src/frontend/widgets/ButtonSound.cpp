#include "engine/ui/Selectable.h"
#include "services/audio/SoundPlayer.h"

/// Sounds the clicks on the button or toggle of its object. List it before that control, which may
/// switch the object off.
class ButtonSound final : public Component, public ui::ClickReceiver {
  void Describe(Fields& field) override {
    field("sound", sound);
    field.Operation<std::string>("Play", Play);
  }

  void OnPointerClick(const ui::PointerEvent& event) override {
    if (event.IsLeftButton() && GetComponent<ui::Selectable>().IsUsable()) Play(sound);
  }

  static void Play(const std::string& name) {
    if (SoundPlayer::Instance) SoundPlayer::Instance->Play(name);
  }

  std::string sound = "click";
};
REGISTER_TYPE(ButtonSound);
