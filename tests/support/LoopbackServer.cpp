/*
 * Runs an HTTP server on a thread of its own that answers, hangs or floods as the test demands.
 * Handlers run on the server's threads while the test switches the mode, so a mutex guards mode,
 * status, body and the recorded requests. A condition variable holds hanging requests until the
 * mode changes.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
  enum class Mode { Answer, Hang, Flood };

  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable changed;
  Mode mode = Mode::Answer;
  int status = 200;
  std::string body;
  std::vector<Received> requests;

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // The request is recorded before any waiting, so a test can see one that is still hanging.
    requests.push_back({request.method,
                        request.path,
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    // Waiting releases the mutex, which lets Become in. Once woken, the request is served by the
    // new mode.
    changed.wait(lock, [this] { return mode != Mode::Hang; });
    if (mode == Mode::Flood) {
      response.set_chunked_content_provider("application/json",
                                            [](size_t, httplib::DataSink& sink) {
                                              // Each call sends another 65536 blanks and never
                                              // reports the end, so the body has no end of its
                                              // own.
                                              const std::string blanks(1 << 16, ' ');
                                              return sink.write(blanks.data(), blanks.size());
                                            });
    } else {
      response.status = status;
      response.set_content(body, "application/json");
    }
  }

  void Become(Mode next) {
    const std::scoped_lock lock(mutex);
    mode = next;
    changed.notify_all();
  }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  const auto serve = [this](const auto& request, auto& response) {
    state->Serve(request, response);
  };
  state->server.Get(".*", httplib::Server::Handler(serve))
      .Post(".*", httplib::Server::Handler(serve));
  // One request per connection keeps idle connections from holding a server thread.
  state->server.set_keep_alive_max_count(1);
  // Binding before the thread starts means the port is known by the time Address is called.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Hanging requests must be released first, or their handlers would keep the server from
  // finishing and the join would wait forever.
  state->Become(State::Mode::Answer);
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Address() const {
  return "http://127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::Answer(std::string body, int status) {
  {
    // The inner scope frees the mutex before Become locks it again; holding it would deadlock. The
    // new body and status are in place before a hanging request wakes.
    const std::scoped_lock lock(state->mutex);
    state->body = std::move(body);
    state->status = status;
  }
  state->Become(State::Mode::Answer);
}

void LoopbackServer::Hang() {
  state->Become(State::Mode::Hang);
}

void LoopbackServer::Flood() {
  state->Become(State::Mode::Flood);
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state->mutex);
  // The list is copied under the lock, so the caller's copy is unaffected by later requests.
  return state->requests;
}
