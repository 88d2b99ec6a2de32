/*
 * Picks one of three clips at the start and sets up its display. The clip goes to the player, the
 * player draws into a texture of the clip's size, and the image shows that same texture. The
 * choice is made once, so a later change of the screen does not swap the clip.
 */
#include "engine/render/Video.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "services/ui/DeviceType.h"

namespace ZeltDev::UIUtilities {

/// Gives its object's VideoPlayer the clip for the class of the screen, and shows it in an image of
/// the clip's shape.
class SelectVideoByDevice final : public Component {
 public:
  void Describe(Fields& field) override {
    field("iPadVideoClip", iPadVideoClip);
    field("iPhonevideoClip", iPhonevideoClip);
    field("iPhoneXvideoClip", iPhoneXvideoClip);
    field("aspectRatioFitter", aspectRatioFitter);
    field("videoRawImage", videoRawImage);
  }

 private:
  void OnStart() override {
    const Asset<render::VideoClip>& clip = ClipForDevice();
    auto& videoPlayer = GetComponent<render::VideoPlayer>();
    videoPlayer.SetClip(clip);
    // The player and the image must share this texture, or the image would not show what is
    // played.
    videoPlayer.targetTexture =
        std::make_shared<render::Texture>(render::Picture(clip->width, clip->height));
    videoRawImage->texture = videoPlayer.targetTexture;
    // The casts keep the fraction: 1080 by 1920 gives 0.5625, where whole-number division would
    // give 0.
    aspectRatioFitter->aspectRatio =
        static_cast<float>(clip->width) / static_cast<float>(clip->height);
  }

  const Asset<render::VideoClip>& ClipForDevice() const {
    const DeviceType::Device device = DeviceType::GetDeviceType();
    if (device == DeviceType::Device::IphoneX) return iPhoneXvideoClip;
    // A screen of the class Other gets the iPhone clip too.
    return device == DeviceType::Device::Ipad ? iPadVideoClip : iPhonevideoClip;
  }

  Asset<render::VideoClip> iPadVideoClip;
  Asset<render::VideoClip> iPhonevideoClip;
  Asset<render::VideoClip> iPhoneXvideoClip;
  Ref<ui::AspectFitter> aspectRatioFitter;
  Ref<ui::RawImage> videoRawImage;
};

REGISTER_TYPE(SelectVideoByDevice);

}  // namespace ZeltDev::UIUtilities
