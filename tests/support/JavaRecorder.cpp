/*
 * Stands in for Java in tests. The constructor installs the recorder as the runtime in use; calls
 * then leave lines of text in one list, and replies come from `answers`. A test fills `answers`
 * and `missing` first, runs the code that talks to Java, and compares the lines that Take hands
 * over.
 */
#include "support/JavaRecorder.h"

#include <fmt/format.h>

#include <algorithm>

namespace Java = Quobblix::Java;

JavaRecorder::JavaRecorder() {
  // The deleter does nothing because the test owns the recorder: letting go of the runtime must
  // not free it.
  Java::Use(std::shared_ptr<JavaRecorder>(this, [](JavaRecorder*) {}));
}

JavaRecorder::~JavaRecorder() { Java::Use(nullptr); }

// Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
// "android.app.Activity" becomes "Activity".
std::string JavaRecorder::Short(const std::string& className) { return className.substr(className.rfind('.') + 1); }

// Text is put in quotes, so the string "1" and the number 1 differ in a recorded line. Quotes
// inside the text are not escaped.
std::string JavaRecorder::Show(const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return "null";
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
  if (const auto* list = std::get_if<std::vector<std::string>>(&value))
    return fmt::format("[{}]", fmt::join(*list, ","));
  const auto& object = std::get<Object>(value);
  return object ? fmt::format("{}#{}", Short(object.className), object.id) : "null";
}

// Compares full names, package included. Callers run it before they record, so a refused call
// leaves no line.
void JavaRecorder::Refuse(const std::string& className) const {
  if (std::ranges::find(missing, className) != missing.end()) {
    throw Java::JavaError("java.lang.ClassNotFoundException: " + className);
  }
}

std::string JavaRecorder::Line(const std::string& target, const std::string& name, const Arguments& arguments) const {
  std::vector<std::string> shown;
  for (const Value& argument : arguments) shown.push_back(Show(argument));
  return fmt::format("{}.{}({})", target, name, fmt::join(shown, ", "));
}

JavaRecorder::Value JavaRecorder::CallStatic(const std::string& className, const std::string& method,
                                             const Arguments& arguments) {
  Refuse(className);
  calls.push_back(Line(Short(className), method, arguments));
  // Neither the class nor the arguments count here: one entry serves all methods of this name.
  const auto answer = answers.find(method);
  return answer == answers.end() ? Value() : answer->second;
}

JavaRecorder::Value JavaRecorder::GetStatic(const std::string& className, const std::string& field) {
  Refuse(className);
  calls.push_back(fmt::format("{}.{}", Short(className), field));
  const auto answer = answers.find(field);
  return answer == answers.end() ? Value() : answer->second;
}

JavaRecorder::Value JavaRecorder::Call(const Object& object, const std::string& method, const Arguments& arguments) {
  // A null target throws before anything is recorded. The object's class is not looked up in
  // `missing`.
  if (!object) throw Java::JavaError("java.lang.NullPointerException");
  calls.push_back(Line(Show(object), method, arguments));
  const auto answer = answers.find(method);
  return answer == answers.end() ? Value() : answer->second;
}

// Ids start at 1 and run on across classes, so an id in a line points to one object.
JavaRecorder::Object JavaRecorder::Make(const std::string& className) { return {++last_id, className}; }

JavaRecorder::Object JavaRecorder::New(const std::string& className) {
  Refuse(className);
  const Object object = Make(className);
  calls.push_back(fmt::format("new {}", Show(object)));
  return object;
}

void JavaRecorder::Set(const Object& object, const std::string& field, const Value& value) {
  // Unlike Call, this takes a null object, and the line then begins with "null.".
  calls.push_back(fmt::format("{}.{} = {}", Show(object), field, Show(value)));
}

JavaRecorder::Object JavaRecorder::Proxy(const std::string& interfaceName, Java::ProxyHandler handler) {
  Refuse(interfaceName);
  // Kept so that a test can invoke the handler as Java would. No line is recorded for it.
  proxies.push_back(std::move(handler));
  return Make(interfaceName);
}

std::vector<std::string> JavaRecorder::Take() { return std::exchange(calls, {}); }

void GiveActivity(JavaRecorder& java) {
  // On a fresh recorder these two become Activity#1 and Context#2, and the next object gets number
  // 3.
  java.answers[Java::PLAYER_ACTIVITY_FIELD] = java.Make("android.app.Activity");
  java.answers["getApplicationContext"] = java.Make("android.content.Context");
}
