#include "race/riders/ButtonReload.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

Routine ReloadButton(Ref<ui::Image> fill, float step) {
  fill->GetComponent<ui::Button>().SetInteractable(false);
  fill->SetFillAmount(0);
  // Half a step short of 1 counts as full: the steps do not add up exactly.
  while (fill->FillAmount() < 1 - step / 2) {
    co_await Wait::Seconds(0.1f);
    fill->SetFillAmount(fill->FillAmount() + step);
  }
  fill->GetComponent<ui::Button>().SetInteractable(true);
}
