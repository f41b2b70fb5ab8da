/*
 * Forwards each operation to a static method of the Java bridge class. Init has to come first: it
 * fetches the activity, the application context and the bridge object, and until the activity and
 * bridge object exist CallIfReady returns an empty value instead of calling Java.
 */
#include "game/bridges/tools/QuobToolsAndroid.h"

namespace Quobblix {

// The order matters: the activity is needed both to get the context and to get the bridge object.
void QuobToolsAndroid::SetUp(const std::string& eventObjectName) {
  activity = Java::AsObject(Java::Class(Java::PLAYER_CLASS).GetStatic(Java::PLAYER_ACTIVITY_FIELD));
  context = Java::AsObject(Java::Call(activity, "getApplicationContext"));
  nativeBridge = Java::AsObject(bridge.CallStatic("getInstance", activity));
  bridge.CallStatic("setEventObjectName", eventObjectName);
}

void QuobToolsAndroid::Init(const std::string& eventObjectName) {
  // Once the bridge object exists, a repeated Init keeps the event object name given first but
  // still calls the Java init again. After a failed set-up the next Init tries anew.
  if (!nativeBridge) SetUp(eventObjectName);
  if (!nativeBridge) throw Java::JavaError("The native tools' bridge did not start");
  bridge.CallStatic("init", activity, context);
}

void QuobToolsAndroid::SetDebugMode(bool enabled) { CallIfReady("setDebugMode", enabled); }

void QuobToolsAndroid::SetValue(const std::string& key, const std::string& value) {
  CallIfReady("setValue", key, value);
}

std::string QuobToolsAndroid::GetValue(const std::string& key, const std::string& defaultValue) {
  const std::optional<std::string> answer = Java::AsString(CallIfReady("getValue", key, defaultValue));
  // An empty answer counts as no value, so a stored empty text also reads as the default.
  return answer && !answer->empty() ? *answer : defaultValue;
}

void QuobToolsAndroid::RemoveValue(const std::string& key) { CallIfReady("removeValue", key); }

bool QuobToolsAndroid::ContainsDataInPackage(const std::string& data) {
  return Java::AsBool(CallIfReady("containsDataInPackage", data));
}

void QuobToolsAndroid::RequestDeviceId() { CallIfReady("requestDeviceId"); }
void QuobToolsAndroid::SetProductionAppId(const std::string& id) { CallIfReady("setProductionAppId", id); }
void QuobToolsAndroid::SetPlatformName(const std::string& name) { CallIfReady("setPlatformName", name); }

void QuobToolsAndroid::GetValueAsync(const std::string& key, const std::string& defaultValue) {
  CallIfReady("getValueAsync", key, defaultValue);
}

void QuobToolsAndroid::SetValueAsync(const std::string& key, const std::string& value) {
  CallIfReady("setValueAsync", key, value);
}

void QuobToolsAndroid::RemoveValueAsync(const std::string& key) { CallIfReady("removeValueAsync", key); }

}  // namespace Quobblix
