#pragma once

#include "engine/java/Java.h"

/// A real Java virtual machine behind the functions of Java.h. Once started it runs until the
/// process ends.
namespace Java::VirtualMachine {

void Start(const std::string& classPath);
bool IsRunning();

ObjectRef FindClass(const std::string& name);
ObjectRef CurrentActivity();

/// Parts the game from the machine before the process exits, which ends the two in no fixed order.
void Stop();

}  // namespace Java::VirtualMachine
