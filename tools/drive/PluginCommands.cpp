// The commands that watch and speak for the stand-ins of the Java plug-ins.

#include "Driver.h"
#include "engine/java/StandIns.h"
#include "engine/scene/Fields.h"

namespace {

// Writes one argument of a recorded call into its node. For maps, proxies and object references
// the exact overloads win over the generic one; a proxy is shown by its interface's name and an
// object reference by the fixed word "activity".
struct ShowArgument {
  Node& node;

  void operator()(const auto& plain) const { ShowValue(plain, node); }
  void operator()(const Java::TextMap& map) const { ShowPairs(map, node); }
  void operator()(const Java::Proxy& proxy) const { ShowValue(proxy.interfaceName, node); }
  void operator()(const Java::ObjectRef&) const { ShowValue(std::string("activity"), node); }
};

void PluginCalls(Driver&, const Driver::Arguments&, Node& answer) {
  Node& calls = answer.Add("calls", Node::Kind::List);
  for (const Java::StandIns::Call& call : Java::StandIns::TakeCalls()) {
    Node& entry = calls.Add("", Node::Kind::Map);
    ShowValue(call.className, entry.Add("class"));
    ShowValue(call.method, entry.Add("method"));
    Node& arguments = entry.Add("args", Node::Kind::List);
    for (const Java::Argument& argument : call.arguments) {
      // Add makes the next list element and the visitor fills it, so the arguments keep their
      // order.
      std::visit(ShowArgument{arguments.Add()}, argument);
    }
  }
}

void PluginMessage(Driver& driver, const Driver::Arguments& arguments, Node&) {
  Java::StandIns::SendMessage(arguments[0], arguments[1], arguments[2]);
  // Gives the game a frame in which to react before the answer goes out.
  driver.RunFrame();
}

const bool added[] = {
    Driver::Add("plugin-calls", PluginCalls),
    Driver::Add("plugin-message CLASS NAME DATA", PluginMessage),
};

}  // namespace
