#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/json/JsonConvert.h"
#include "engine/platform/clock/DateTime.h"
#include "game/storage/SavedData.h"

// A key of the saved data, given as text or as an enumeration member, which stands for its name.
struct SavedKey {
  SavedKey(std::string text) : text(std::move(text)) {}
  SavedKey(const char* text) : text(text) {}
  template <NamedEnum E>
  SavedKey(E member) : text(EnumName(member)) {}
  // One of a family: "PictureLocks3".
  template <NamedEnum E>
  SavedKey(E member, int index) : text(EnumName(member) + std::to_string(index)) {}

  std::string text;
};

// How the game writes flags, dates and records into the saved data.
class SavedDataHelper {
 public:
  static bool GetBool(const SavedKey& key, bool fallback = false) { return SavedData::GetInt(key.text, fallback) > 0; }
  static void SetBool(const SavedKey& key, bool value) { SavedData::SetInt(key.text, value); }

  // A missing or blank value gives an empty T; so does one that is not a T, which is also logged.
  template <class T>
  static T GetFromJson(const SavedKey& key) {
    try {
      return FromJson<T>(ReadDocument(key));
    } catch (const JsonError& error) {
      ReportUnreadable(key, error);
      return T{};
    }
  }
  template <class T>
  static void SetAsJson(const SavedKey& key, const T& value) {
    SavedData::SetJSON(key.text, ToJsonText(value));
  }

  static std::string DateToString(DateTime date) { return date.ToRoundTrip(); }
  static void SetDateTime(const SavedKey& key, DateTime date) { SavedData::SetString(key.text, DateToString(date)); }
  // Accepts only what DateToString writes.
  static std::optional<DateTime> TryParseDate(std::string_view text) { return DateTime::ParseRoundTrip(text); }
  // Always sets `date`: the smallest for blank text, the present for nonsense. False warns that the text was in some
  // country's own form, so that day and month may be exchanged.
  static bool TryGetUnfixedDateTime(std::string_view text, DateTime& date);
  static bool TryGetUnfixedDateTimeByKey(const SavedKey& key, DateTime& date);

 private:
  // Null for a missing or blank value.
  static Json ReadDocument(const SavedKey& key);
  static void ReportUnreadable(const SavedKey& key, const JsonError& error);
};
