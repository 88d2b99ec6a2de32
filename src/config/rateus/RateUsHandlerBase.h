#pragma once

#include "engine/scene/Component.h"

namespace ZeltDev::RateUs::Example {

/// Asks for a review when its subclass finds the moment right: at most once per run, and no sooner
/// than six months after the last time.
class RateUsHandlerBase : public Component {
 public:
  void Describe(Fields& field) override;

  static bool IsRequested() { return isRequested; }

  static inline Event<> onRateUsRequest;
  /// While false, a request waits.
  static inline bool HasAppear = true;

 protected:
  void OnStart() override;
  void OnDestroy() override { pending.Stop(); }

  /// Sets up whatever will call Request.
  virtual void InitRateHandle() = 0;
  /// Runs on every live handler when one of them has asked.
  virtual void OnRequest();

  void Request();

 private:
  Routine RequestWhenAllowed() const;

  static inline bool isRequested = false;

  bool isDontDestroy = false;
  bool isNeedWaiting = false;
  /// The request, which goes on while the object is switched off.
  RoutineHandle pending;
};

}  // namespace ZeltDev::RateUs::Example
