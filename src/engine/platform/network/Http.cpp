/*
 * Turns an address and its options into a shared request, encodes the address and hands the
 * request to a transport, which finishes it later through Answer or Fail. The caller polls that
 * same object, and the atomic result tells it when the other fields are ready. The transport is
 * made at first use, unless Use or GoOffline has put one in place before.
 */
#include "engine/platform/network/Http.h"

#include <fmt/format.h>

#include "engine/platform/network/CurlTransport.h"

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

std::string PercentEncode(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if ((byte < 0x80 && std::isalnum(byte)) || kept.find(character) != std::string_view::npos) {
      encoded += character;
    } else {
      // A space becomes "%20"; "é", two bytes in UTF-8, becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

class OfflineTransport : public HttpTransport {
  void Start(std::shared_ptr<HttpRequest> request) override { request->Fail("The device is offline"); }
  bool CanReach(std::string_view) const override { return false; }
};

}  // namespace

void HttpRequest::Answer(int answerStatus, std::string body, std::string answerContentType) {
  status = answerStatus;
  contentType = std::move(answerContentType);
  text = std::move(body);
  if (status >= FIRST_ERROR_STATUS) error = fmt::format("HTTP status {}", status);
  // Stored last: the atomic write is what lets a polling thread read the fields above, so they
  // must be complete by then.
  result = error.empty() ? HttpResult::Success : HttpResult::ProtocolError;
}

void HttpRequest::Fail(std::string reason) {
  error = std::move(reason);
  result = HttpResult::ConnectionError;
}

std::shared_ptr<const HttpRequest> Http::Send(std::string_view url, HttpOptions options) {
  // "%" stays, for what the caller has encoded already; "#" does not, since it would cut the query short.
  auto request = std::make_shared<HttpRequest>(PercentEncode(url, "-._~:/?[]@!$&'()*+,;=%"), std::move(options));
  if (url.starts_with("http://") || url.starts_with("https://")) {
    Transport().Start(request);
  } else {
    request->Fail("Not a web address");
  }
  return request;
}

bool Http::CanReach(std::string_view url) { return Transport().CanReach(url); }

void Http::GoOffline() { Use(std::make_unique<OfflineTransport>()); }

std::string Http::EscapeUri(std::string_view text) { return PercentEncode(text, "-._~:/?#[]@!$&'()*+,;="); }

std::string Http::EscapeValue(std::string_view text) { return PercentEncode(text, "-._~"); }

HttpTransport& Http::Transport() {
  if (!transport) transport = CreateCurlTransport();
  return *transport;
}
