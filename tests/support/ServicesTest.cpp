/*
 * Sets up a repeatable clock and device for tests of the services, and gathers log lines for them
 * to search. A test usually caches a configuration or intercepts requests, calls Launch, runs
 * frames, and then reads the log or the files in the data folder.
 */
#include "support/ServicesTest.h"

#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/clock/WallClock.h"
#include "engine/platform/network/Http.h"

using namespace std::chrono_literals;

namespace {

class Interceptor : public HttpTransport {
 public:
  // Answers at once, within Start, with an empty success.
  void Start(std::shared_ptr<HttpRequest> request) override {
    urls->push_back(request->Url());
    request->Answer(200, "");
  }
  bool CanReach(std::string_view) const override { return true; }

  // Shared, because the test goes on reading the list after Http has taken the interceptor over.
  std::shared_ptr<std::vector<std::string>> urls = std::make_shared<std::vector<std::string>>();
};

}  // namespace

ServicesTest::ServicesTest() : listener([this](LogLevel, std::string_view line) { lines.emplace_back(line); }) {
  SetStage();
}

void ServicesTest::SetStage() {
  WallClock::Instance().Set(NOON);
  Device& device = Device::Instance();
  device.model = "Test Tablet";
  device.language = "en";
  device.screenWidth = 1280;
  device.screenHeight = 720;
}

void ServicesTest::Launch() {
  lines.clear();
  Spawn("template: startup/services");
}

void ServicesTest::Quit() {
  engine->NotifyQuit();
  // The restart gives a fresh engine, so the clock and the device are set again after it.
  Restart();
  SetStage();
}

std::string ServicesTest::ConfigDocument(const std::string& settings, const std::string& country,
                                         const std::string& rest) {
  // Doubled braces are fmt's way to write one. `settings` goes inside its object without braces of
  // its own; `rest` adds further top-level members, and its comma appears only when there are
  // some.
  return fmt::format(R"({{"info": {{"production_app_id": "77", "country": "{}"}}, "settings": {{{}}}{}{}}})", country,
                     settings, rest.empty() ? "" : ",", rest);
}

void ServicesTest::CacheConfig(const std::string& settings, const std::string& country, const std::string& rest) {
  WriteFile("app_config.json", ConfigDocument(settings, country, rest));
}

void ServicesTest::RunUntil(const std::function<bool()>& holds) {
  // Measured on the steady clock, as the game's clock is set by hand. At 1 ms of sleep a frame,
  // ten seconds allow at most 10,000 frames, which add up to 0.01 of game time.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!holds()) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(1ms);
    engine->RunFrame(1e-6f);
  }
}

std::vector<std::string> ServicesTest::Logged(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

std::shared_ptr<std::vector<std::string>> ServicesTest::InterceptRequests() {
  auto interceptor = std::make_unique<Interceptor>();
  // Fetched before the move, which leaves `interceptor` empty.
  const auto urls = interceptor->urls;
  Http::Instance().Use(std::move(interceptor));
  return urls;
}

std::string ServicesTest::ReadFile(const std::string& name) const {
  return FileSystem().Read(dataFolder.Path() / name);
}

void ServicesTest::WriteFile(const std::string& name, std::string_view bytes) const {
  FileSystem().Write(dataFolder.Path() / name, bytes);
}
