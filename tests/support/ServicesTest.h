#pragma once

#include "engine/platform/clock/DateTime.h"
#include "support/EngineTest.h"

// For the services that the first scene starts. The clock stands at noon on 1 June 2024, and the device is always
// the same.
class ServicesTest : public EngineTest {
 protected:
  static inline const DateTime NOON{{2024, 6, 1, 12}};

  ServicesTest();

  // Creates the services' root, as the first scene does. No frame has run yet.
  void Launch();
  // Closes the game as the player does, and leaves a fresh engine.
  void Quit();
  // Makes this the configuration that the next first frame loads, as if it were the last download.
  void CacheConfig(const std::string& settings, const std::string& country = "US", const std::string& rest = "");
  static std::string ConfigDocument(const std::string& settings, const std::string& country = "US",
                                    const std::string& rest = "");
  // Runs frames that take next to no game time, until something in the background has made this true.
  void RunUntil(const std::function<bool()>& holds);

  // The rest of each line logged since the last Launch that begins so.
  std::vector<std::string> Logged(std::string_view prefix) const;
  std::vector<std::string> Events() const { return Logged("Analytics event: "); }
  // From now on requests are noted here and go no further.
  std::shared_ptr<std::vector<std::string>> InterceptRequests();

  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, std::string_view bytes) const;

 private:
  static void SetStage();

  std::vector<std::string> lines;
  Log::Listener listener;
};
