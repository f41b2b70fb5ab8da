/*
 * Keeps encrypted key-value pairs in a native store, by a synchronous path and an asynchronous
 * one. The static methods look up the current instance and pass the work to its bridge. An
 * asynchronous operation encrypts on a worker, hands the cipher text to the bridge, then checks
 * each frame until OnReceiveNativeEvent has put the matching answer into receivedAsyncValues.
 * Operations on one key run in turn through pending_operations, while those on different keys may
 * overlap.
 */
#include "game/bridges/tools/QuobTools.h"

#include "engine/base/Log.h"
#include "engine/platform/Workers.h"
#include "engine/platform/crypto/Crypto.h"
#include "game/bridges/PlatformUtils.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/cryptography/AES.h"
#include "game/bridges/java/Java.h"
#include "game/bridges/tools/QuobToolsDesktop.h"
#include "game/config/AppConfig.h"

namespace Quobblix {
namespace {

using Cryptography::AES;

// Work for a worker: the settings are read here, on the main thread.
struct Secrets {
  std::string password;
  std::string salt;
  std::string vector;

  static Secrets Current() { return {AES::PASSWORD(), AES::SALT(), AES::INITVECTOR()}; }
};

// Empty text when it fails.
WorkerTask<std::string> EncryptOnWorker(const std::string& text) {
  // The capture calls Secrets::Current before the task is handed over, so the worker has its own
  // copies and never reads the settings itself.
  return Workers::Instance().Run("", [text, secrets = Secrets::Current()]() -> std::string {
    try {
      return Crypto::Base64Encode(AES::EncryptToBytes(text, secrets.password, secrets.salt, secrets.vector));
    } catch (const std::exception&) {
      return "";
    }
  });
}

// The default when it fails.
WorkerTask<std::string> DecryptOnWorker(const std::string& base64, const std::string& defaultValue) {
  return Workers::Instance().Run("", [base64, defaultValue, secrets = Secrets::Current()]() -> std::string {
    try {
      std::string text = base64;
      // Standard Base64 uses '+' but no space, so a space is taken for a plus that was lost on the
      // way: "ab cd" is decoded as "ab+cd".
      std::replace(text.begin(), text.end(), ' ', '+');
      return AES::Decrypt(Crypto::Base64Decode(text), secrets.password, secrets.salt, secrets.vector);
    } catch (const std::exception&) {
      return defaultValue;
    }
  });
}

}  // namespace

REGISTER(QuobTools)

void QuobTools::OnCreate() {
  // Without the claim no bridge is made and quobTools stays null, which is why OnStart checks
  // Current before using it.
  if (!ClaimInstance()) return;
  quobTools = std::make_unique<QuobToolsDesktop>();
  Object().KeepAcrossScenes();
  Init();
}

void QuobTools::Init() {
  if (isInitialized) return;
  receivedAsyncValues.clear();
  // The receiver is registered before the bridge starts, so an event sent during its Init already
  // has somewhere to go. The same object name is used here, in the bridge and in StopReceiving, so
  // it must not change in between.
  Java::NativeMessages::Instance().Receive(Object().Name(), RECEIVER,
                                           [this](const std::string& text) { OnReceiveNativeEvent(text); });
  quobTools->Init(Object().Name());
  quobTools->SetPlatformName(std::string(PlatformUtils::GetCurrentPlatformName()));
  StartRoutine(SetValuesFromAppConfig());
  isInitialized = true;
}

void QuobTools::OnStart() {
  if (Current() != this) return;
  SDKDebug::InitDebugService(SDKDebug::ServiceName::QuobTools);
  if (SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::QuobTools)) quobTools->SetDebugMode(true);
}

void QuobTools::OnDestroy() {
  // The registered lambda holds a bare this, so it has to be removed before the object is gone. An
  // instance that is not the current one leaves the registration alone.
  if (Current() == this && isInitialized) Java::NativeMessages::Instance().StopReceiving(Object().Name());
}

// The production app id comes from the app config, so this waits frame by frame until that is
// loaded. Init does not wait for it, and a failure here ends as a warning.
Routine QuobTools::SetValuesFromAppConfig() {
  while (AppConfig::Instance().state != AppConfig::STATE_LOADED) co_await NextFrame();
  try {
    quobTools->SetProductionAppId(AppConfig::Instance().production_app_id);
  } catch (const std::exception& error) {
    Log::Warning("QuobTools: the production app id did not reach the native side: {}", error.what());
  }
}

// The cipher text of the key is the key in the store, so encryption must give the same text for
// the same key each time, or a stored value could not be found again.
void QuobTools::SetValue(const std::string& key, const std::string& value) {
  if (const Ref<QuobTools> tools = Current()) tools->quobTools->SetValue(AES::Encrypt(key), AES::Encrypt(value));
}

std::string QuobTools::GetValue(const std::string& key, const std::string& defaultValue) {
  const Ref<QuobTools> tools = Current();
  if (!tools) return defaultValue;
  try {
    // Asking with an empty default keeps the caller's plain default away from Decrypt; an empty
    // answer then means that nothing was stored.
    const std::string stored = tools->quobTools->GetValue(AES::Encrypt(key), "");
    return stored.empty() ? defaultValue : AES::Decrypt(stored);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

// The store knows a value by its key's cipher text, so removal asks for that too.
void QuobTools::RemoveValue(const std::string& key) {
  if (const Ref<QuobTools> tools = Current()) tools->quobTools->RemoveValue(AES::Encrypt(key));
}

void QuobTools::GetValueAsync(const std::string& key, std::function<void(const std::string&)> callback,
                              const std::string& defaultValue) {
  const Ref<QuobTools> tools = Current();
  // Here the callback runs before this method returns; otherwise it comes in a later frame.
  // Callers must cope with both.
  if (!tools || !tools->Object().IsActiveInHierarchy()) {
    if (callback) callback(defaultValue);
    return;
  }
  tools->AddCoroutineToList(key, tools->GetValueCoroutine(key, std::move(callback), defaultValue));
}

void QuobTools::SetValueAsync(const std::string& key, const std::string& value, std::function<void(bool)> callback) {
  const Ref<QuobTools> tools = Current();
  if (!tools || !tools->Object().IsActiveInHierarchy()) {
    if (callback) callback(false);
    return;
  }
  tools->AddCoroutineToList(key, tools->SetValueCoroutine(key, value, std::move(callback)));
}

bool QuobTools::ContainsDataInPackage(const std::string& data) {
  const Ref<QuobTools> tools = Current();
  return tools && tools->quobTools->ContainsDataInPackage(data);
}

void QuobTools::RequestDeviceId() {
  if (const Ref<QuobTools> tools = Current()) tools->quobTools->RequestDeviceId();
}
void QuobTools::SetPlatformName(const std::string& name) {
  if (const Ref<QuobTools> tools = Current()) tools->quobTools->SetPlatformName(name);
}
void QuobTools::SetProductionAppId(const std::string& id) {
  if (const Ref<QuobTools> tools = Current()) tools->quobTools->SetProductionAppId(id);
}
void QuobTools::SetDebugMode(bool enabled) {
  if (const Ref<QuobTools> tools = Current()) tools->quobTools->SetDebugMode(enabled);
}
std::string QuobTools::EncryptAES256(const std::string& data) {
  const Ref<QuobTools> tools = Current();
  return tools ? tools->quobTools->encryptAES256(data) : "";
}
std::string QuobTools::DecryptAES256(const std::string& data) {
  const Ref<QuobTools> tools = Current();
  return tools ? tools->quobTools->decryptAES256(data) : "";
}

// The value of an async event is itself JSON and is parsed a second time. The answer is then
// parked until the waiting coroutine takes it.
void QuobTools::OnReceiveNativeEvent(const std::string& text) {
  if (text.empty()) return;
  const std::optional<Utils::QuobToolsEventData> event = Utils::ParseEventJson(text);
  if (!event) return;
  if (event->key == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
    if (onReceivedDeviceAppSetId) onReceivedDeviceAppSetId(event->value);
  } else if (event->key == EVENT_ON_RECEIVED_VALUE_ASYNC) {
    if (std::optional<Utils::QuobToolsAsyncData> answer = Utils::ParseAsyncJson(event->value)) {
      receivedAsyncValues.push_back(std::move(*answer));
    } else {
      Log::Warning("Failed invoking '{}' event. Too few event arguments provided.", event->key);
    }
  } else {
    Log::Warning("Event not registered. Received Key = {}, Values = {}.", event->key, event->value);
  }
}

// A key's entry in the map, even with an empty queue, means that an operation on it is running. Of
// three calls for one key, the first makes the entry and starts, and the other two wait in its
// queue. Each end starts the next, and the third end finds the queue empty and erases the entry.
void QuobTools::AddCoroutineToList(const std::string& key, Routine routine) {
  if (const auto queue = pending_operations.find(key); queue != pending_operations.end()) {
    queue->second.push_back(std::move(routine));
    return;
  }
  pending_operations[key];
  StartRoutine(std::move(routine));
}

void QuobTools::OnOperationEnded(const std::string& key) {
  const auto queue = pending_operations.find(key);
  if (queue == pending_operations.end()) return;
  if (queue->second.empty()) {
    pending_operations.erase(queue);
    return;
  }
  // The routine leaves the queue before it starts, so the queue holds only those still waiting.
  Routine next = std::move(queue->second.front());
  queue->second.pop_front();
  StartRoutine(std::move(next));
}

// Keys are compared as cipher text, so callers pass the encrypted key. The value is copied out
// first because erasing invalidates the iterator.
std::optional<std::string> QuobTools::TakeAnswer(const std::string& key, const std::string& operation) {
  const auto answer = std::ranges::find_if(receivedAsyncValues, [&](const Utils::QuobToolsAsyncData& each) {
    return each.key == key && each.operation == operation;
  });
  if (answer == receivedAsyncValues.end()) return std::nullopt;
  std::string value = answer->value;
  receivedAsyncValues.erase(answer);
  return value;
}

// The parameters are taken by value because a queued routine outlives the caller's references.
Routine QuobTools::GetValueCoroutine(std::string key, std::function<void(const std::string&)> callback,
                                     std::string defaultValue) {
  const WorkerTask<std::string> encrypting = EncryptOnWorker(key);
  while (!encrypting.IsDone()) co_await NextFrame();
  const std::string encryptedKey = encrypting.Result();
  quobTools->GetValueAsync(encryptedKey, defaultValue);
  // The loop tests whether an answer came, not its text, so an empty value also ends the wait.
  std::optional<std::string> stored;
  while (!(stored = TakeAnswer(encryptedKey, Utils::QuobToolsAsyncData::EVENT_GET))) co_await NextFrame();
  const WorkerTask<std::string> decrypting = DecryptOnWorker(*stored, defaultValue);
  while (!decrypting.IsDone()) co_await NextFrame();
  co_await NextFrame();
  // The callback runs while the key still counts as busy, so a new operation it asks for on this
  // key joins the end of the queue.
  if (callback) callback(decrypting.Result());
  OnOperationEnded(key);
}

Routine QuobTools::SetValueCoroutine(std::string key, std::string value, std::function<void(bool)> callback) {
  const WorkerTask<std::string> encryptingKey = EncryptOnWorker(key);
  // Both encryptions start before the wait, so neither has to wait for the other to be requested.
  const WorkerTask<std::string> encryptingValue = EncryptOnWorker(value);
  while (!encryptingKey.IsDone() || !encryptingValue.IsDone()) co_await NextFrame();
  const std::string encryptedKey = encryptingKey.Result();
  quobTools->SetValueAsync(encryptedKey, encryptingValue.Result());
  while (!TakeAnswer(encryptedKey, Utils::QuobToolsAsyncData::EVENT_SET)) co_await NextFrame();
  co_await NextFrame();
  if (callback) callback(true);
  OnOperationEnded(key);
}

}  // namespace Quobblix
