/*
 * Keeps string values and an app-set id in memory and mirrors them to one JSON file. Init has to
 * come first, since it sets the file path and the object that receives answers, and loads what was
 * stored. After that, lookups use the map alone, and a change rewrites the whole file. The
 * asynchronous calls do their work at once and then send the outcome as a message.
 */
#include "game/bridges/tools/QuobToolsDesktop.h"

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Guid.h"
#include "engine/platform/files/DataFolder.h"
#include "game/bridges/java/Java.h"
#include "game/bridges/tools/QuobTools.h"
#include "game/bridges/tools/QuobToolsData.h"

namespace Quobblix {
namespace {

// Far more than the game keeps there.
constexpr size_t LARGEST_FILE = 4 << 20;

}  // namespace

void QuobToolsDesktop::Init(const std::string& eventObjectName) {
  event_object = eventObjectName;
  path = DataFolder::Path() / FILE_NAME;
  Read();
}

void QuobToolsDesktop::Read() {
  // Emptied first, so that a repeated Init with no file keeps nothing from before.
  values.clear();
  app_set_id.clear();
  FileSystem& files = *FileSystem::Current();
  try {
    if (!files.Exists(path)) return;
    const Json document = Json::Parse(files.ReadAtMost(path, LARGEST_FILE));
    // An id that is not a string is skipped without losing the values.
    if (const Json* id = document.Find("app_set_id"); id && id->IsString()) app_set_id = id->AsString();
    if (const Json* stored = document.Find("values")) {
      for (const auto& [key, value] : stored->AsObject()) values[key] = value.AsString();
    }
  } catch (const std::runtime_error& error) {
    Log::Warning("The native tools' values could not be read, and start empty: {}", error.what());
    // Drops what was read before the error too: if the third of five values fails, none are kept.
    values.clear();
    app_set_id.clear();
  }
}

void QuobToolsDesktop::Write() {
  Json::Object stored;
  for (const auto& [key, value] : values) stored.push_back({key, Json(value)});
  const std::string text =
      Json(Json::Object{{"app_set_id", Json(app_set_id)}, {"values", Json(std::move(stored))}}).DumpIndented();
  try {
    FileSystem::Current()->WriteAtomically(path, text);
  } catch (const FileError& error) {
    Log::Warning("The native tools' values could not be written: {}", error.what());
  }
}

void QuobToolsDesktop::SetValue(const std::string& key, const std::string& value) {
  values[key] = value;
  Write();
}

std::string QuobToolsDesktop::GetValue(const std::string& key, const std::string& defaultValue) {
  const auto found = values.find(key);
  return found == values.end() ? defaultValue : found->second;
}

void QuobToolsDesktop::RemoveValue(const std::string& key) {
  // Erasing an unknown key removes nothing and so costs no write.
  if (values.erase(key)) Write();
}

void QuobToolsDesktop::Answer(const std::string& eventKey, const std::string& value) const {
  Java::NativeMessages::Instance().Send(event_object, QuobTools::RECEIVER,
                                        Utils::QuobToolsEventData{eventKey, value}.ToJson());
}

void QuobToolsDesktop::AnswerAsync(const std::string& operation, const std::string& key,
                                   const std::string& value) const {
  // The inner record travels as a string inside the outer one, so a receiver parses twice: the
  // event first, then its value.
  Answer(QuobTools::EVENT_ON_RECEIVED_VALUE_ASYNC, Utils::QuobToolsAsyncData{operation, key, value}.ToJson());
}

void QuobToolsDesktop::RequestDeviceId() {
  // An empty id means none was made yet. It is written before it is sent, and later requests
  // answer with the same one.
  if (app_set_id.empty()) {
    app_set_id = NewGuid();
    Write();
  }
  Answer(QuobTools::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, app_set_id);
}

void QuobToolsDesktop::GetValueAsync(const std::string& key, const std::string& defaultValue) {
  // The answer carries the default when the key is unknown; nothing is stored.
  AnswerAsync(Utils::QuobToolsAsyncData::EVENT_GET, key, GetValue(key, defaultValue));
}

void QuobToolsDesktop::SetValueAsync(const std::string& key, const std::string& value) {
  SetValue(key, value);
  AnswerAsync(Utils::QuobToolsAsyncData::EVENT_SET, key, value);
}

void QuobToolsDesktop::RemoveValueAsync(const std::string& key) {
  RemoveValue(key);
  // Sent even when there was nothing to remove.
  AnswerAsync(Utils::QuobToolsAsyncData::EVENT_REMOVE, key, "");
}

}  // namespace Quobblix
