#include "engine/java/StandIns.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <thread>

#include "engine/platform/Device.h"

namespace Java::StandIns {
namespace {

constexpr size_t kMostCallsKept = 2000;
constexpr std::string_view kLocale = "java.util.Locale";

std::deque<Call> calls;
std::map<std::string, Proxy> proxyOfClass;
std::map<std::pair<std::string, std::string>, std::variant<bool, std::string>> answers;

class StandIn final : public Object {
 public:
  explicit StandIn(std::string className) : className(std::move(className)) {}

  void Call(const std::string& method, const Arguments& arguments) override {
    // Locale calls stay out of the record that TakeCalls returns.
    if (className == kLocale) return;
    for (const Argument& argument : arguments) {
      if (const auto* proxy = std::get_if<Proxy>(&argument)) {
        // emplace leaves an existing entry alone, so the first proxy of a class stays.
        proxyOfClass.emplace(className, *proxy);
      }
    }
    // The limit keeps the record from growing when nobody takes the calls.
    if (calls.size() == kMostCallsKept) calls.pop_front();
    calls.push_back({className, method, arguments});
  }

  bool CallForBool(const std::string& method, const Arguments& arguments) override {
    return Answer<bool>(method, arguments);
  }

  std::string CallForText(const std::string& method, const Arguments& arguments) override {
    if (className == kLocale && method == "getCountry") return Device::Current().country;
    return Answer<std::string>(method, arguments);
  }

  ObjectRef CallForObject(const std::string& method, const Arguments& arguments) override {
    Call(method, arguments);
    // The result has the same class name, so chained calls are recorded under that class.
    return FindClass(className);
  }

 private:
  template <class T>
  T Answer(const std::string& method, const Arguments& arguments) {
    Call(method, arguments);
    const auto found = answers.find({className, method});
    // An answer of the other type than the one asked for makes std::get throw.
    return found == answers.end() ? T() : std::get<T>(found->second);
  }

  std::string className;
};

}  // namespace

ObjectRef FindClass(const std::string& name) {
  return std::make_shared<StandIn>(name);
}

std::vector<Call> TakeCalls() {
  const std::deque<Call> taken = std::exchange(calls, {});
  return {taken.begin(), taken.end()};
}

void SetAnswer(const std::string& className, const std::string& method,
               std::variant<bool, std::string> answer) {
  answers[{className, method}] = std::move(answer);
}

void SendMessage(const std::string& className, const std::string& name, const std::string& data) {
  const auto found = proxyOfClass.find(className);
  if (found == proxyOfClass.end()) {
    throw std::runtime_error("no stand-in for " + className + " has been given a message handler");
  }
  // Joining at once keeps the captured references valid, and means that the message has been
  // posted on return; its handler runs later.
  std::thread([&] { found->second.Deliver(name, data); }).join();
}

}  // namespace Java::StandIns
