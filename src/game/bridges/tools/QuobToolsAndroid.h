#pragma once

#include "game/bridges/java/Java.h"
#include "game/bridges/tools/IQuobToolsNativeBridge.h"

namespace Quobblix {

// The native tools on Android, reached by static Java calls. Without the bridge object or the activity every
// operation does nothing and a read gives its default; Init alone needs them and fails without them.
class QuobToolsAndroid : public IQuobToolsNativeBridge {
 public:
  static constexpr const char* ANDROID_BRIDGE_CLASS = "com.quobblix.tools.stagix.StagixBridge";

  void Init(const std::string& eventObjectName) override;
  void SetDebugMode(bool enabled) override;
  void SetValue(const std::string& key, const std::string& value) override;
  std::string GetValue(const std::string& key, const std::string& defaultValue) override;
  void RemoveValue(const std::string& key) override;
  bool ContainsDataInPackage(const std::string& data) override;
  void RequestDeviceId() override;
  void SetProductionAppId(const std::string& id) override;
  void SetPlatformName(const std::string& name) override;
  void GetValueAsync(const std::string& key, const std::string& defaultValue) override;
  void SetValueAsync(const std::string& key, const std::string& value) override;
  void RemoveValueAsync(const std::string& key) override;
  // The native side does no encryption of its own.
  std::string encryptAES256(const std::string&) override { return ""; }
  std::string decryptAES256(const std::string&) override { return ""; }

 private:
  void SetUp(const std::string& eventObjectName);
  bool Ready() const { return nativeBridge && activity; }
  template <typename... Args>
  Java::Value CallIfReady(const std::string& method, Args&&... arguments) {
    if (!Ready()) return {};
    return bridge.CallStatic(method, std::forward<Args>(arguments)...);
  }

  Java::Class bridge{ANDROID_BRIDGE_CLASS};
  Java::Object activity;
  Java::Object context;
  Java::Object nativeBridge;
};

}  // namespace Quobblix
