#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"

/// Plays the game from a script, on a virtual clock: one command a line, one line of JSON in
/// answer.
class Driver {
 public:
  struct Options {
    int framesPerSecond = 60;
    bool drawEveryFrame = false;
  };

  using Arguments = std::vector<std::string>;

  /// Adds its results to `answer`, a map (`ShowValue(value, answer.Add("name"))`); fails by
  /// throwing.
  using Command = void (*)(Driver& driver, const Arguments& arguments, Node& answer);

  /// For static initialisers. `usage` is the command's name and one word for each argument.
  static bool Add(const char* usage, Command command) noexcept;

  Driver(FrameLoop& loop, Options options) : loop(loop), options(options) {}

  /// Serves commands until the input ends or the game quits.
  void Serve(std::istream& input, std::ostream& output);

  /// Fails when the game has quit.
  void RunFrame();
  void RunFor(double seconds);
  int FramesIn(double seconds) const;

  /// The wall time of each frame since this was last called, in milliseconds.
  std::vector<double> TakeFrameTimes();

  FrameLoop& loop;
  Event<> onBeforeFrame;

 private:
  Node Answer(const std::string& line);

  Options options;
  std::vector<double> frameTimes;
};

// Each of these fails on an argument of another form.
double ReadNumber(const std::string& argument);
bool ReadSwitch(const std::string& argument, const char* on = "on", const char* off = "off");
