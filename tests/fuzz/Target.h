#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fuzz {

/// Hands any bytes to one reader of outside data, and checks that they end either as a good value
/// or in that reader's fallback. The tests drive a target briefly, tools/fuzz does so at length.
class Target {
 public:
  using Makers = std::vector<std::pair<std::string, std::function<std::unique_ptr<Target>()>>>;

  /// Every target by its name. A process may make only one.
  static const Makers& All();

  Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  virtual ~Target() = default;

  /// Good and nearly good inputs, from which the others are bred.
  virtual std::vector<std::string> Seeds() const = 0;

  /// Throws when the input has not been dealt with as it should.
  void Try(const std::string& input);

 protected:
  virtual void Check(const std::string& input) = 0;

  /// How many entries of that level have been logged since this was last asked.
  int TakeCount(Log::Level level);

 private:
  std::vector<Log::Level> logged;
  Subscription logging;
};

/// Throws `claim` unless it holds.
void Require(bool holds, const char* claim);

std::unique_ptr<Target> MakeConfigurationAnswer();
std::unique_ptr<Target> MakeTimeAnswer();
std::unique_ptr<Target> MakeStringTable();
std::unique_ptr<Target> MakeMarkup();
std::unique_ptr<Target> MakeFormat();
std::unique_ptr<Target> MakeScrambledEntry();

}  // namespace fuzz
