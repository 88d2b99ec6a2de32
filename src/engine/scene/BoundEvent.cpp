/*
 * Turns the bindings listed in a scene file into calls that an event can run. Read finds the
 * object or component that each entry names and has Fields::Bind pick the operation from its
 * description. Call later runs the results in the order of the file.
 */
#include "engine/scene/BoundEvent.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace {

/// What offers the operation that a binding calls: the object itself or one of its components.
struct Callee {
  Tracked* target;
  Fields::Describer describe;
};

Callee FindCallee(SceneObject& object, const Node& call) {
  const size_t dot = call.Scalar().rfind('.');
  if (dot == std::string::npos) {
    return {&object, [&object](Fields& field) {
              field.Operation<bool>("SetActive", [&object](bool on) { object.SetActive(on); });
            }};
  }

  // "Door.SetEnabled" looks for a component of type "Door"; the first one of that type is used.
  const std::string type = call.text.substr(0, dot);
  for (const auto& component : object.Components()) {
    if (component->TypeName() != type) continue;
    return {component.get(), [callee = component.get()](Fields& field) {
              // Offered for each component, ahead of the operations that it describes itself.
              field.Operation<bool>("SetEnabled", [callee](bool on) { callee->SetEnabled(on); });
              callee->Describe(field);
            }};
  }
  call.Fail(fmt::format("'{}' has no {}", object.Path(), type));
}

}  // namespace

void Bindings::Read(const Node& list, SceneObject* holder, bool eventHasValue) {
  bindings.clear();
  for (const Node& entry : list.Items()) {
    for (const Node& member : entry.Members()) {
      if (member.key != "target" && member.key != "call" && member.key != "with") {
        member.Fail("unknown field");
      }
    }
    const Node* call = entry.Find("call");
    // Data assets loaded by name are read without a holder, so a binding in one fails here.
    if (!call || !holder) entry.Fail("a binding needs a 'call' and a scene object");

    const Node* target = entry.Find("target");
    SceneObject& object = target ? ResolvePath(*target, holder) : *holder;
    const Callee callee = FindCallee(object, *call);
    const std::string operation = call->text.substr(call->text.rfind('.') + 1);
    Fields::Call bound = Fields::Bind(entry, operation, eventHasValue, holder, callee.describe);
    if (!bound) call->Fail(fmt::format("unknown operation '{}'", call->text));
    // The description is composed now, so Show can still print it when the target is gone.
    bindings.push_back({callee.target, std::move(bound), object.Path() + " " + call->text});
  }
}

void Bindings::Show(Node& node) const {
  node.kind = Node::Kind::List;
  for (const Binding& binding : bindings) ShowValue(binding.description, node.Add());
}

void Bindings::Call(const Node& eventValue) const {
  for (const Binding& binding : bindings) {
    // The bound call may hold a bare pointer to its target, so the target is checked right before
    // each call, as an earlier binding may have removed it.
    if (binding.target) Log::Guard([&] { binding.call(eventValue); });
  }
}
