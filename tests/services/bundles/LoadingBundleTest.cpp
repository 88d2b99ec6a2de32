/*
 * Follows a bundle from its request to its removal: the template is loaded, a copy is spawned
 * under Place, the spinner is hidden and, a while later, the button is enabled. The fixture sets
 * up the scene without the template, so a test decides by writing it, before the first frame,
 * whether loading succeeds.
 */
#include "engine/core/Clock.h"
#include "services/bundles/LoadingBundle.h"
#include "support/SceneTest.h"

namespace {

class Bundles : public SceneTest {
 protected:
  Bundles() {
    LoadScene(R"(
- {name: Bundle, components: {LoadingBundle: {loadPrefab: heavy, spawnTransform: /Place}}}
- {name: Spinner, components: {BundleLoadingView: {loadingBundle: /Bundle}}}
- name: Place
  components: {BundleEnablerView: {loadingBundle: /Bundle, gameObjects: [/Button], status: true}}
- {name: Button, active: false})");
  }
};

TEST_F(Bundles, TheCopyArrivesIsAnnouncedAndGoesWithItsBundle) {
  assets.Write("templates/heavy.yaml", "name: Heavy");
  // Arrival and announcement must not depend on game time.
  Clock::SetScale(0);
  RunFrames();
  EXPECT_NE(Scenes::FindByPath("Place/Heavy"), nullptr);
  EXPECT_FALSE(ObjectAt("Spinner").IsActive());
  // The checks at 0.9 s and 1.1 s enclose a delay of one second before the button appears.
  RunSeconds(0.9);
  EXPECT_FALSE(ObjectAt("Button").IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(ObjectAt("Button").IsActive());

  ObjectAt("Bundle").Destroy();
  RunFrames();
  // The copy lives under Place, not under the bundle, so it has to be removed explicitly.
  EXPECT_EQ(Scenes::FindByPath("Place/Heavy"), nullptr);
}

TEST_F(Bundles, AMissingTemplateAnnouncesNothing) {
  RunSeconds(2);
  EXPECT_TRUE(ObjectAt("Spinner").IsActive());
  EXPECT_FALSE(ObjectAt("Button").IsActive());
  EXPECT_THAT(TakeLog(Log::Level::Exception), testing::ElementsAre(testing::HasSubstr("heavy")));
}

}  // namespace
