/*
 * Holds the state of keys, touches and pointer, and a queue of changes to it. The Feed functions
 * only append closures to the queue; BeginFrame clears what belonged to the last frame, ages the
 * touches and then applies the closures in order, stopping at one that has to wait. The queries
 * read the result, which therefore does not change until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/input/Feed.h"

namespace input {
namespace {

constexpr float kAxisPerPixel = 0.1f;

using Keys = std::set<std::string, std::less<>>;

struct KeyEdges {
  Keys pressed;
  Keys released;
};

/// Something fed, and the finger that it concerns, if any.
struct Change {
  std::function<void()> apply;
  std::optional<int> finger;
};

std::deque<Change> waiting;

Keys held;
KeyEdges frameEdges;
// SetKey writes each edge to both sets. BeginFrame empties the frame's and the end of a physics
// step empties this one, so a frame without a step loses nothing for the steps.
KeyEdges stepEdges;
bool inPhysicsStep = false;
std::string typed;

std::vector<Touch> touches;
std::vector<Touch> sideButtons;
std::optional<Vec2> mouse;
Vec2 pointer{0};
Vec2 pointerDelta{0};
Vec2 wheel{0};
bool pointerLocked = false;

const KeyEdges& Edges() {
  return inPhysicsStep ? stepEdges : frameEdges;
}

void SetKey(const std::string& key, bool down) {
  // A repeated down finds the key already held and raises no second press.
  const bool changed = down ? held.insert(key).second : held.erase(key) > 0;
  if (!changed) return;
  for (KeyEdges* edges : {&frameEdges, &stepEdges}) {
    (down ? edges->pressed : edges->released).insert(key);
  }
}

std::vector<Touch>& ListOf(Button button) {
  return button == Button::Left ? touches : sideButtons;
}

Touch* Find(int finger, Button button) {
  for (Touch& touch : ListOf(button)) {
    if (touch.finger == finger && touch.button == button) return &touch;
  }
  return nullptr;
}

template <class Action>
void ForEachTouchOf(int finger, Action action) {
  for (Button button : {Button::Left, Button::Right, Button::Middle}) {
    if (Touch* touch = Find(finger, button)) action(*touch);
  }
}

bool LeadsPointer(int finger) {
  // Without a touch, a hovering mouse leads; otherwise the oldest touch does.
  return touches.empty() || touches.front().finger == finger;
}

void Down(Vec2 position, int finger, Button button) {
  if (Find(finger, button)) return;
  // The jump to a new finger's place is not added to pointerDelta. The test has to precede the
  // push, while the first finger still finds the list empty.
  if (LeadsPointer(finger)) pointer = position;
  if (finger == kMouse) mouse = position;
  ListOf(button).push_back({finger, button, Phase::Began, position});
}

void Move(Vec2 position, int finger) {
  // std::exchange yields the old place, so moves from 100 to 130 and on to 135 add up to 35 within
  // a frame.
  if (LeadsPointer(finger)) pointerDelta += position - std::exchange(pointer, position);
  if (finger == kMouse) mouse = position;
  ForEachTouchOf(finger, [&](Touch& touch) {
    if (position == touch.position) return;
    touch.delta += position - std::exchange(touch.position, position);
    // This does not overwrite Began, because MustWait holds a finger's moves back during the frame
    // in which it came.
    touch.phase = Phase::Moved;
  });
}

void Age(std::vector<Touch>& list) {
  std::erase_if(list, [](const Touch& touch) { return touch.phase == Phase::Ended; });
  for (Touch& touch : list) {
    touch.phase = Phase::Stationary;
    touch.delta = {0, 0};
  }
}

/// A finger that has come or gone in this frame stays so, or the game would miss it.
bool MustWait(const Change& change) {
  // A down and an up fed together take two frames: the first applies the down, and the up waits
  // until Age has turned Began into Stationary. Another down then waits for a third frame, when
  // Age has removed the ended touch.
  bool settling = false;
  if (!change.finger) return settling;
  ForEachTouchOf(*change.finger, [&](const Touch& touch) {
    settling |= touch.phase == Phase::Began || touch.phase == Phase::Ended;
  });
  return settling;
}

}  // namespace

bool KeyHeld(std::string_view key) {
  return held.contains(key);
}

bool KeyPressed(std::string_view key) {
  return Edges().pressed.contains(key);
}

bool KeyReleased(std::string_view key) {
  return Edges().released.contains(key);
}

const std::string& TypedText() {
  return typed;
}

const std::vector<Touch>& Touches() {
  return touches;
}

const std::vector<Touch>& SideButtons() {
  return sideButtons;
}

Vec2 PointerPosition() {
  return pointer;
}

std::optional<Vec2> MousePosition() {
  return mouse;
}

Vec2 Wheel() {
  return wheel;
}

float Axis(std::string_view name) {
  if (name == "Mouse X") return pointerDelta.x * kAxisPerPixel;
  if (name == "Jump") return KeyHeld("Left Shift") ? 1 : 0;
  throw std::invalid_argument("no input axis is named " + std::string(name));
}

bool PointerLocked() {
  return pointerLocked;
}

void SetPointerLocked(bool locked) {
  if (std::exchange(pointerLocked, locked) == locked) return;
  // Without SDL's video system only the flag changes.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void FeedKey(const std::string& key, bool down) {
  const SDL_Scancode code = SDL_GetScancodeFromName(key.c_str());
  if (code == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument("no key is named " + key);
  // SDL looks names up in any letter case, so the name is read back from the code: "space" is
  // stored as "Space", which the queries expect.
  waiting.push_back({[=] { SetKey(SDL_GetScancodeName(code), down); }, {}});
  // This bypasses the check for repeats in SetKey, so a held key that repeats goes on erasing.
  if (down && code == SDL_SCANCODE_BACKSPACE) FeedText("\b");
}

void FeedText(std::string text) {
  waiting.push_back({[text = std::move(text)] { typed += text; }, {}});
}

void FeedWheel(Vec2 notches) {
  waiting.push_back({[=] { wheel += notches; }, {}});
}

void FeedDown(Vec2 position, int finger, Button button) {
  waiting.push_back({[=] { Down(position, finger, button); }, finger});
}

void FeedMove(Vec2 position, int finger) {
  waiting.push_back({[=] { Move(position, finger); }, finger});
}

void FeedUp(int finger, Button button) {
  const auto end = [=] {
    if (Touch* touch = Find(finger, button)) touch->phase = Phase::Ended;
  };
  waiting.push_back({end, finger});
}

void FeedMouseLeft() {
  waiting.push_back({[] { mouse.reset(); }, {}});
}

void BeginFrame() {
  frameEdges = {};
  typed.clear();
  wheel = pointerDelta = {0, 0};
  Age(touches);
  Age(sideButtons);
  // Each change is tested only after the one before it has been applied, since that may be what
  // makes it wait. Whatever stands behind a waiting change waits as well, keys included, which
  // keeps the order of feeding.
  for (; !waiting.empty() && !MustWait(waiting.front()); waiting.pop_front()) {
    waiting.front().apply();
  }
}

PhysicsStepScope::PhysicsStepScope() {
  inPhysicsStep = true;
}

PhysicsStepScope::~PhysicsStepScope() {
  inPhysicsStep = false;
  // Clearing at the end, not at the start, leaves edges that arrive between two steps for the next
  // one.
  stepEdges = {};
}

}  // namespace input
