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
  // The privacy policy's web page for each of the maker's accounts, and the pages that list its apps in each store.
  // An empty one is never opened: the game shows its own policy instead.
  std::string privacyPolicyQuobblix;
  std::string privacyPolicyBramblewood;
  std::string privacyPolicyOrrery;
  std::string privacyPolicyCandlenut;
  std::string storeAndroid;
  std::string storeAmazon;
  std::string storeIos;
  // SHA-512 of the testers' console code, as 128 lowercase hexadecimal digits. Empty, or anything else, opens nothing.
  std::string consoleAccessDigest;
  // Where the console keeps snapshots of the saved data online: an https:// origin. Empty, it has none.
  std::string snapshotServer;
  DESIGNER_FIELDS(GameSettings, Resource, bundleId, memoryMb, primaryConfigServer, secondaryConfigServer, apiServer,
                  analyticsServer, aesPassword, aesSalt, aesVector, privacyPolicyQuobblix, privacyPolicyBramblewood,
                  privacyPolicyOrrery, privacyPolicyCandlenut, storeAndroid, storeAmazon, storeIos, consoleAccessDigest,
                  snapshotServer)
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
