/*
 * Loads the game's settings and shipped configuration texts, and refuses bad content as it is
 * read. GameSettings::OnLoaded also tidies the server addresses, so code that gets the settings
 * through Current can append a path directly. ShippedConfig hands out raw JSON by name, while its
 * Check parses the same text just to prove that it can be read.
 */
#include "game/config/GameSettings.h"

#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"
#include "engine/json/JsonConvert.h"
#include "game/config/AppConfigData.h"

REGISTER(GameSettings)
REGISTER(ShippedConfig)

namespace {

// Holds the asset, which would otherwise go at a scene change.
struct LoadedSettings : Singleton<LoadedSettings> {
  Asset<GameSettings> asset = Resources::Load<GameSettings>("settings#game");
};

}  // namespace

GameSettings& GameSettings::Current() { return *LoadedSettings::Instance().asset; }

void GameSettings::OnLoaded() {
  // Pointers, so that the trimming below changes the members themselves. An empty server passes
  // both tests, and pop_back is never reached on an empty string.
  for (std::string* server : {&primaryConfigServer, &secondaryConfigServer, &apiServer, &analyticsServer}) {
    if (!server->empty() && !server->starts_with("http://") && !server->starts_with("https://")) {
      throw BadContent("\"" + *server + "\" must begin with https:// or http://");
    }
    // Removes one slash: "host/" becomes "host", but "host//" becomes "host/".
    if (server->ends_with('/')) server->pop_back();
  }
  if (aesPassword.empty() || aesSalt.empty()) throw BadContent("the shared store needs a password and a salt");
  // AES works in 16-byte blocks. size() counts bytes, so a character that takes two bytes in UTF-8
  // counts twice.
  if (aesVector.size() != 16) throw BadContent("the shared store's vector must be 16 bytes long");
}

std::string ShippedConfig::Text(const std::string& name) {
  const auto config = Resources::Load<ShippedConfig>("settings#" + name);
  // Returned by value, so the text outlives the local handle to the asset.
  return config ? config->json : "";
}

void ShippedConfig::Check() {
  try {
    // The parsed result is dropped; only success and the presence of info matter. A document can
    // be valid JSON and still fail here.
    if (!FromJsonText<Quobblix::AppConfigData>(json).info) throw BadContent("the configuration has no info");
  } catch (const JsonError& error) {
    // Turns a parse error into BadContent, so both kinds of failure leave as the same type with
    // the parser's message kept.
    throw BadContent(error.what());
  }
}
