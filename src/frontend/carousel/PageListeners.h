#pragma once

#include "frontend/carousel/CarouselController.h"

/// The base of everything that follows a carousel's current page from its own first frame on.
class PageListener : public Component {
 public:
  void Describe(Fields& field) override { field("carousel", carousel); }

 protected:
  void OnStart() override;
  virtual void ChangeElement(int page) = 0;

  Ref<CarouselController> carousel;
};
