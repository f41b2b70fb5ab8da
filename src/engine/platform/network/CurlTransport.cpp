/*
 * Carries HTTP requests on one background thread, using a libcurl that is loaded at run time.
 * Start queues a request, wakes the thread and, the first time, creates it. The thread then loops
 * in Serve: it turns queued requests into transfers, drives them, passes on the results of those
 * that ended, and sleeps until there is more to do. The mutex guards what the thread shares with
 * callers: the queue, `multi`, the stop flag and the reason for being unavailable. The destructor
 * stops the loop and waits for it.
 */
#include "engine/platform/network/CurlTransport.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr long MOST_CONNECTIONS_PER_HOST = 6;
constexpr int IDLE_POLL_MS = 60'000;
// Opened with the first request, since the game seldom needs the network and the library draws in dozens more.
constexpr const char* LIBRARY = "libcurl.so.4";

// clang-format off
#define CURL_FUNCTIONS(X)                                                                                         \
  X(curl_global_init)                                                                                             \
  X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_getinfo) X(curl_easy_strerror) X(curl_easy_cleanup)           \
  X(curl_slist_append) X(curl_slist_free_all)                                                                     \
  X(curl_mime_init) X(curl_mime_addpart) X(curl_mime_name) X(curl_mime_data) X(curl_mime_filename)                \
  X(curl_mime_type) X(curl_mime_free)                                                                             \
  X(curl_multi_init) X(curl_multi_setopt) X(curl_multi_add_handle) X(curl_multi_remove_handle)                    \
  X(curl_multi_perform) X(curl_multi_poll) X(curl_multi_wakeup) X(curl_multi_info_read) X(curl_multi_cleanup)
// clang-format on

// libcurl's functions, under their own names.
struct Curl {
// decltype takes the type from the header without using the function, so nothing links to the
// library. The :: picks the global function over the member of the same name.
#define DECLARE(function) decltype(&::function) function = nullptr;
  CURL_FUNCTIONS(DECLARE)
#undef DECLARE

  // Null, with the reason in `problem`, when the library or one of its functions is missing.
  static const Curl* Open(std::string& problem) {
    // Both statics are set up once, even with several threads, so a failed load is remembered and
    // not tried again.
    static Curl curl;
    static const std::string reason = curl.Load();
    problem = reason;
    return reason.empty() ? &curl : nullptr;
  }

 private:
  std::string Load() {
    void* const library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::string("The network cannot be used: ") + dlerror();
#define FIND(function)                                                        \
  function = reinterpret_cast<decltype(function)>(dlsym(library, #function)); \
  if (!function) return std::string("The network cannot be used: ") + LIBRARY + " lacks " #function;
    CURL_FUNCTIONS(FIND)
#undef FIND
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return "";
  }
};

// One request in libcurl's hands.
class Transfer {
 public:
  // Gives libcurl `this` as the target for received bytes, so the object must stay at its address.
  Transfer(const Curl& curl, CURLM* multi, std::shared_ptr<HttpRequest> started)
      : curl(curl), multi(multi), easy(curl.curl_easy_init()), request(std::move(started)) {
    const HttpOptions& options = request->Options();
    curl.curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    // Covers the whole transfer, redirects included: 2.5 seconds give 2500. libcurl takes 0 as no
    // limit.
    curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl.curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    for (const auto& [name, value] : options.headers) {
      headers = curl.curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // libcurl does not copy this list, so it is kept until the destructor.
    curl.curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (!options.form.empty()) AttachForm(options.form);
    curl.curl_multi_add_handle(multi, easy);
  }
  Transfer(const Transfer&) = delete;

  ~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up, and the form and
    // headers are freed only after the handle that uses them. Both may be null.
    curl.curl_multi_remove_handle(multi, easy);
    curl.curl_easy_cleanup(easy);
    curl.curl_mime_free(form);
    curl.curl_slist_free_all(headers);
  }

  CURL* Handle() const { return easy; }

  void Finish(CURLcode code) {
    // Only a transfer that broke down fails; a 404 is an answer with that status.
    if (code != CURLE_OK) return request->Fail(curl.curl_easy_strerror(code));
    long status = 0;
    curl.curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const char* type = nullptr;
    curl.curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
    request->Answer(static_cast<int>(status), std::move(body), type ? type : "");
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
    auto& transfer = *static_cast<Transfer*>(destination);
    auto& received = transfer.body;
    // Returning fewer bytes than came makes libcurl end the transfer with an error, which Finish
    // passes on. With a limit of 1000 and 900 received, 100 more fit and 101 do not.
    if (received.size() + count > transfer.request->Options().largestAnswer) return 0;
    received.append(bytes, count);
    return count;
  }

  void AttachForm(const std::vector<HttpFormPart>& parts) {
    form = curl.curl_mime_init(easy);
    for (const HttpFormPart& part : parts) {
      curl_mimepart* field = curl.curl_mime_addpart(form);
      curl.curl_mime_name(field, part.name.c_str());
      curl.curl_mime_data(field, part.bytes.data(), part.bytes.size());
      if (!part.fileName.empty()) curl.curl_mime_filename(field, part.fileName.c_str());
      if (!part.contentType.empty()) curl.curl_mime_type(field, part.contentType.c_str());
    }
    curl.curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
  }

  const Curl& curl;
  CURLM* multi;
  CURL* easy;
  curl_slist* headers = nullptr;
  curl_mime* form = nullptr;
  std::shared_ptr<HttpRequest> request;
  std::string body;
};

bool IsLoopback(std::string_view url) {
  // With "http:" in front the slashes are at 5 and the host begins at 7; without slashes the text
  // is taken from its start.
  const size_t slashes = url.find("//");
  const std::string_view host = url.substr(slashes == std::string_view::npos ? 0 : slashes + 2);
  return host.starts_with("127.") || host.starts_with("localhost") || host.starts_with("[::1]");
}

class CurlTransport : public HttpTransport {
 public:
  ~CurlTransport() override {
    if (!thread.joinable()) return;
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      if (multi) curl->curl_multi_wakeup(multi);
    }
    // Not under the lock, which the thread still needs in order to stop.
    thread.join();
  }

  void Start(std::shared_ptr<HttpRequest> request) override {
    const std::lock_guard lock(mutex);
    if (!unavailable.empty()) return request->Fail(unavailable);
    incoming.push_back(std::move(request));
    // A wake-up sent while the thread is not polling ends its next poll at once, so the request is
    // not left waiting. Before `multi` is set the loop has not begun, and it will find the queue
    // filled.
    if (multi) curl->curl_multi_wakeup(multi);
    if (!thread.joinable()) thread = std::thread(&CurlTransport::Serve, this);
  }

  bool CanReach(std::string_view url) const override {
    ifaddrs* interfaces = nullptr;
    // This machine needs no outside interface to reach itself, and when the list cannot be had the
    // answer is yes.
    if (IsLoopback(url) || getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
      found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
  }

 private:
  void Serve() {
    std::string problem;
    curl = Curl::Open(problem);
    if (!curl) return FailForever(problem);
    CURLM* const handle = curl->curl_multi_init();
    curl->curl_multi_setopt(handle, CURLMOPT_MAX_HOST_CONNECTIONS, MOST_CONNECTIONS_PER_HOST);
    Publish(handle);
    while (TakeIncoming()) {
      int running = 0;
      curl->curl_multi_perform(handle, &running);
      // Comes before the poll, which may sleep for up to a minute while results wait.
      FinishEndedTransfers();
      curl->curl_multi_poll(handle, nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    // Destroying a transfer takes it out of `handle`, so this comes before the cleanup. Whatever
    // has not ended gets neither Answer nor Fail.
    transfers.clear();
    // Waits for the lock, so a wake-up in progress is over before the handle goes.
    Publish(nullptr);
    curl->curl_multi_cleanup(handle);
  }

  void FailForever(const std::string& problem) {
    std::unique_lock lock(mutex);
    // Set under the same lock that empties the queue: a request is either in `requests` or refused
    // by Start.
    unavailable = problem;
    const auto requests = std::exchange(incoming, {});
    lock.unlock();
    for (const auto& request : requests) request->Fail(problem);
  }

  void Publish(CURLM* handle) {
    const std::lock_guard lock(mutex);
    multi = handle;
  }

  // False when it is time to stop.
  bool TakeIncoming() {
    std::unique_lock lock(mutex);
    if (stopping) return false;
    const auto requests = std::exchange(incoming, {});
    // Start need not wait while the transfers are set up. `multi` is read without the lock below,
    // since only this thread writes it.
    lock.unlock();
    for (const auto& request : requests) {
      auto transfer = std::make_unique<Transfer>(*curl, multi, request);
      CURL* const easy = transfer->Handle();
      transfers[easy] = std::move(transfer);
    }
    return true;
  }

  void FinishEndedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl->curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Out of the map, but alive until the end of this pass. Its destructor removes the handle,
      // after which `message` is no longer valid, so the result is read first.
      const auto ended = transfers.extract(message->easy_handle);
      ended.mapped()->Finish(message->data.result);
    }
  }

  std::mutex mutex;
  std::vector<std::shared_ptr<HttpRequest>> incoming;
  const Curl* curl = nullptr;  // Set before `multi`.
  CURLM* multi = nullptr;
  bool stopping = false;
  std::string unavailable;  // Why no request can be carried, once that is known.
  std::thread thread;
  // Only the thread touches these.
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateCurlTransport() { return std::make_unique<CurlTransport>(); }
