#pragma once

#include <string>

#include "engine/assets/Resource.h"

// What differs between one publisher's build and another's. content/settings.yaml holds it and explains each field.
class GameSettings : public Resource {
 public:
  // One shared copy for the run; a test may change it.
  static GameSettings& Current();

  void OnLoaded() override;

  std::string bundleId;
  int memoryMb = 0;
  // Each is empty, or a web address without a closing slash.
  std::string primaryConfigServer;
  std::string secondaryConfigServer;
  std::string apiServer;
  std::string analyticsServer;
  // What the maker's apps on one device share their stored values with: readable only with the same three.
  std::string aesPassword;
  std::string aesSalt;
  std::string aesVector;  // 16 characters
  DESIGNER_FIELDS(GameSettings, Resource, bundleId, memoryMb, primaryConfigServer, secondaryConfigServer, apiServer,
                  analyticsServer, aesPassword, aesSalt, aesVector)
};

// A configuration document that ships with the game, beside the settings.
class ShippedConfig : public Resource {
 public:
  // Empty when there is none of that name.
  static std::string Text(const std::string& name);

  void Check() override;

 private:
  std::string json;
  DESIGNER_FIELDS(ShippedConfig, Resource, json)
};
