#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Quobblix {

// What the native tools side does for the game: a value store that the maker's apps on one device share, the
// device's app-set id and two settings. Answers to the asynchronous operations come as native events.
class IQuobToolsNativeBridge {
 public:
  virtual ~IQuobToolsNativeBridge() = default;
  // Events go to the scene object of this name.
  virtual void Init(const std::string& eventObjectName) = 0;
  virtual void SetDebugMode(bool enabled) = 0;
  virtual void SetValue(const std::string& key, const std::string& value) = 0;
  virtual std::string GetValue(const std::string& key, const std::string& defaultValue) = 0;
  virtual void RemoveValue(const std::string& key) = 0;
  virtual bool ContainsDataInPackage(const std::string& data) = 0;
  virtual void RequestDeviceId() = 0;
  virtual void SetProductionAppId(const std::string& id) = 0;
  virtual void SetPlatformName(const std::string& name) = 0;
  virtual void GetValueAsync(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetValueAsync(const std::string& key, const std::string& value) = 0;
  virtual void RemoveValueAsync(const std::string& key) = 0;
  virtual std::string encryptAES256(const std::string& data) = 0;
  virtual std::string decryptAES256(const std::string& data) = 0;
};

// Where there is no native side: nothing is kept and no event comes.
class QuobToolsDummy : public IQuobToolsNativeBridge {
 public:
  void Init(const std::string&) override {}
  void SetDebugMode(bool) override {}
  void SetValue(const std::string&, const std::string&) override {}
  std::string GetValue(const std::string&, const std::string&) override { return ""; }
  void RemoveValue(const std::string&) override {}
  bool ContainsDataInPackage(const std::string&) override { return false; }
  void RequestDeviceId() override {}
  void SetProductionAppId(const std::string&) override {}
  void SetPlatformName(const std::string&) override {}
  void GetValueAsync(const std::string&, const std::string&) override {}
  void SetValueAsync(const std::string&, const std::string&) override {}
  void RemoveValueAsync(const std::string&) override {}
  std::string encryptAES256(const std::string&) override { return ""; }
  std::string decryptAES256(const std::string&) override { return ""; }

  // Offered to a caller that waits for the device's id; nothing here ever has one to give.
  Event<const std::string&> GotDeviceId;
};

// For a build whose native side has no tools library yet: nothing is kept, a read gives its default and no event
// comes.
class QuobToolsIOS : public IQuobToolsNativeBridge {
 public:
  void Init(const std::string&) override {}
  void SetDebugMode(bool) override {}
  void SetValue(const std::string&, const std::string&) override {}
  std::string GetValue(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  void RemoveValue(const std::string&) override {}
  bool ContainsDataInPackage(const std::string&) override { return false; }
  void RequestDeviceId() override {}
  void SetProductionAppId(const std::string&) override {}
  void SetPlatformName(const std::string&) override {}
  void GetValueAsync(const std::string&, const std::string&) override {}
  void SetValueAsync(const std::string&, const std::string&) override {}
  void RemoveValueAsync(const std::string&) override {}
  std::string encryptAES256(const std::string&) override { return ""; }
  std::string decryptAES256(const std::string&) override { return ""; }
};

}  // namespace Quobblix
