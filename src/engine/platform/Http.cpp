/*
 * Runs web requests side by side on one curl multi handle, without blocking. Send builds a
 * Transfer, files it in the client's map under its easy handle and gives it a first push. Poll
 * drives the transfers, takes each finished one out of the map and completes it, which runs its
 * callback inside Poll. The Response is shared with the caller and so outlives its transfer. The
 * one client has no locking.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <map>

#include "engine/core/Log.h"

namespace Http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parts.get(), CURLUPART_HOST, &text, 0);
  const std::string host = text ? text : "";
  curl_free(text);
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

// Returning fewer bytes than were offered makes curl abort with CURLE_WRITE_ERROR, which Complete
// reports as a too long answer. The body thus never grows past kMaxBodyBytes.
size_t Receive(char* data, size_t, size_t size, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + size > kMaxBodyBytes) return 0;
  body.append(data, size);
  return size;
}

/// One request, from its start to its completion.
class Transfer {
 public:
  Transfer(CURLM* multi, const Request& request, Completion onDone)
      : multi(multi), onDone(std::move(onDone)) {
    Address(request);
    Fill(request);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response->body);
    curl_multi_add_handle(multi, handle);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle has to leave the multi handle before it is cleaned up, and the header list has to
    // last as long as the handle uses it.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  void Complete(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response->status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response->error =
          result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response->error = fmt::format("HTTP {}", status);
    }
    // Set before the callback runs, so that Succeeded already gives the final answer there.
    response->done = true;
    if (onDone) Log::Guard([&] { onDone(*response); });
  }

  CURL* const handle = curl_easy_init();
  const std::shared_ptr<Response> response = std::make_shared<Response>();

 private:
  void Address(const Request& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A request may name a file itself, but a server cannot redirect one to a local file.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Otherwise giving up on a request waits for its name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy overrides the proxy variables of the environment, so local servers are
    // reached directly.
    if (IsLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  }

  void Fill(const Request& request) {
    // A header without a value keeps the library from adding its own.
    for (const char* unwanted : {"Accept:", "Expect:"}) {
      headers = curl_slist_append(headers, unwanted);
    }
    for (const std::string& header : request.headers) {
      headers = curl_slist_append(headers, header.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (!request.body) return;
    // The size has to come first: the next option copies that many bytes at once, and would
    // otherwise stop at the first zero byte. The copy also lets the Request go away after Send.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
  }

  CURLM* multi;
  Completion onDone;
  curl_slist* headers = nullptr;
};

struct Client {
  // Declared before the transfers, so that it is destroyed after them: their destructors still use
  // it.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                              curl_multi_cleanup};
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;

  void Perform() const {
    int running = 0;
    curl_multi_perform(multi.get(), &running);
  }
};

Client& TheClient() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  static Client client;
  return client;
}

}  // namespace

std::shared_ptr<const Response> Send(const Request& request, Completion onDone) {
  Client& client = TheClient();
  auto transfer = std::make_unique<Transfer>(client.multi.get(), request, std::move(onDone));
  std::shared_ptr<const Response> response = transfer->response;
  client.transfers.emplace(transfer->handle, std::move(transfer));
  client.Perform();
  return response;
}

void Poll() {
  if (!InFlight()) return;
  Client& client = TheClient();
  client.Perform();
  int left = 0;
  while (const CURLMsg* finished = curl_multi_info_read(client.multi.get(), &left)) {
    // The transfer leaves the map before its callback runs, so the callback can call Send or
    // InFlight and no longer finds this request. The transfer itself is destroyed at the end of
    // this statement.
    client.transfers.extract(finished->easy_handle).mapped()->Complete(finished->data.result);
  }
}

bool InFlight() {
  return !TheClient().transfers.empty();
}

}  // namespace Http
