/*
 * Connects notices to the shared show and hide events, and closes the no-connection window after a
 * moment.
 */
#include "config/notices/Notification.h"

void GameDev::Notifications::Notification::OnCreate() {
  Listen(ShowNotification, [this](NotificationType raised) {
    if (raised == type()) Show();
  });
  Listen(HideNotification, [this](NotificationType raised) {
    if (raised == type()) Hide();
  });
}

namespace GameDev::BridgeStore {

REGISTER_TYPE(AlertView);

void AlertView::Describe(Fields& field) {
  field("timeClose", timeClose);
  field("WindowNoConnection", WindowNoConnection);
}

void AlertView::Show() {
  // Ends an earlier countdown: with 2 seconds, a window shown at 0 and again at 1.5 closes at 3.5.
  StopRoutines();
  Start(ShowForAMoment());
}

void AlertView::OnCreate() {
  // Only the lasting instance listens, so a second one does not react.
  if (BecomeLastingInstance(instance)) Notification::OnCreate();
}

Routine AlertView::ShowForAMoment() {
  WindowNoConnection->SetActive(true);
  co_await Wait::RealSeconds(timeClose);
  Hide();
}

}  // namespace GameDev::BridgeStore
