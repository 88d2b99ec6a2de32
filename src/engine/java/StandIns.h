#pragma once

#include "engine/java/Java.h"

/// Answer for every Java class while no virtual machine runs. They show, send and claim nothing:
/// queries give false or "", except that java.util.Locale knows the device's country.
namespace Java::StandIns {

struct Call {
  std::string className;
  std::string method;
  Arguments arguments;
};

ObjectRef FindClass(const std::string& name);

/// The plug-in calls since this was last called; the oldest are dropped when there are very many.
std::vector<Call> TakeCalls();

/// Makes a method give another answer from now on.
void SetAnswer(const std::string& className, const std::string& method,
               std::variant<bool, std::string> answer);

/// Sends a message, from another thread, to the first proxy that the class was given. Fails when
/// it has none.
void SendMessage(const std::string& className, const std::string& name, const std::string& data);

}  // namespace Java::StandIns
