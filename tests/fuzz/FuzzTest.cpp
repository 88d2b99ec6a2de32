/*
 * Feeds each fuzz target its own seeds, mutants bred from them, and extreme inputs, and fails the
 * test when the target throws. The suite's parameter is an index into the target list, from which
 * the fixture makes a target for each test.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/platform/Http.h"
#include "fuzz/Target.h"

namespace {

constexpr int kMutantCount = 600;
constexpr size_t kDepth = 100'000;

/// Breeds the same inputs from the same seeds on every machine.
class Mutator {
 public:
  explicit Mutator(std::vector<std::string> seeds) : seeds(std::move(seeds)) {}

  std::string Next() {
    std::string input = seeds[Below(seeds.size())];
    for (size_t edits = 1 + Below(3); edits > 0; --edits) {
      const size_t at = Below(input.size() + 1);
      const size_t length = Below(4);
      input.replace(at, length, Piece());
    }
    return input;
  }

 private:
  // `limit` is a divisor, so it must not be zero. A plain remainder keeps the sequence the same
  // everywhere, which std::uniform_int_distribution does not promise.
  size_t Below(size_t limit) { return random() % limit; }

  std::string Piece() {
    static const std::vector<std::string> kAwkward = {
        "",  "0", "9",  "-", "null", "1e999", "99999999999", "\"", "\\",
        "{", "}", "[]", "<", "</b>", "&#0;",  "\xF0\x9F",    ":",  ","};
    const std::string& donor = seeds[Below(seeds.size())];
    const size_t start = Below(donor.size());
    switch (Below(3)) {
      case 0:
        return {static_cast<char>(Below(256))};
      case 1:
        return donor.substr(start, Below(24));
      default:
        return kAwkward[Below(kAwkward.size())];
    }
  }

  std::vector<std::string> seeds;
  std::mt19937 random{1};
};

std::string Repeated(const std::string& piece, size_t count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

class Fuzz : public testing::TestWithParam<size_t> {
 protected:
  void Try(const std::string& input) {
    // A failed assertion leaves only this method, so the mutant loop asks HasFailure() to stop at
    // the first bad input.
    ASSERT_NO_THROW(target->Try(input)) << testing::PrintToString(input.substr(0, 2000));
  }

  const std::unique_ptr<fuzz::Target> target = fuzz::Target::All()[GetParam()].second();
};

TEST_P(Fuzz, MutatedInputEndsAsAValueOrInTheFallback) {
  for (const std::string& seed : target->Seeds()) Try(seed);
  Mutator mutator(target->Seeds());
  for (int i = 0; i < kMutantCount && !HasFailure(); ++i) Try(mutator.Next());
}

TEST_P(Fuzz, SoDoesInputThatIsEmptyHugeOrDeep) {
  Try("");
  // The spaces alone fill the limit, so the seed in front takes the input past it.
  Try(target->Seeds().front() + std::string(Http::kMaxBodyBytes, ' '));
  // The first pair gives 100,000 opening brackets and as many closing ones, enough to exhaust the
  // stack of a carelessly recursive reader.
  for (const auto& [open, close] : {std::pair{"[", "]"}, {R"({"a":[)", "]}"}, {"<b>", "</b>"}}) {
    Try(Repeated(open, kDepth) + Repeated(close, kDepth));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::Range(size_t{0}, fuzz::Target::All().size()),
                         [](const auto& info) { return fuzz::Target::All()[info.param].first; });

}  // namespace
