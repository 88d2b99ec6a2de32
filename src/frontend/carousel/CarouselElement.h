#pragma once

#include "engine/scene/Component.h"

/// A panel of a carousel. Its position and size are in canvas units.
class ICarouselElement {
 public:
  virtual ~ICarouselElement() = default;

  virtual Vec2 Position() const = 0;
  virtual Vec2 Size() const = 0;
  virtual void Translate(Vec2 offset) = 0;

  /// Raised when the panel leaves the carousel.
  Event<ICarouselElement&> OnSwitchOff;
};

/// A panel that wants to know when it becomes the current page.
class IActivatable {
 public:
  virtual ~IActivatable() = default;
  virtual void Activate() = 0;
};

/// A panel that wants to know when it stops being the current page.
class IDeactivatable {
 public:
  virtual ~IDeactivatable() = default;
  virtual void Deactivate() = 0;
};

/// The plain panel: the rectangle of its object.
class CarouselElement : public Component,
                        public ICarouselElement,
                        public IActivatable,
                        public IDeactivatable {
 public:
  void Describe(Fields& field) override;

  Vec2 Position() const override;
  Vec2 Size() const override;
  void Translate(Vec2 offset) override;
  void Activate() override {}
  void Deactivate() override {}

  void Hide();

 private:
  void OnDestroy() override { OnSwitchOff.Raise(*this); }
};
