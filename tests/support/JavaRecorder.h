#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/bridges/java/Java.h"

// A Java virtual machine that writes down what it is asked, one line a call, and answers as a test sets. Methods with
// no answer return nothing; the classes in `missing` throw as absent ones do. It lasts while it is in use.
class JavaRecorder : public Quobblix::Java::Runtime {
 public:
  using Value = Quobblix::Java::Value;
  using Arguments = Quobblix::Java::Arguments;
  using Object = Quobblix::Java::Object;

  // Puts itself in use; the destructor puts back the Java-less one.
  JavaRecorder();
  ~JavaRecorder() override;

  Value CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) override;
  Value GetStatic(const std::string& className, const std::string& field) override;
  Value Call(const Object& object, const std::string& method, const Arguments& arguments) override;
  Object New(const std::string& className) override;
  void Set(const Object& object, const std::string& field, const Value& value) override;
  Object Proxy(const std::string& interfaceName, Quobblix::Java::ProxyHandler handler) override;

  // A fresh object of the class, as Java would hand one over.
  Object Make(const std::string& className);
  // The calls so far, as "Class.method(arguments)", and forgets them.
  std::vector<std::string> Take();
  static std::string Show(const Value& value);

  // By method or field name.
  std::map<std::string, Value> answers;
  std::vector<std::string> missing;
  std::vector<Quobblix::Java::ProxyHandler> proxies;

 private:
  static std::string Short(const std::string& className);
  void Refuse(const std::string& className) const;
  std::string Line(const std::string& target, const std::string& name, const Arguments& arguments) const;

  std::vector<std::string> calls;
  int64_t last_id = 0;
};

// Makes the Android activity and its context exist.
void GiveActivity(JavaRecorder& java);
