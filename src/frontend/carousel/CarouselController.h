#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Toggle.h"
#include "frontend/carousel/CarouselStrip.h"
#include "frontend/widgets/LateStarter.h"

/// The axis along which a swipe is measured. The panels always move along x.
enum class CarouselOrientations { Horizontal, Vertical };

/// Panels as large as the canvas, or of a given size with gaps.
enum class SizeTypes { Fullscreen, Custom };

/// A swipe carousel over its active children. The panel nearest the centre is the current page,
/// and the strip glides until that is centred. It runs on real time.
class CarouselController final : public LateStarter, public ui::DragReceiver {
 public:
  void Describe(Fields& field) override;

  void Initialization();
  bool IsInit() const { return isInit; }
  int PageCount() const { return static_cast<int>(pages.size()); }
  int CurrentPage() const { return currentElementId; }

  void MoveToElement(int index);
  void MoveToNextElement() { MoveToElement(Neighbour(1)); }
  void MoveToPreviousElement() { MoveToElement(Neighbour(-1)); }

  /// Stop and continue the auto-scroll clock.
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }

  void OnBeginDrag(const ui::PointerEvent& pointer) override;
  void OnDrag(const ui::PointerEvent& pointer) override;
  void OnEndDrag(const ui::PointerEvent& pointer) override;

  /// Raised with the index of the new current page.
  Event<int> OnChangeElement;
  Event<> OnInit;

 private:
  struct Page {
    Ref<ICarouselElement> element;
    Ref<ui::Toggle> toggle;
    Subscription switchedOff;
    Subscription toggleClicked;
  };

  void OnLateStart() override;
  void OnEnable() override;
  void OnDisable() override { motion.Stop(); }
  void OnDestroy() override { pages.clear(); }

  void Rebuild();
  void AddElement(SceneObject& child);
  void AddToogle(Page& page);
  void OnToggleClick(const Ref<ui::Toggle>& toggle);
  void LockRespawnIfAllFit();
  void OnElementSwitchOff(ICarouselElement& element);

  int IndexOf(const ICarouselElement* element) const;
  int Neighbour(int step) const;
  ICarouselElement& NextElement() const { return *pages.at(Neighbour(1)).element; }
  ICarouselElement& PreviousElement() const { return *pages.at(Neighbour(-1)).element; }
  void SetCurrentElement(ICarouselElement& element);
  void CheckCurrentElement();

  /// Replaces the one routine that moves the strip.
  void SetMotion(Routine routine);
  Routine TweenToElement(Ref<ICarouselElement> target);
  Routine AutoScroll();

  /// The share of the way to the centre that is covered per second.
  float TweenSpeed = 1;
  CarouselOrientations Orientation = CarouselOrientations::Horizontal;
  SizeTypes ElementsSize = SizeTypes::Fullscreen;
  /// A custom panel's size and the gap between two, in canvas units.
  Vec2 Size{0};
  float Offset = 0;
  bool HasToggles = false;
  Ref<ui::ToggleGroup> TogglesContainer;
  Asset<Template> TogglePrefab;
  bool IsAutoScroll = false;
  /// In seconds.
  float AutoScrollTime = 2;
  bool IsInitOnStart = true;
  /// The pointer travel that turns a drag into a page step, in pixels.
  float DragDelta = 300;

  CarouselStrip strip;
  std::vector<Page> pages;
  Ref<ICarouselElement> currentElement;
  int currentElementId = 0;
  /// The visible area, in canvas units.
  Vec2 screenSize{0};
  /// How many custom panels fit into it.
  int minCountElements = 0;

  // The drag in progress, in pixels.
  Vec2 dragPosition{0};
  Vec2 startDragMousePosition{0};
  Ref<ICarouselElement> startDragCurrentElement;

  RoutineHandle motion;
  bool isInit = false;
  bool isPaused = false;
};
