/*
 * Turns each line of input into a call of a registered command, and its result or exception into
 * one line of JSON. Commands enter a shared table during static initialisation, keyed by the first
 * word of their usage text. Serve reads a line, Answer splits it, looks it up and runs it, and
 * ToJson converts the resulting tree. Commands that let game time pass go through RunFrame, which
 * steps the loop by a fixed virtual frame and records the real time it took.
 */
#include "Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/platform/Http.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace {

using WallClock = std::chrono::steady_clock;

struct Entry {
  std::string usage;
  Driver::Command command;
};

std::map<std::string, Entry>& Commands() {
  // Built on first use, so registrations from other source files find the map ready whatever order
  // their static initialisers run in.
  static std::map<std::string, Entry> commands;
  return commands;
}

Driver::Arguments SplitWords(const std::string& line) {
  Driver::Arguments words;
  std::istringstream stream(line);
  // A quoted word may hold spaces: click "Menu/Play Button" gives two words, not three.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

nlohmann::ordered_json ToJson(const Node& node) {
  using Json = nlohmann::ordered_json;
  if (node.IsNull()) return nullptr;
  if (node.kind == Node::Kind::Text) return node.text;
  if (node.kind == Node::Kind::Plain) return Json::parse(node.text);

  Json json = node.kind == Node::Kind::List ? Json::array() : Json::object();
  for (const Node& child : node.children) {
    (json.is_array() ? json.emplace_back() : json[child.key]) = ToJson(child);
  }
  return json;
}

Node Outcome(bool ok) {
  Node answer{Node::Kind::Map};
  ShowValue(ok, answer.Add("ok"));
  return answer;
}

}  // namespace

bool Driver::Add(const char* usage, Command command) noexcept {
  // A name that is already taken keeps its first command, and the result is false.
  return Commands().emplace(Split(usage, ' ').front(), Entry{usage, command}).second;
}

void Driver::Serve(std::istream& input, std::ostream& output) {
  // The exit code is tested before a line is read, so a command during which the game quits still
  // gets its answer.
  for (std::string line; !Application::ExitCode() && std::getline(input, line);) {
    if (IsBlank(line)) continue;
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw. std::endl
    // flushes, so a script that waits for its answer is not left hanging.
    output << ToJson(Answer(line)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << std::endl;
  }
}

Node Driver::Answer(const std::string& line) {
  try {
    Arguments words = SplitWords(line);
    const auto found = words.empty() ? Commands().end() : Commands().find(words.front());
    if (found == Commands().end()) throw std::runtime_error("unknown command: " + line);
    const auto& [usage, command] = found->second;
    // The usage text is also the arity: "until-scene NAME SECONDS" is three words, so two
    // arguments must follow. Commands can therefore index their arguments without checking.
    if (words.size() != Split(usage, ' ').size()) throw std::runtime_error("usage: " + usage);

    words.erase(words.begin());
    Node answer = Outcome(true);
    command(*this, words, answer);
    return answer;
  } catch (const std::exception& error) {
    // A fresh answer, so results that the command added before it failed are dropped.
    Node answer = Outcome(false);
    ShowValue(std::string(error.what()), answer.Add("error"));
    return answer;
  }
}

void Driver::RunFrame() {
  if (Application::ExitCode()) throw std::runtime_error("the game has quit");
  onBeforeFrame.Raise();

  const std::chrono::duration<double> frame(1.0 / options.framesPerSecond);
  const WallClock::time_point start = WallClock::now();
  loop.RunFrame(frame.count(), options.drawEveryFrame);
  frameTimes.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());

  // A server answers, and a request times out, by the wall clock.
  if (Http::InFlight()) std::this_thread::sleep_until(start + frame);
}

void Driver::RunFor(double seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) RunFrame();
}

int Driver::FramesIn(double seconds) const {
  constexpr double kMostFrames = 1e9;
  if (seconds < 0) throw std::runtime_error("time cannot run backwards");
  // The small allowance keeps rounding error from adding a frame. At 60 frames a second, 0.5 s
  // gives 30 frames and 0.51 s gives ceil(30.6) = 31. The cap keeps the cast within the range of
  // int.
  return static_cast<int>(
      std::min(std::ceil(seconds * options.framesPerSecond - 1e-6), kMostFrames));
}

std::vector<double> Driver::TakeFrameTimes() {
  return std::exchange(frameTimes, {});
}

double ReadNumber(const std::string& argument) {
  const std::optional<double> number = ParseNumber<double>(argument);
  // A NaN would slip past the test for negative time in FramesIn, so only finite numbers pass.
  if (!number || !std::isfinite(*number)) {
    throw std::runtime_error(fmt::format("'{}' is not a number", argument));
  }
  return *number;
}

bool ReadSwitch(const std::string& argument, const char* on, const char* off) {
  if (argument != on && argument != off) {
    throw std::runtime_error(fmt::format("'{}' is neither {} nor {}", argument, on, off));
  }
  return argument == on;
}
