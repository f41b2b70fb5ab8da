#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SingleInstance.h"
#include "game/bridges/tools/IQuobToolsNativeBridge.h"
#include "game/bridges/tools/QuobToolsData.h"

namespace Quobblix {

// The door to the native tools: a value store that the maker's apps on one device share, its keys and values
// encrypted with AES; the app-set id; and the platform's name and the production app id, which the native side
// needs. Lives on the services' object; with none, writes do nothing and reads give their defaults.
class QuobTools : public Component, public SingleInstance<QuobTools> {
 public:
  static constexpr const char* EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
  static constexpr const char* EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
  // The method of this object to which the native side sends its events.
  static constexpr const char* RECEIVER = "OnReceiveNativeEvent";

  static void SetValue(const std::string& key, const std::string& value);
  // The default on any failure.
  static std::string GetValue(const std::string& key, const std::string& defaultValue = "");
  static void RemoveValue(const std::string& key);
  // One operation on a key at a time, in the order asked. The callback gets the plain value, or the default.
  static void GetValueAsync(const std::string& key, std::function<void(const std::string&)> callback,
                            const std::string& defaultValue = "");
  // The callback, if any, hears true once the native side has kept the value.
  static void SetValueAsync(const std::string& key, const std::string& value,
                            std::function<void(bool)> callback = nullptr);
  static bool ContainsDataInPackage(const std::string& data);
  // Answered through onReceivedDeviceAppSetId.
  static void RequestDeviceId();
  static void SetPlatformName(const std::string& name);
  static void SetProductionAppId(const std::string& id);
  static void SetDebugMode(bool enabled);
  static std::string EncryptAES256(const std::string& data);
  static std::string DecryptAES256(const std::string& data);

  // A native event, as JSON.
  void OnReceiveNativeEvent(const std::string& text);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Receives the app-set id.
  std::function<void(const std::string&)> onReceivedDeviceAppSetId;
  // The native side in use.
  IQuobToolsNativeBridge& Bridge() { return *quobTools; }

 private:
  void Init();
  Routine SetValuesFromAppConfig();
  Routine GetValueCoroutine(std::string key, std::function<void(const std::string&)> callback,
                            std::string defaultValue);
  Routine SetValueCoroutine(std::string key, std::string value, std::function<void(bool)> callback);
  void AddCoroutineToList(const std::string& key, Routine routine);
  void OnOperationEnded(const std::string& key);
  // The first answer of this operation for this key, taken out of the list.
  std::optional<std::string> TakeAnswer(const std::string& key, const std::string& operation);

  std::unique_ptr<IQuobToolsNativeBridge> quobTools;
  bool isInitialized = false;
  // The operations that wait for the one running on their key.
  std::map<std::string, std::deque<Routine>> pending_operations;
  std::vector<Utils::QuobToolsAsyncData> receivedAsyncValues;
  DESIGNER_FIELDS(QuobTools, Component)
};

}  // namespace Quobblix
