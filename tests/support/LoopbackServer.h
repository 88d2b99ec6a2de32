#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port that gives every request the same reply.
class LoopbackServer {
 public:
  struct Received {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Such as "http://127.0.0.1:40123".
  std::string Address() const;

  void Answer(std::string body, int status = 200);

  /// Takes requests and says nothing.
  void Hang();

  /// Answers with a body that never ends.
  void Flood();

  std::vector<Received> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
