#pragma once

#include <map>

#include "engine/platform/files/FileSystem.h"
#include "game/bridges/tools/IQuobToolsNativeBridge.h"

namespace Quobblix {

// The native tools as a desktop game has them: the values in "quobtools.json" of the data folder, which no other
// program shares, written whole or not at all; a damaged file reads as empty. The app-set id is made once at random
// and kept there. Asynchronous answers come as native events a frame later.
class QuobToolsDesktop : public IQuobToolsNativeBridge {
 public:
  static constexpr const char* FILE_NAME = "quobtools.json";

  void Init(const std::string& eventObjectName) override;
  void SetDebugMode(bool enabled) override { debug = enabled; }
  void SetValue(const std::string& key, const std::string& value) override;
  std::string GetValue(const std::string& key, const std::string& defaultValue) override;
  void RemoveValue(const std::string& key) override;
  // A desktop game's package holds none of the maker's data.
  bool ContainsDataInPackage(const std::string&) override { return false; }
  void RequestDeviceId() override;
  void SetProductionAppId(const std::string& id) override { production_app_id = id; }
  void SetPlatformName(const std::string& name) override { platform_name = name; }
  void GetValueAsync(const std::string& key, const std::string& defaultValue) override;
  void SetValueAsync(const std::string& key, const std::string& value) override;
  void RemoveValueAsync(const std::string& key) override;
  std::string encryptAES256(const std::string&) override { return ""; }
  std::string decryptAES256(const std::string&) override { return ""; }

  const std::string& ProductionAppId() const { return production_app_id; }
  const std::string& PlatformName() const { return platform_name; }

 private:
  void Read();
  // A failed write is logged, and the values stay in memory.
  void Write();
  void Answer(const std::string& eventKey, const std::string& value) const;
  void AnswerAsync(const std::string& operation, const std::string& key, const std::string& value) const;

  FilePath path;
  std::string event_object;
  std::string app_set_id;
  std::map<std::string, std::string> values;
  std::string production_app_id;
  std::string platform_name;
  bool debug = false;
};

}  // namespace Quobblix
