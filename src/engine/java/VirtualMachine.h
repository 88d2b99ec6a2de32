#pragma once

#include "engine/java/Java.h"

/// A real Java virtual machine behind the functions of Java.h. Once started it runs until the
/// process ends.
namespace Java::VirtualMachine {

void Start(const std::string& classPath);
bool IsRunning();

ObjectRef FindClass(const std::string& name);
ObjectRef CurrentActivity();

/// Cuts off the proxies that Java holds, whose threads may outlive the game's statics.
void DropProxies();

}  // namespace Java::VirtualMachine
