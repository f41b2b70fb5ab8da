/*
 * Sends requests through Http to a server on this machine and checks both what arrives there and
 * what the request reports. A request finishes some time after Send, so Fetch runs on until it is
 * done. Addresses without a web scheme fail before they reach the transport.
 */
#include "engine/platform/network/Http.h"

#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class HttpTest : public ServicesTest {
 protected:
  std::shared_ptr<const HttpRequest> Fetch(const std::string& url, HttpOptions options = {}) {
    auto request = Http::Instance().Send(url, std::move(options));
    RunUntil([&] { return request->IsDone(); });
    return request;
  }

  LoopbackServer server;
};

TEST_F(HttpTest, AnAddressIsMadeFitToTravel) {
  server.Answer("/", "hello");
  const auto request = Fetch(server.Address() + "/a?b=c d\r\nX: é&e=%20#f", {.headers = {{"Token", "t"}}});
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Text(), "hello");
  // Blanks, line ends and é are percent-encoded as UTF-8 bytes and # becomes %23, while an escape
  // already there stays %20 rather than %2520.
  EXPECT_EQ(server.Requests().at(0).target, "/a?b=c%20d%0D%0AX:%20%C3%A9&e=%20%23f");
  EXPECT_THAT(server.Requests().at(0).headers, Contains("Token: t"));
}

TEST_F(HttpTest, AFormIsPosted) {
  // The length is given because the zero byte would otherwise end the text after PK.
  const std::string bytes("PK\0\1", 4);
  EXPECT_TRUE(Fetch(server.Address() + "/up", {.form = {{"note", "hi"}, {"save", bytes, "a.zip"}}})->Succeeded());
  EXPECT_THAT(server.Requests().at(0).formParts, ElementsAre("note::hi", "save:a.zip:" + bytes));
}

TEST_F(HttpTest, EachWayOfFailingIsReported) {
  server.Answer("/gone", "{}", 404);
  server.BreakOff("/cut", std::string(1000, 'x'));
  server.NeverAnswer("/slow");
  // A complete answer with status 404 is a ProtocolError; one cut short, late or never begun is a
  // ConnectionError.
  EXPECT_EQ(Fetch(server.Address() + "/gone")->Result(), HttpResult::ProtocolError);
  EXPECT_EQ(Fetch(server.Address() + "/cut")->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(Fetch(server.Address() + "/slow", {.timeoutSeconds = 0.05})->Result(), HttpResult::ConnectionError);
  EXPECT_EQ(Fetch(LoopbackServer::DeadAddress())->Result(), HttpResult::ConnectionError);
}

TEST_F(HttpTest, OnlyAWebAddressReachesTheTransport) {
  const auto sent = InterceptRequests();
  for (const char* url : {"", "?action=show", "file:///etc/hostname"}) {
    // The result is there as soon as Send returns, with no run in between.
    EXPECT_EQ(Http::Instance().Send(url)->Result(), HttpResult::ConnectionError) << url;
  }
  EXPECT_THAT(*sent, IsEmpty());
}

}  // namespace
