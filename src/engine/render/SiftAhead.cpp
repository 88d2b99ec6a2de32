/*
 * Sifts triangles on a worker thread while the drawing thread consumes the results in item order.
 * Start publishes a round under the mutex and wakes Work, which fills `visible` item by item and
 * raises `sifted` after each. Await blocks until its item is counted, and Finish until all are.
 */
#include "engine/render/SiftAhead.h"

#include <algorithm>

#include "engine/render/TriangleSieve.h"
#include "engine/render/Window.h"

namespace render {
namespace {

using Stage = DrawItem::Stage;

std::span<const unsigned> VisibleIndices(TriangleSieve& sieve, const DrawItem& item,
                                         const Mat4& worldToClip, const Vec2& grid) {
  // Mirroring reverses the winding, so the other direction then counts as the front. A
  // double-sided surface keeps both.
  const bool mirrored = IsMirrored(item);
  const bool both = item.surface->doubleSided;
  const TriangleSieve::Fronts fronts{.clockwise = both || !mirrored,
                                     .counterClockwise = both || mirrored};
  if (!item.jointRows.empty()) {
    return sieve.Sift(*item.geometry, item.jointRows, worldToClip, grid, fronts);
  }
  return sieve.Sift(*item.geometry, worldToClip * item.transform, grid, fronts);
}

}  // namespace

SiftAhead::SiftAhead() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

void SiftAhead::Start(std::span<const DrawItem> newItems, const View& view) {
  // The last round must be over before the arrays it writes to are resized.
  Finish();
  // No two samples of a pixel share a column or a row.
  const int samples = Window::Msaa() > 0 ? std::max(Window::Msaa(), 4) : 1;
  // Room for all, so that what the other thread has written stays where it is.
  std::size_t room = 0;
  for (const DrawItem& item : newItems) {
    if (item.stage == Stage::Solid) room += item.geometry->Indices().size();
  }
  {
    const std::scoped_lock lock(mutex);
    if (kept.size() < room) kept.resize(room);
    visible.resize(newItems.size());
    items = newItems;
    worldToClip = view.worldToClip;
    // With Msaa at 2, `samples` is 4, so a 1280 by 720 window gives a grid of 5120 by 2880.
    grid = Window::Size() * samples;
    sifted = 0;
    ++round;
  }
  started.notify_one();
}

std::span<const unsigned> SiftAhead::Await(std::size_t item) {
  WaitFor(item + 1);
  return visible[item];
}

void SiftAhead::Finish() {
  // Before the first Start there are no items, so this does not block.
  WaitFor(items.size());
  const std::scoped_lock lock(mutex);
  items = {};
}

void SiftAhead::WaitFor(std::size_t count) {
  // A wake-up means only that the count changed. Waiting for 3 with 1 done, the loop wakes at 2
  // and waits again.
  for (std::size_t done = sifted; done < count; done = sifted) sifted.wait(done);
}

void SiftAhead::Work(const std::stop_token& stop) {
  TriangleSieve sieve;
  std::uint64_t done = 0;
  while (true) {
    std::span<const DrawItem> due;
    Mat4 toClip;
    Vec2 samples;
    {
      std::unique_lock lock(mutex);
      // Comparing rounds means a Start that comes before this wait is not missed. The wait gives
      // false only when a stop is asked for and no new round is due.
      if (!started.wait(lock, stop, [&] { return round != done; })) return;
      done = round;
      due = items;
      toClip = worldToClip;
      samples = grid;
    }
    // Once the last is counted, the next round may begin: nothing shared is touched after it.
    unsigned* next = kept.data();
    for (std::size_t item = 0; item < due.size(); ++item) {
      if (due[item].stage == Stage::Solid) {
        const std::span<const unsigned> indices = VisibleIndices(sieve, due[item], toClip, samples);
        visible[item] = {next, indices.size()};
        next = std::ranges::copy(indices, next).out;
      } else {
        // Other stages draw all their indices straight from the geometry, which is why Start
        // reserves no room for them.
        visible[item] = due[item].geometry->Indices();
      }
      // Raised only after `visible[item]` is written, so whoever sees the count can read the span.
      sifted = item + 1;
      sifted.notify_one();
    }
  }
}

}  // namespace render
