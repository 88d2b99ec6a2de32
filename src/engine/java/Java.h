#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The way to the Java plug-ins: a real virtual machine, or stand-ins when none was started.
/// Main thread only. A missing class or method and a Java exception are thrown as std::exception.
namespace Java {

class Object;
/// The Java object is released with its last reference.
using ObjectRef = std::shared_ptr<Object>;

/// Arrives as a java.util.HashMap of strings.
using TextMap = std::vector<std::pair<std::string, std::string>>;

using MessageHandler = std::function<void(const std::string& name, const std::string& data)>;

/// Arrives as an implementation of a Java interface that has `onMessage(String, String)`. Whichever
/// thread Java calls that on, the handler runs on the main thread at the start of the next frame.
struct Proxy {
  std::string interfaceName;
  MessageHandler handler;

  /// May be called from any thread.
  void Deliver(std::string name, std::string data) const;
};

using Argument = std::variant<std::string, int, float, TextMap, Proxy, ObjectRef>;
using Arguments = std::vector<Argument>;

/// A Java object, or a class, whose static methods it then calls. A null string reads as empty.
class Object {
 public:
  virtual ~Object() = default;

  virtual void Call(const std::string& method, const Arguments& arguments = {}) = 0;
  virtual bool CallForBool(const std::string& method, const Arguments& arguments = {}) = 0;
  virtual std::string CallForText(const std::string& method, const Arguments& arguments = {}) = 0;
  virtual ObjectRef CallForObject(const std::string& method, const Arguments& arguments = {}) = 0;
};

/// Loads a virtual machine that finds plug-ins on `classPath`. Possible once per process.
void Start(const std::string& classPath);

/// Ends the run's use of Java, and drops the messages that plug-ins send from now on.
void Stop();

/// By its full name, such as "java.util.Locale".
ObjectRef FindClass(const std::string& name);

/// The object that stands for the running game on the Java side.
ObjectRef CurrentActivity();

}  // namespace Java
