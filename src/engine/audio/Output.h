#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FrameLoop.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace audio {

/// Where sound goes while this exists. Without an open output the sources keep the same time, but
/// nothing is decoded or mixed.
class Output final : public System {
 public:
  enum class Target {
    Speakers,  ///< the machine's sound device, when it has one
    Loopback,  ///< nowhere, until Render asks for the mix
  };

  explicit Output(Target target);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() override;

  static bool IsOpen();

  /// The next `seconds` of a loopback's mix, as left and right samples.
  std::vector<Vec2> Render(float seconds);

 private:
  ALCdevice_struct* device = nullptr;
  ALCcontext_struct* context = nullptr;
};

}  // namespace audio
