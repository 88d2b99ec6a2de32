#pragma once

#include "engine/scene/Component.h"

namespace GameDev::Notifications {

enum class NotificationType { NoInternet, Load };

/// A pop-up notice that any code can show or hide by its type.
class Notification : public Component {
 public:
  static inline Event<NotificationType> ShowNotification;
  static inline Event<NotificationType> HideNotification;

  virtual NotificationType type() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  void OnCreate() override;
};

}  // namespace GameDev::Notifications

namespace GameDev::BridgeStore {

/// Says for a moment that there is no connection. The first one serves the whole run.
class AlertView final : public Notifications::Notification {
 public:
  static void callAlertView() {
    ShowNotification.Raise(Notifications::NotificationType::NoInternet);
  }

  void Describe(Fields& field) override;

  Notifications::NotificationType type() const override {
    return Notifications::NotificationType::NoInternet;
  }
  void Show() override;
  void Hide() override { WindowNoConnection->SetActive(false); }

 private:
  void OnCreate() override;
  Routine ShowForAMoment();

  static inline Ref<AlertView> instance;

  /// Seconds of real time.
  float timeClose = 2;
  Ref<SceneObject> WindowNoConnection;
};

}  // namespace GameDev::BridgeStore
