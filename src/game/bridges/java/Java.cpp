/*
 * Holds the runtime in use, whose base version refuses each operation as a missing class, and
 * carries texts from the Java side to the game. Send queues a text under the mutex; Deliver takes
 * the queue and looks up a receiver by object and method name. The receivers have no lock, so
 * Receive, StopReceiving and Deliver belong on one thread.
 */
#include "game/bridges/java/Java.h"

#include "engine/base/Log.h"

namespace Quobblix::Java {
namespace {

// Made at the first call, so it is ready whatever the order of static initialisation. The
// reference lets Use replace the pointer.
std::shared_ptr<Runtime>& InUse() {
  static std::shared_ptr<Runtime> runtime = std::make_shared<Runtime>();
  return runtime;
}

[[noreturn]] void NoClass(const std::string& className) {
  throw JavaError("java.lang.ClassNotFoundException: " + className);
}

}  // namespace

std::optional<std::string> AsString(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::nullopt;
}

// No conversion: null, the int 1 and the text "true" are all false.
bool AsBool(const Value& value) {
  const auto* flag = std::get_if<bool>(&value);
  return flag && *flag;
}

std::vector<std::string> AsStrings(const Value& value) {
  if (const auto* list = std::get_if<std::vector<std::string>>(&value)) return *list;
  return {};
}

Object AsObject(const Value& value) {
  if (const auto* object = std::get_if<Object>(&value)) return *object;
  return {};
}

Value Runtime::CallStatic(const std::string& className, const std::string&, const Arguments&) { NoClass(className); }
Value Runtime::GetStatic(const std::string& className, const std::string&) { NoClass(className); }
Value Runtime::Call(const Object& object, const std::string&, const Arguments&) { NoClass(object.className); }
Object Runtime::New(const std::string& className) { NoClass(className); }
void Runtime::Set(const Object& object, const std::string&, const Value&) { NoClass(object.className); }
Object Runtime::Proxy(const std::string& interfaceName, ProxyHandler) { NoClass(interfaceName); }

Runtime& Current() { return *InUse(); }
// Null puts the runtime without Java back. A reference taken from Current() before this lasts only
// while something else holds the old runtime.
void Use(std::shared_ptr<Runtime> runtime) { InUse() = runtime ? std::move(runtime) : std::make_shared<Runtime>(); }

void NativeMessages::Send(const std::string& objectName, const std::string& method, const std::string& text) {
  const std::lock_guard lock(mutex);
  queued.push_back({objectName, method, text});
}

void NativeMessages::Receive(const std::string& objectName, const std::string& method, Receiver receiver) {
  receivers[{objectName, method}] = std::move(receiver);
}

void NativeMessages::StopReceiving(const std::string& objectName) {
  std::erase_if(receivers, [&](const auto& entry) { return entry.first.first == objectName; });
}

void NativeMessages::Deliver() {
  std::vector<Message> due;
  {
    const std::lock_guard lock(mutex);
    // The lock covers just the swap, so a receiver may call Send without a deadlock; what it sends
    // waits for the next Deliver.
    due.swap(queued);
  }
  for (const Message& message : due) {
    const auto receiver = receivers.find({message.objectName, message.method});
    if (receiver == receivers.end()) {
      Log::Warning("Native message {} for the object {} has no receiver: dropped", message.method, message.objectName);
      continue;
    }
    // A copy, as the receiver may take itself back.
    const Receiver call = receiver->second;
    call(message.text);
  }
}

}  // namespace Quobblix::Java
