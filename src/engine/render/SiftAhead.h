#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/render/DrawList.h"

namespace render {

/// Picks out the triangles of a frame's solid items that can show, on a thread of its own that
/// keeps ahead of the one that draws them: on a software rasterizer, the drawing thread is what
/// limits a frame. Running out of memory on that thread ends the game.
class SiftAhead {
 public:
  SiftAhead();

  /// Starts on `items`, which must stay as they are until `Finish`.
  void Start(std::span<const DrawItem> items, const View& view);
  /// The indices to draw of an item, once it has been sifted. They last until the next `Start`.
  std::span<const unsigned> Await(std::size_t item);
  /// Returns once every item has been sifted, and lets go of them.
  void Finish();

 private:
  void WaitFor(std::size_t count);
  void Work(const std::stop_token& stop);

  std::span<const DrawItem> items;
  Mat4 worldToClip{1};
  Vec2 grid{0};
  /// The visible indices of all items one after another, and where each item's lie.
  std::vector<unsigned> kept;
  std::vector<std::span<const unsigned>> visible;
  /// How many items, in order, have been sifted.
  std::atomic<std::size_t> sifted = 0;
  std::mutex mutex;
  std::condition_variable_any started;
  std::uint64_t round = 0;
  /// Last, so that it stops before the rest goes.
  std::jthread thread;
};

}  // namespace render
