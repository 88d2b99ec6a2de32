/*
 * Plays a short test clip, first through the decoder alone and then through a player component in
 * a scene, and checks colours, size and errors. The decoder is moved forward to rising times and
 * its current frame is read after each move.
 */
#include "engine/render/TheoraDecoder.h"
#include "engine/render/Video.h"
#include "engine/scene/AssetFiles.h"
#include "support/SceneTest.h"

namespace render {
namespace {

/// A second long: red for the first half and blue for the second, with a white top left corner.
constexpr const char* kCard = "videos/test_card.ogv";

using VideoTest = SceneTest;

TEST_F(VideoTest, FramesComeAtTheirTimeAndTheRightWayUp) {
  const std::string file = AssetFiles::Read(kCard);
  TheoraDecoder decoder(file);
  ASSERT_TRUE(decoder.AdvanceTo(0));
  EXPECT_GT(decoder.Frame().At(4, 4).g, 230);
  // The picture is 54 high, so an upside-down frame would have its white corner here.
  EXPECT_LT(decoder.Frame().At(4, 50).g, 25);
  // The two times lie just either side of the colour change at 0.5.
  decoder.AdvanceTo(0.45);
  EXPECT_GT(decoder.Frame().At(60, 40).r, 230);
  decoder.AdvanceTo(0.55);
  EXPECT_GT(decoder.Frame().At(60, 40).b, 230);
  EXPECT_FALSE(decoder.HasEnded());
  decoder.AdvanceTo(1.05);
  EXPECT_TRUE(decoder.HasEnded());
}

TEST_F(VideoTest, APlayerFillsItsTexture) {
  LoadScene("- {name: Screen, components: {VideoPlayer: {clip: test_card}}}");
  auto& player = Get<VideoPlayer>("Screen");
  // Starts at 1 by 1, so the height of 54 below can only come from the clip.
  player.targetTexture = std::make_shared<Texture>(Picture(1, 1));
  RunSeconds(2.5);
  EXPECT_EQ(player.Clip()->width, 96);
  EXPECT_EQ(player.targetTexture->Height(), 54);
}

TEST_F(VideoTest, ADamagedClipIsAnErrorThatNamesIt) {
  for (const std::string& bytes : {std::string(), AssetFiles::Read(kCard).substr(0, 200)}) {
    assets.Write("videos/torn.ogv", bytes);
    EXPECT_THAT([] { VideoClip::Load("torn"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("torn.ogv")));
  }
}

}  // namespace
}  // namespace render
