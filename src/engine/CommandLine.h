#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

/// A program's options.
class CommandLine {
 public:
  CommandLine(const std::string& description, const std::string& version);
  ~CommandLine();

  /// `take` receives the option's value and answers whether it is acceptable.
  void Option(const std::string& name, const std::string& valueName, const std::string& help,
              std::function<bool(const std::string&)> take);
  void TextOption(const std::string& name, const std::string& valueName, const std::string& help,
                  std::string& value);
  void NumberOption(const std::string& name, const std::string& help, int min, int max, int& value);
  /// Stays empty unless the option is given.
  void NumberOption(const std::string& name, const std::string& help, int min, int max,
                    std::optional<int>& value);
  void Flag(const std::string& name, const std::string& help, bool& value);

  /// The exit code when the program has nothing more to do: after help, version or an error.
  std::optional<int> Parse(int argc, char** argv);

 private:
  std::unique_ptr<CLI::App> app;
};

/// Reads "1280x720" and its like; empty unless there are exactly `count` whole numbers from 0 up.
std::vector<int> ParseNumberList(const std::string& text, char separator, size_t count);
