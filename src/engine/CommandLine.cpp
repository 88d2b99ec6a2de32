#include "engine/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

template <class Number>
void AddNumberOption(CLI::App& app, const std::string& name, const std::string& help, int min,
                     int max, Number& value) {
  app.add_option(name, value, help)->check(CLI::Range(min, max).description(""))->type_name("N");
}

}  // namespace

CommandLine::CommandLine(const std::string& description, const std::string& version)
    : app(std::make_unique<CLI::App>(description)) {
  app->set_version_flag("--version", version);
}

CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, const std::string& valueName,
                         const std::string& help, std::function<bool(const std::string&)> take) {
  const auto check = [name, valueName, take = std::move(take)](const std::string& value) {
    if (!take(value))
      throw CLI::ValidationError(name, "'" + value + "' is not a valid " + valueName);
  };
  app->add_option_function<std::string>(name, check, help)->type_name(valueName);
}

void CommandLine::TextOption(const std::string& name, const std::string& valueName,
                             const std::string& help, std::string& value) {
  app->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::NumberOption(const std::string& name, const std::string& help, int min, int max,
                               int& value) {
  AddNumberOption(*app, name, help, min, max, value);
}

void CommandLine::NumberOption(const std::string& name, const std::string& help, int min, int max,
                               std::optional<int>& value) {
  AddNumberOption(*app, name, help, min, max, value);
}

void CommandLine::Flag(const std::string& name, const std::string& help, bool& value) {
  app->add_flag(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    app->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return app->exit(request);
  } catch (const CLI::ParseError& error) {
    Log::Error(std::string(error.what()) + " (see --help)");
    return EXIT_FAILURE;
  }
}

std::vector<int> ParseNumberList(const std::string& text, char separator, size_t count) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) {
    numbers.push_back(ParseNumber<int>(piece).value_or(-1));
    if (numbers.back() < 0) return {};
  }
  return numbers.size() == count ? numbers : std::vector<int>();
}
