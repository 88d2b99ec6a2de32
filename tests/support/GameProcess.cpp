/*
 * Starts a game program as a child process and talks to it over two pipes: a command goes out as
 * one line and the answer comes back as one line. Standard error goes to a log in a scratch
 * folder, which error messages quote. Ask does the exchange, and the other queries are built on
 * it. Closing the command pipe tells the game to end; Quit does that and collects the exit code,
 * at the latest from the destructor.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Strings.h"

namespace {

constexpr size_t kLogTail = 3000;

// The pointers lead into the given strings, which must stay alive and unchanged while the array is
// in use.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// The first entry of a name counts, so `given` hides what follows it.
std::vector<std::string> EnvironmentWith(std::vector<std::string> given) {
  given.emplace_back("LANG=en_US.UTF-8");
  for (char** entry = environ; *entry; ++entry) {
    // Inherited LC_ variables are dropped because they would outrank LANG and change the game's
    // language. LC_ entries in `given` stay.
    if (!std::string_view(*entry).starts_with("LC_")) given.emplace_back(*entry);
  }
  return given;
}

}  // namespace

GameProcess::GameProcess(const TempFolder& data, std::vector<std::string> options,
                         const std::vector<std::string>& environment, const std::string& program) {
  // Writing to a game that has died would otherwise kill the whole test program. Ignored, the
  // failure shows up as the end of the answers, and Ask throws.
  std::signal(SIGPIPE, SIG_IGN);
  // The program is looked for beside the running test binary, whatever the working directory is.
  const std::string file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  options.insert(options.begin(), {file, "--data-dir", data.Path()});
  std::vector<std::string> variables = EnvironmentWith(environment);

  int in[2];
  int out[2];
  // Close-on-exec leaves the child only the copies made by dup2. If it inherited the write end of
  // its own input, it would not see that input end when Quit closes it.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("No pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (scratch / "log").c_str(),
                                   O_WRONLY | O_CREAT, 0600);
  // Both pointer arrays are temporaries that last until the call returns, which is long enough.
  // The error comes back as the result, not in errno.
  const int error = posix_spawn(&process, file.c_str(), &actions, nullptr,
                                NullTerminated(options).data(), NullTerminated(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // As long as this process held the write end, reading answers would never meet the end of the
  // pipe.
  close(out[1]);
  commands = fdopen(in[1], "w");
  answers = fdopen(out[0], "r");
  if (error != 0) throw std::runtime_error("Cannot start " + file);
}

GameProcess::~GameProcess() {
  // A test that expects a failure has called Quit itself.
  if (process != 0) {
    EXPECT_EQ(Quit(), 0) << LogText();
  }
  // The answers stay open until the game has ended, since it may still write while it shuts down.
  std::fclose(answers);
}

std::string GameProcess::Ask(const std::string& command) {
  std::fputs((command + "\n").c_str(), commands);
  // Without the flush the command could stay in the buffer, with both sides waiting for each
  // other.
  std::fflush(commands);
  std::string line;
  // The character is kept as an int so that EOF differs from the byte 0xFF. An answer cut off
  // before its line break throws too.
  for (int c; (c = std::fgetc(answers)) != '\n'; line += static_cast<char>(c)) {
    if (c == EOF) throw std::runtime_error("The game ended at: " + command + "\n" + LogText());
  }
  return line;
}

nlohmann::json GameProcess::Do(const std::string& command) {
  nlohmann::json answer = Try(command);
  if (answer["ok"] == true) return answer;
  const std::string log = LogText();
  // A log of 5000 bytes is quoted from 2000 on, and one of 500 in full. Without the minimum, the
  // unsigned subtraction would wrap and substr would throw.
  throw std::runtime_error(command + ": " + answer.dump() + "\n" +
                           log.substr(log.size() - std::min(log.size(), kLogTail)));
}

nlohmann::json GameProcess::FieldsOf(const std::string& type, const std::string& pathPart) {
  const nlohmann::json answer = Do("find " + type);
  for (const nlohmann::json& object : answer["objects"]) {
    if (Contains(object["path"].get<std::string>(), pathPart)) return object["fields"];
  }
  throw std::runtime_error("No " + type + " at '" + pathPart + "'");
}

nlohmann::json GameProcess::Widget(const std::string& pathEnd) {
  const nlohmann::json screen = Do("screen");
  for (const nlohmann::json& widget : screen["widgets"]) {
    // The slash makes whole names match: "Play" finds "Menu/Play" but not "Menu/Replay".
    if (widget["path"].get<std::string>().ends_with("/" + pathEnd)) return widget;
  }
  return nullptr;
}

std::vector<std::string> GameProcess::TakeEvents(const std::string& prefix) {
  std::vector<std::string> events;
  // The ordered type keeps the keys as the game sent them; Try would sort them by name.
  const auto answer = nlohmann::ordered_json::parse(Ask("plugin-calls"));
  for (const auto& call : answer.at("calls")) {
    if (call["method"] != "logEventWithData") continue;
    std::string event = call["args"][0];
    if (!event.starts_with(prefix)) continue;
    for (const auto& [key, value] : call["args"][1].items()) {
      event += " " + key + "=" + value.get<std::string>();
    }
    events.push_back(event);
  }
  return events;
}

int GameProcess::Quit() {
  // A repeated call returns the stored code, so the destructor or Kill may follow an earlier Quit.
  if (process == 0) return exitCode;
  std::fclose(commands);
  int status = 0;
  waitpid(std::exchange(process, 0), &status, 0);
  // A death by signal gives the negative signal number, such as -9 for SIGKILL, so it cannot be
  // mistaken for an exit code.
  return exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void GameProcess::Kill() {
  if (process != 0) kill(process, SIGKILL);
  // Quit still has to collect the killed process; it also clears `process`, so the destructor does
  // not expect a zero exit code.
  Quit();
}

std::vector<std::string> GameProcess::LogLines(const std::string& level) const {
  std::vector<std::string> lines = Split(LogText(), '\n');
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(level + " "); });
  return lines;
}
