#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Keeps one handler subscribed to an event until it is ended, replaced or destroyed.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> active) : active(std::move(active)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    End();
    active = std::move(other.active);
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (active) *active = false;
    active.reset();
  }

  /// Leaves the handler subscribed for as long as the event exists.
  void Keep() { active.reset(); }

  explicit operator bool() const { return active != nullptr; }

 private:
  std::shared_ptr<bool> active;
};

/// Calls its handlers in the order in which they subscribed. While it is raised, a handler may
/// subscribe (and is first called the next time), unsubscribe, or destroy the event. An exception
/// out of a handler reaches whoever raised the event.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    auto next = std::make_shared<Slots>();
    if (slots) {
      for (const Slot& slot : *slots) {
        if (*slot.active) next->push_back(slot);
      }
    }
    auto active = std::make_shared<bool>(true);
    next->push_back({active, std::make_shared<Handler>(std::move(handler))});
    slots = std::move(next);
    return Subscription(std::move(active));
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const Slots> current = slots;
    if (!current) return;
    for (const Slot& slot : *current) {
      if (*slot.active) (*slot.handler)(args...);
    }
  }

 private:
  struct Slot {
    std::shared_ptr<bool> active;
    std::shared_ptr<Handler> handler;
  };
  using Slots = std::vector<Slot>;

  /// Replaced, never changed, so that Raise can go on with the list it began with.
  std::shared_ptr<const Slots> slots;
};
