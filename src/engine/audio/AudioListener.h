#pragma once

#include "engine/scene/Component.h"

namespace audio {

/// The ears, usually on the camera. Without one, every source sounds flat.
class AudioListener final : public Component {
 public:
  void Describe(Fields& field) override;

  /// The enabled listener that was enabled last, or null.
  static const AudioListener* Current();

  /// The factor on all sound, whichever listener there is.
  static float Volume();
  static void SetVolume(float volume);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace audio
