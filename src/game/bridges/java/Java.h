#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Singleton.h"

// Our small door to the Java side of an Android build: static methods called by name, values boxed, objects held by
// handle, and Java interfaces answered by proxies. This build has no Java, so every call fails as a missing class
// does; a test puts a runtime of its own in place to see what the game would ask.
namespace Quobblix::Java {

// The game's activity class, and its class-wide field that holds the running activity.
inline constexpr const char* PLAYER_CLASS = "com.quobblix.derivozo.GameActivity";
inline constexpr const char* PLAYER_ACTIVITY_FIELD = "currentActivity";

// What failed on the Java side, with its exception's text.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A Java object held by the game; the null object has id 0.
struct Object {
  int64_t id = 0;
  std::string className;

  explicit operator bool() const { return id != 0; }
  bool operator==(const Object&) const = default;
};

// A boxed value: nothing (void or null), a boolean, an int, a String, a String array or an object.
using Value = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, Object>;
using Arguments = std::vector<Value>;

// Boxes a C++ value, so that a call's arguments read as they would in Java.
inline Value Box(bool value) { return value; }
inline Value Box(int value) { return value; }
inline Value Box(std::string value) { return value; }
inline Value Box(const char* value) { return std::string(value); }
inline Value Box(const Object& value) { return value; }

// Null for an absent String or any other type.
std::optional<std::string> AsString(const Value& value);
bool AsBool(const Value& value);
std::vector<std::string> AsStrings(const Value& value);
Object AsObject(const Value& value);

// What a proxy hears: the method's name and its arguments. It answers with what the method returns.
using ProxyHandler = std::function<Value(const std::string& method, const Arguments& arguments)>;

// A virtual machine. Every operation throws JavaError when Java refuses it.
class Runtime {
 public:
  virtual ~Runtime() = default;
  virtual Value CallStatic(const std::string& className, const std::string& method, const Arguments& arguments);
  virtual Value GetStatic(const std::string& className, const std::string& field);
  virtual Value Call(const Object& object, const std::string& method, const Arguments& arguments);
  // With the class's constructor that takes no arguments.
  virtual Object New(const std::string& className);
  virtual void Set(const Object& object, const std::string& field, const Value& value);
  // An object of the Java interface whose methods all reach `handler`.
  virtual Object Proxy(const std::string& interfaceName, ProxyHandler handler);
};

// The runtime in use: one with no Java unless a test gives another.
Runtime& Current();
void Use(std::shared_ptr<Runtime> runtime);

// A handle of a Java class, found by name; each call goes to Current().
class Class {
 public:
  explicit Class(std::string name) : name(std::move(name)) {}
  const std::string& Name() const { return name; }

  template <typename... Args>
  Value CallStatic(const std::string& method, Args&&... arguments) const {
    return Current().CallStatic(name, method, Arguments{Box(std::forward<Args>(arguments))...});
  }
  Value GetStatic(const std::string& field) const { return Current().GetStatic(name, field); }

 private:
  std::string name;
};

template <typename... Args>
Value Call(const Object& object, const std::string& method, Args&&... arguments) {
  return Current().Call(object, method, Arguments{Box(std::forward<Args>(arguments))...});
}

// The Java side's answers: a text sent to a method of a named scene object. Each arrives on the main thread at the
// next frame; one that no receiver takes is dropped with a warning.
class NativeMessages : public Singleton<NativeMessages> {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  // Any thread may send.
  void Send(const std::string& objectName, const std::string& method, const std::string& text);
  // The receiver lasts until it is taken back; a second one for the same name replaces the first.
  void Receive(const std::string& objectName, const std::string& method, Receiver receiver);
  void StopReceiving(const std::string& objectName);
  // Hands over what was sent before this frame; the services' root calls it once a frame.
  void Deliver();

 private:
  struct Message {
    std::string objectName;
    std::string method;
    std::string text;
  };

  std::mutex mutex;
  std::vector<Message> queued;
  std::map<std::pair<std::string, std::string>, Receiver> receivers;
};

}  // namespace Quobblix::Java
