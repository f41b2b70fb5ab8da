#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"

// One part of a multipart form; with a file name it is sent as a file.
struct HttpFormPart {
  std::string name;
  std::string bytes;
  std::string fileName = {};
  std::string contentType = {};
};

struct HttpOptions {
  std::vector<std::pair<std::string, std::string>> headers = {};
  // With any part the request is a POST.
  std::vector<HttpFormPart> form = {};
  double timeoutSeconds = 60;
  // A longer answer fails the request.
  size_t largestAnswer = 16 << 20;
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

// A request under way. Poll it; the answer may be read once it is done. Dropping it does not cancel it.
class HttpRequest {
 public:
  HttpRequest(std::string url, HttpOptions options) : url(std::move(url)), options(std::move(options)) {}

  const std::string& Url() const { return url; }
  const HttpOptions& Options() const { return options; }
  HttpResult Result() const { return result; }
  bool IsDone() const { return result != HttpResult::InProgress; }
  bool Succeeded() const { return result == HttpResult::Success; }
  int Status() const { return status; }
  const std::string& Text() const { return text; }
  const std::string& Error() const { return error; }
  // The answer's "Content-Type" header as it came, or empty.
  const std::string& ContentType() const { return contentType; }

  // For a transport, which calls one of them, once, from any thread. A status from 400 up is a protocol error.
  void Answer(int answerStatus, std::string body, std::string answerContentType = {});
  void Fail(std::string reason);

 private:
  const std::string url;
  const HttpOptions options;
  std::atomic<HttpResult> result = HttpResult::InProgress;
  int status = 0;
  std::string text;
  std::string error;
  std::string contentType;
};

// What carries requests. Neither Start nor the destructor may wait for the network.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Start(std::shared_ptr<HttpRequest> request) = 0;
  virtual bool CanReach(std::string_view url) const = 0;
};

// Web requests that never hold up a frame or the quit. Nothing is set up until the first one.
class Http : public Singleton<Http> {
 public:
  // Percent-encodes what an address cannot carry. An address that is not http(s), an empty one above all, has
  // failed by the time this returns and opens no connection.
  std::shared_ptr<const HttpRequest> Send(std::string_view url, HttpOptions options = {});
  // False when the device has no network that could lead there.
  bool CanReach(std::string_view url);
  void Use(std::unique_ptr<HttpTransport> replacement) { transport = std::move(replacement); }
  // From now on every request fails at once, as on a device with no network.
  void GoOffline();

  // For a whole address: keeps "&", "=", "?" and the other characters that have a meaning there.
  static std::string EscapeUri(std::string_view text);
  // For one value of a query: keeps only letters, digits and "-._~".
  static std::string EscapeValue(std::string_view text);

 private:
  HttpTransport& Transport();

  std::unique_ptr<HttpTransport> transport;
};
