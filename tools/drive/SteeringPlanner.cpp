/*
 * Chooses steering keys by a beam search over a simple model of how the board moves. Search holds
 * each key for an interval at a time, moves the board with Predict, sums the squared misses of the
 * lane and returns the first key and widest offset of the cheapest sequence. IsTooFast separately
 * compares the speed with the bend ahead. Nothing is kept between calls, but the Course is held by
 * reference and must outlive the planner.
 */
#include "SteeringPlanner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace {

constexpr int kChoicesAhead = 10;
constexpr size_t kPlansKept = 16;
/// A board is judged by where its heading leads this many metres on. Any less, and a slow board
/// swerves from rail to rail.
constexpr float kForesight = 13;
// Metres.
constexpr float kBrakingDistance = 5;
constexpr float kBendLength = 40;

}  // namespace

SteeringPlanner::Board SteeringPlanner::Predict(Board board, Key key, float seconds) const {
  const float goal = 0.5f * static_cast<float>(key);
  // The share of the gap to the goal that is left after one physics step. With no key held, two
  // steps leave 0.9 * 0.9 = 0.81 of it.
  const float keptPerStep = key == Key::None ? 0.9f : 0.99f;
  const float before = board.steering;
  board.steering = Lerp(goal, before, std::pow(keptPerStep, seconds / Clock::kPhysicsStep));

  const float metres = board.speed * seconds;
  const float roadTurn =
      course.Heading(board.place.station + metres) - course.Heading(board.place.station);
  const float asked = (before + board.steering) / 2 * handling.fullLock;
  // Following a curvature k at speed v takes a sideways acceleration of v²k, so this is the
  // sharpest curvature possible at this speed. The floor of 1 avoids a division by zero at a
  // standstill.
  const float limit = handling.sharpestTurn / std::max(board.speed * board.speed, 1.f);
  // tanh passes small requests almost unchanged and levels off at the limit. The road's own turn
  // is subtracted because the angle is relative to the road.
  const float turn = limit * std::tanh(asked / limit) * metres - roadTurn;
  // Half the turn gives the average direction over the interval.
  board.place.offset += std::sin(board.angle + turn / 2) * metres;
  board.place.station += std::cos(board.angle + turn / 2) * metres;
  board.angle += turn;
  return board;
}

bool SteeringPlanner::IsTooFast(const Board& board) const {
  const float entry = board.place.station + kBrakingDistance;
  const float bend = std::abs(course.Curvature(entry, entry + kBendLength));
  return board.speed * board.speed * bend > handling.sharpestTurn;
}

SteeringPlanner::Plan SteeringPlanner::Search(const Board& board, float lane,
                                              float interval) const {
  struct Attempt {
    Plan plan;
    Board board;
    float cost = 0;
  };

  std::vector<Attempt> attempts{{.board = board}};
  for (int choice = 0; choice < kChoicesAhead; ++choice) {
    // The earlier attempts are moved into a temporary that lasts for the whole loop, so growing
    // the new vector cannot invalidate the one being read.
    for (const Attempt& earlier : std::exchange(attempts, {})) {
      for (Key key : {Key::None, Key::Left, Key::Right}) {
        Attempt& next = attempts.emplace_back(earlier);
        next.board = Predict(earlier.board, key, interval);
        const float offset = next.board.place.offset;
        const float miss = offset + std::sin(next.board.angle) * kForesight - lane;
        next.cost += miss * miss;
        next.plan.widestOffset = std::max(next.plan.widestOffset, std::abs(offset));
        if (choice == 0) next.plan.firstKey = key;
      }
    }
    // Pruning to 16 leaves at most 48 attempts a round, where ten free choices of three keys would
    // make 59049. The stable sort lets None, tried first, win a tie with Left or Right from the
    // same attempt.
    std::ranges::stable_sort(attempts, {}, &Attempt::cost);
    attempts.resize(std::min(attempts.size(), kPlansKept));
  }
  return attempts.front().plan;
}
