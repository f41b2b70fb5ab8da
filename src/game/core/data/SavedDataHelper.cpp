/*
 * Turns stored text into dates and JSON, treating blank text as a missing value in both.
 */
#include "game/core/data/SavedDataHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/bridges/SystemUtils.h"

bool SavedDataHelper::TryGetUnfixedDateTime(std::string_view text, DateTime& date) {
  // Blank text counts as exact: the smallest date comes back with true, so the caller sees no
  // doubtful date.
  const auto exact = Strings::Trim(text).empty() ? DateTime::MinValue() : TryParseDate(text);
  date = exact ? *exact : SystemUtils::DateTimeParse(text);
  return exact.has_value();
}

bool SavedDataHelper::TryGetUnfixedDateTimeByKey(const SavedKey& key, DateTime& date) {
  return TryGetUnfixedDateTime(SavedData::GetString(key.text), date);
}

Json SavedDataHelper::ReadDocument(const SavedKey& key) {
  const std::string text = SavedData::GetJSON(key.text);
  // Malformed text makes the parser throw, which GetFromJson() catches; blank text never reaches
  // it.
  return Strings::Trim(text).empty() ? Json() : Json::Parse(text);
}

void SavedDataHelper::ReportUnreadable(const SavedKey& key, const JsonError& error) {
  Log::Warning("The saved value \"{}\" cannot be read and counts as empty: {}", key.text, error.what());
}
