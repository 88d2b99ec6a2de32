/*
 * Checks the page carousel: where pages stand, how swipes, calls, dots and a timer change the
 * current page, and how listeners follow. Make builds a scene with the wanted number of pages,
 * after which tests move the carousel, let time run for the glide and compare positions relative
 * to the centre. Pages are looked up by name, while CurrentPage is an index among the pages that
 * remain, so the two differ once a page is gone.
 */
#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "frontend/carousel/CarouselController.h"
#include "support/WidgetTest.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

class CarouselTest : public WidgetTest {
 protected:
  /// Pages named "0", "1", … in a carousel 500 wide, initialised.
  void Make(int pageCount, const std::string& settings, const std::string& beside = "") {
    std::string pages;
    for (int i = 0; i < pageCount; ++i) {
      pages +=
          fmt::format("{{name: '{}', components: {{Rect: ~, Image: ~, CarouselElement: ~}}}},", i);
    }
    // The settings and page entries are arguments, so their braces are not read as format fields.
    // The text in beside follows Dots under the canvas's children and must be indented to match.
    LoadScene(fmt::format(R"(
- name: Canvas
  components: {{Canvas: ~}}
  children:
    - name: Pages
      components:
        Rect: {{size: [500, 300]}}
        CarouselController: {{TweenSpeed: 10, {}}}
      children: [{}]
    - name: Dots
      components: {{Rect: {{anchor: StretchBottom, size: [0, 40]}}, HorizontalLayout: ~, ToggleGroup: ~}}
{})",
                          settings, pages, beside));
    RunFrames();
  }

  static CarouselController& Carousel() { return Get<CarouselController>("//Pages"); }
  static CarouselElement& Page(int i) { return Get<CarouselElement>(fmt::format("//Pages/{}", i)); }

  static void ExpectPositions(const std::vector<int>& pages, const std::vector<float>& expected) {
    std::vector<float> positions;
    for (const int page : pages) positions.push_back(Page(page).Position().x);
    EXPECT_THAT(positions, Pointwise(FloatNear(0.05f), expected));
  }

  void SwipeAndSettle(Vec2 distance) {
    Swipe("//Pages", distance);
    RunSeconds(1.5);
  }

  // Pages 200 wide with a gap of 20 stand 220 apart.
  const std::string custom = "ElementsSize: Custom, Size: [200, 300], Offset: 20";
};

TEST_F(CarouselTest, FirstPageStartsInTheMiddleOfTheStrip) {
  Make(5, "ElementsSize: Fullscreen");
  // The step is the screen's width of 1280, not the carousel's 500. Pages 3 and 4 are placed on
  // the left, so the strip goes on in both directions.
  ExpectPositions({3, 4, 0, 1, 2}, {-2560, -1280, 0, 1280, 2560});
}

TEST_F(CarouselTest, SwipeStepsAtMostOncePastTheCentredPage) {
  Make(5, "ElementsSize: Fullscreen");
  // Each swipe starts from the page where the one before ended. 250 is too short and 320 is
  // enough; the second 320 wraps from 0 to 4. At 700, over half of 1280, the next page is already
  // nearest the centre, and the swipe still moves by one.
  const std::pair<float, int> swipes[] = {{-250, 0}, {-320, 1}, {320, 0}, {320, 4}, {-700, 0}};
  for (const auto& [distance, page] : swipes) {
    SwipeAndSettle({distance, 0});
    EXPECT_EQ(Carousel().CurrentPage(), page) << distance;
    ExpectPositions({page}, {0});
  }
}

TEST_F(CarouselTest, VerticalOrientationMeasuresTheSwipeAlongY) {
  Make(3, "Orientation: Vertical, DragDelta: 100");
  SwipeAndSettle({-200, 0});
  EXPECT_EQ(Carousel().CurrentPage(), 0);
  SwipeAndSettle({0, -200});
  EXPECT_EQ(Carousel().CurrentPage(), 1);
}

TEST_F(CarouselTest, WrapsForEverWhileTimeStandsStill) {
  Make(5, custom);
  Clock::SetScale(0);
  // Seven steps over five pages pass the end once: step 7 shows page 2, with 1 on its left and 3
  // on its right.
  for (int step = 1; step <= 7; ++step) {
    Carousel().MoveToNextElement();
    RunSeconds(1.2);
    ExpectPositions({(step + 4) % 5, step % 5, (step + 1) % 5}, {-220, 0, 220});
  }
}

TEST_F(CarouselTest, PagesThatAllFitDoNotWrap) {
  Make(2, custom);
  // Two pages and their gap take 420 of 500. The index still wraps from 0 to 1, but page 0 stays
  // on the left instead of moving round to the right.
  Carousel().MoveToPreviousElement();
  RunSeconds(1.5);
  ExpectPositions({0, 1}, {-220, 0});
}

TEST_F(CarouselTest, DotsShowAndSelectThePage) {
  Make(4, custom + ", HasToggles: true, TogglesContainer: ../Dots, TogglePrefab: ui/page_dot");
  RunFrames();
  Tap("//Dot2");
  EXPECT_EQ(Carousel().CurrentPage(), 2);

  Carousel().MoveToNextElement();
  // The dots must have switched already, as no frame is run after the move.
  EXPECT_FALSE(Get<ui::Toggle>("//Dot2").IsOn());
  EXPECT_TRUE(Get<ui::Toggle>("//Dot3").IsOn());

  Page(1).Hide();
  RunFrames(2);
  // The dot of page "2" keeps its name, but with page "1" hidden that page is now at index 1.
  Tap("//Dot2");
  EXPECT_EQ(Carousel().CurrentPage(), 1);
  EXPECT_EQ(ObjectAt("//Dots").Children().size(), 3);
}

TEST_F(CarouselTest, AutoScrollWaitsAfterEachGlideAndCanBePaused) {
  Make(3, custom + ", IsAutoScroll: true, AutoScrollTime: 2");
  RunSeconds(1.9);
  EXPECT_EQ(Carousel().CurrentPage(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(Carousel().CurrentPage(), 1);

  Carousel().Pause();
  // Three times the scroll interval, so a timer that ran on would have turned the page.
  RunSeconds(6);
  EXPECT_EQ(Carousel().CurrentPage(), 1);
  Carousel().Resume();
  RunSeconds(2.1);
  EXPECT_EQ(Carousel().CurrentPage(), 2);
}

TEST_F(CarouselTest, RemovedPagesLeaveNoGap) {
  Make(5, custom);
  // Hiding closes the gap at once, without a frame; destroying a page, further down, takes effect
  // after one.
  Page(1).Hide();
  ExpectPositions({3, 4, 0, 2}, {-440, -220, 0, 220});

  Page(4).Object().Destroy();
  RunFrames();
  ExpectPositions({3, 0, 2}, {-220, 0, 220});

  Page(0).Hide();
  ExpectPositions({3, 2}, {0, 220});
  // Page "3", the left neighbour, has taken the centre. It is second of the remaining "2" and "3",
  // hence index 1.
  EXPECT_EQ(Carousel().CurrentPage(), 1);

  Page(3).Hide();
  ExpectPositions({2}, {0});
  Page(2).Hide();
  EXPECT_FALSE(ObjectAt("//Pages").IsActive());
}

TEST_F(CarouselTest, AnInterruptedGlideIsFinishedWhenItIsBack) {
  Make(5, custom);
  Carousel().MoveToElement(2);
  // No frame has run since the move, so the whole glide is still to come when the carousel
  // returns.
  ObjectAt("//Pages").SetActive(false);
  RunFrames();
  ObjectAt("//Pages").SetActive(true);
  RunSeconds(1.5);
  ExpectPositions({2}, {0});
}

TEST_F(CarouselTest, ListenersFollowThePageFromTheFirstOn) {
  Make(2, custom, R"(
    - name: Listeners
      components:
        ClothesView: {carousel: //Pages, itemObject: ./*}
        CaruselScaler: {carousel: //Pages, elements: //Pages/*, disactiveColor: "#808080", disableScale: 0.5}
        DressingSpritesView:
          carousel: //Pages
          person: [{skins: [{Img: Hat, Spr: icons/coin}]}, {skins: [{Img: Hat, Spr: icons/star}]}]
      children: [{name: Hat, components: {Image: ~}}, {name: Cap}])");
  // The first round runs before any move, so the listeners must have been told of the starting
  // page.
  for (const int page : {0, 1}) {
    EXPECT_EQ(ObjectAt("//Hat").IsActive(), page == 0);
    EXPECT_EQ(ObjectAt("//Cap").IsActive(), page == 1);
    EXPECT_EQ(Get<ui::Image>("//Hat").GetSprite().Name(), page == 0 ? "icons/coin" : "icons/star");
    EXPECT_EQ(Page(page).GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(Page(1 - page).GetTransform().LocalScale(), Vec3(0.5, 0.5, 1));
    Carousel().MoveToNextElement();
  }
}

}  // namespace
