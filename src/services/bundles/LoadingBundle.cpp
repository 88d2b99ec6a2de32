/*
 * Makes a copy of a template shortly after its own creation and tells the views through one event.
 * LoadingBundle owns the copy and destroys it with itself; one view hides its object on the event,
 * the other switches a list of objects after a delay.
 */
#include "services/bundles/LoadingBundle.h"

#include "engine/scene/Application.h"
#include "engine/scene/ObjectLists.h"
#include "engine/scene/Template.h"

REGISTER_TYPE(LoadingBundle);
REGISTER_TYPE(BundleLoadingView);
REGISTER_TYPE(BundleEnablerView);

void LoadingBundle::Describe(Fields& field) {
  field("loadPrefab", loadPrefab);
  field("spawnTransform", spawnTransform);
  field.State("addressablePrefab", addressablePrefab);
}

void LoadingBundle::OnCreate() {
  // The bundle may be destroyed before the call comes, hence the reference and its test. The wait
  // also gives views created after the bundle time to start listening.
  Application::CallAfter(0, [self = Ref<LoadingBundle>(this)] {
    if (self) self->Complete();
  });
}

void LoadingBundle::Complete() {
  addressablePrefab = &Asset<Template>::Load(loadPrefab)->Instantiate(spawnTransform.Get());
  onLoadComplete.Raise();
}

void LoadingBundle::OnDestroy() {
  if (addressablePrefab) addressablePrefab->Destroy();
}

void BundleLoadingView::OnCreate() {
  Listen(loadingBundle->onLoadComplete, [this] { Object().SetActive(false); });
}

void BundleEnablerView::Describe(Fields& field) {
  field("gameObjects", gameObjects);
  field("status", status);
  field("loadingBundle", loadingBundle);
}

void BundleEnablerView::OnCreate() {
  Listen(loadingBundle->onLoadComplete, [this] { Start(SwitchAfterDelay()); });
}

Routine BundleEnablerView::SwitchAfterDelay() {
  co_await Wait::RealSeconds(delayAfterLoad);
  SetAllActive(gameObjects, status);
}
