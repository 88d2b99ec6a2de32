#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempFolder.h"

/// One launch of the whole game, played through switchback-drive. "The next launch" is another
/// GameProcess on the same data folder.
class GameProcess {
 public:
  /// `environment` holds entries such as "LANG=de_DE.UTF-8"; the language is English without.
  explicit GameProcess(const TempFolder& data, std::vector<std::string> options = {},
                       const std::vector<std::string>& environment = {},
                       const std::string& program = "switchback-drive");
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();

  /// The command's answer as it was written, with its keys in order; throws when the game is gone.
  std::string Ask(const std::string& command);

  /// The command's answer, whether or not it is ok.
  nlohmann::json Try(const std::string& command) { return nlohmann::json::parse(Ask(command)); }

  /// The command's answer; throws, with the end of the log, when it is not ok.
  nlohmann::json Do(const std::string& command);

  /// The fields of the first component or data asset of that class whose path holds `pathPart`.
  nlohmann::json FieldsOf(const std::string& type, const std::string& pathPart = "");

  /// The widget on the screen whose path ends in these names; null when there is none.
  nlohmann::json Widget(const std::string& pathEnd);

  /// The analytics events since the plug-ins' calls were last asked for whose names begin with
  /// `prefix`, each as "name key=value key=value", in the order sent.
  std::vector<std::string> TakeEvents(const std::string& prefix = "");

  /// Ends the input, waits, and answers the exit code.
  int Quit();
  void Kill();

  /// All that has been written to standard error so far.
  std::string LogText() const { return scratch.Read("log"); }

  /// The lines of the log that begin with a level's name, such as "exception".
  std::vector<std::string> LogLines(const std::string& level) const;

 private:
  TempFolder scratch;
  int process = 0;
  int exitCode = 0;
  std::FILE* commands = nullptr;
  std::FILE* answers = nullptr;
};
