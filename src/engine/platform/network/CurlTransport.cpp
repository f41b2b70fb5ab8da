#include "engine/platform/network/CurlTransport.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr size_t LONGEST_ANSWER = 16 << 20;
constexpr long MOST_REDIRECTS = 5;
constexpr long MOST_CONNECTIONS_PER_HOST = 6;
constexpr int IDLE_POLL_MS = 60'000;

// One request in libcurl's hands.
class Transfer {
 public:
  Transfer(CURLM* multi, std::shared_ptr<HttpRequest> started) : multi(multi), request(std::move(started)) {
    const HttpOptions& options = request->Options();
    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (const auto& [name, value] : options.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (!options.form.empty()) AttachForm(options.form);
    curl_multi_add_handle(multi, easy);
  }
  Transfer(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_mime_free(form);
    curl_slist_free_all(headers);
  }

  CURL* Handle() const { return easy; }

  void Finish(CURLcode code) {
    if (code != CURLE_OK) return request->Fail(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    request->Answer(static_cast<int>(status), std::move(body));
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
    auto& received = *static_cast<std::string*>(destination);
    if (received.size() + count > LONGEST_ANSWER) return 0;
    received.append(bytes, count);
    return count;
  }

  void AttachForm(const std::vector<HttpFormPart>& parts) {
    form = curl_mime_init(easy);
    for (const HttpFormPart& part : parts) {
      curl_mimepart* field = curl_mime_addpart(form);
      curl_mime_name(field, part.name.c_str());
      curl_mime_data(field, part.bytes.data(), part.bytes.size());
      if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
      if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  curl_mime* form = nullptr;
  std::shared_ptr<HttpRequest> request;
  std::string body;
};

bool IsLoopback(std::string_view url) {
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
      if (multi) curl_multi_wakeup(multi);
    }
    thread.join();
  }

  void Start(std::shared_ptr<HttpRequest> request) override {
    const std::lock_guard lock(mutex);
    incoming.push_back(std::move(request));
    if (multi) curl_multi_wakeup(multi);
    if (!thread.joinable()) thread = std::thread(&CurlTransport::Serve, this);
  }

  bool CanReach(std::string_view url) const override {
    ifaddrs* interfaces = nullptr;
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
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* const handle = curl_multi_init();
    curl_multi_setopt(handle, CURLMOPT_MAX_HOST_CONNECTIONS, MOST_CONNECTIONS_PER_HOST);
    Publish(handle);
    while (TakeIncoming()) {
      int running = 0;
      curl_multi_perform(handle, &running);
      FinishEndedTransfers();
      curl_multi_poll(handle, nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    transfers.clear();
    Publish(nullptr);
    curl_multi_cleanup(handle);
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
    lock.unlock();
    for (const auto& request : requests) {
      auto transfer = std::make_unique<Transfer>(multi, request);
      CURL* const easy = transfer->Handle();
      transfers[easy] = std::move(transfer);
    }
    return true;
  }

  void FinishEndedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto ended = transfers.extract(message->easy_handle);
      ended.mapped()->Finish(message->data.result);
    }
  }

  std::mutex mutex;
  std::vector<std::shared_ptr<HttpRequest>> incoming;
  CURLM* multi = nullptr;
  bool stopping = false;
  std::thread thread;
  // Only the thread touches these.
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateCurlTransport() { return std::make_unique<CurlTransport>(); }
