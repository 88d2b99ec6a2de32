#include "engine/java/Java.h"

#include "engine/java/StandIns.h"
#include "engine/java/VirtualMachine.h"
#include "engine/scene/Application.h"

namespace Java {

void Proxy::Deliver(std::string name, std::string data) const {
  // The closure owns copies, so it may outlive both this proxy and the calling thread's strings.
  Application::Post(
      [handler = handler, name = std::move(name), data = std::move(data)] { handler(name, data); });
}

void Start(const std::string& classPath) {
  VirtualMachine::Start(classPath);
}

void Stop() {
  VirtualMachine::Stop();
}

ObjectRef FindClass(const std::string& name) {
  return VirtualMachine::IsRunning() ? VirtualMachine::FindClass(name) : StandIns::FindClass(name);
}

ObjectRef CurrentActivity() {
  return VirtualMachine::IsRunning() ? VirtualMachine::CurrentActivity()
                                     : StandIns::FindClass("switchback.Player");
}

}  // namespace Java
