/*
 * Turns the two message records into JSON text and back. Writing stores each field as a string.
 * Reading goes through ParseObject for the document and Member for each field, and a runtime_error
 * from either ends as an empty optional.
 */
#include "game/bridges/tools/QuobToolsData.h"

#include "engine/json/Json.h"

namespace Quobblix::Utils {
namespace {

// A JSON null counts as absent, so {"key": null} reads the same as {}.
std::optional<std::string> Member(const Json& object, std::string_view name) {
  const Json* member = object.Find(name);
  if (!member || member->IsNull()) return std::nullopt;
  return member->AsString();
}

std::optional<Json> ParseObject(const std::string& text) {
  try {
    Json document = Json::Parse(text);
    // The result is unused: the call is there for its type check, whose runtime_error the catch
    // below turns into no document.
    document.AsObject();
    return document;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string QuobToolsEventData::ToJson() const {
  return Json(Json::Object{{"key", Json(key)}, {"value", Json(value)}}).Dump();
}

std::string QuobToolsAsyncData::ToJson() const {
  return Json(Json::Object{{"operation", Json(operation)}, {"key", Json(key)}, {"value", Json(value)}}).Dump();
}

std::optional<QuobToolsEventData> ParseEventJson(const std::string& text) {
  const std::optional<Json> document = ParseObject(text);
  if (!document) return std::nullopt;
  try {
    const std::optional<std::string> key = Member(*document, "key");
    if (!key) return std::nullopt;
    // Only the key is required: {"key": "a"} gives "a" with an empty value.
    return QuobToolsEventData{*key, Member(*document, "value").value_or("")};
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::optional<QuobToolsAsyncData> ParseAsyncJson(const std::string& text) {
  const std::optional<Json> document = ParseObject(text);
  if (!document) return std::nullopt;
  try {
    // No field is required here, so {} gives a record of three empty strings.
    return QuobToolsAsyncData{Member(*document, "operation").value_or(""), Member(*document, "key").value_or(""),
                              Member(*document, "value").value_or("")};
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace Quobblix::Utils
