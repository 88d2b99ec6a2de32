#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Web requests that never hold up a frame. Main thread only.
namespace Http {

/// A longer answer counts as a failure.
inline constexpr size_t kMaxBodyBytes = 4 << 20;

struct Request {
  /// http, https or file.
  std::string url;
  /// With a body the request is a POST, otherwise a GET.
  std::optional<std::string> body;
  /// Each as "Name: value".
  std::vector<std::string> headers;
  /// In seconds of wall time for the whole exchange; 0 waits for ever.
  float timeout = 0;
};

struct Response {
  bool done = false;
  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// Why the request failed: no connection, a status from 400 up, or an unusable body.
  std::string error;

  bool Succeeded() const { return done && error.empty(); }
};

using Completion = std::function<void(const Response&)>;

/// Starts a request. A later Poll completes the response and calls `onDone`, logging an exception
/// out of it; a routine may watch `done` instead.
std::shared_ptr<const Response> Send(const Request& request, Completion onDone = {});

/// Moves all requests along. Called once a frame.
void Poll();

/// Whether any request has yet to complete.
bool InFlight();

}  // namespace Http
