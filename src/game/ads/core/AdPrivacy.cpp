/*
 * Keeps the privacy answers in memory and in the saved data. AdServices::Init reads them, and
 * Restrict corrects them once the configuration is there, before the networks start. The setters
 * save an answer even where an override keeps it from taking effect.
 */
#include "game/ads/core/AdPrivacy.h"

#include "game/config/AppConfig.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr const char* OVER_LIMIT = "age_over_kids_protection_limit";
constexpr const char* CONSENT = "gave_consent_to_collect_data";
constexpr const char* AGE = "age_privacy";
constexpr const char* COLLECTED = "privacy_settings_collected";

bool IsOverridden(bool AppConfigSettings::*flag) {
  const auto& settings = AppConfig::Instance().settings;
  // Needs the general switch as well as the particular flag. Before the configuration is loaded
  // nothing is overridden.
  return settings && settings->override_privacy_comp && (*settings).*flag;
}

bool IsAgeOverridden() { return IsOverridden(&AppConfigSettings::override_age_settings); }
bool IsConsentOverridden() { return IsOverridden(&AppConfigSettings::override_data_settings); }

}  // namespace

void AdPrivacy::ReadPrivacySettings() {
  overLimit = SavedData::GetInt(OVER_LIMIT) > 0;
  consent = SavedData::GetInt(CONSENT) > 0;
  age = SavedData::GetInt(AGE, UNKNOWN_AGE);
  is_privacy_settings_collected = SavedData::GetInt(COLLECTED) > 0;
}

void AdPrivacy::Restrict() {
  if (IsAgeOverridden()) {
    overLimit = false;
    age = UNKNOWN_AGE;
  }
  if (IsConsentOverridden()) consent = false;
  // Clears the consent in memory, and through the setter also in the saved data if changes are
  // allowed. A consent overridden just above is already false here, so its saved answer stays.
  if (!overLimit && std::exchange(consent, false)) SetDataCollectionConsent(false);
}

void AdPrivacy::SetAgeOverKidsProtectionLimit(bool value) {
  if (!allow_to_change_privacy_settings) return;
  if (!IsAgeOverridden()) overLimit = value;
  SavedData::SetInt(OVER_LIMIT, value);
  if (ChangedListener) ChangedListener();
}

void AdPrivacy::SetDataCollectionConsent(bool value) {
  if (!allow_to_change_privacy_settings) return;
  if (!IsConsentOverridden()) consent = value;
  SavedData::SetInt(CONSENT, value);
  if (ChangedListener) ChangedListener();
}

void AdPrivacy::SetUserAge(int value) {
  if (!allow_to_change_privacy_settings) return;
  if (!IsAgeOverridden()) age = value;
  SavedData::SetInt(AGE, value);
  if (ChangedListener) ChangedListener();
}

void AdPrivacy::PrivacySettingsCollected() {
  if (!allow_to_change_privacy_settings) return;
  // AdServices::Update waits for this flag before it reads the configuration. ChangedListener is
  // not told.
  is_privacy_settings_collected = true;
  SavedData::SetInt(COLLECTED, 1);
}

}  // namespace Quobblix
