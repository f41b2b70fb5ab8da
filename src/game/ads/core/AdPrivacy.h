#pragma once

#include <functional>

namespace Quobblix {

// What the player, or a parent, has said about age and data. Until they have, the player is a small child.
class AdPrivacy {
 public:
  // Networks then run without their mode for children.
  bool age_over_kids_protection_limit() const { return overLimit; }
  bool consent_to_collect_data() const { return consent; }
  int user_age() const { return age; }

  // These do nothing unless AdServices::WaitForPrivacySettings allowed them. An answer that the configuration
  // overrides is saved but has no effect.
  void SetAgeOverKidsProtectionLimit(bool value);
  void SetDataCollectionConsent(bool value);
  void SetUserAge(int value);
  void PrivacySettingsCollected();
  void UnlockPrivacyInit() { is_privacy_init_locked = false; }

  // Told whenever the age or the consent is set; the testers' console listens.
  static inline std::function<void()> ChangedListener;

 private:
  friend class AdServices;

  static constexpr int UNKNOWN_AGE = 1;

  void ReadPrivacySettings();
  // Applies the configuration's overrides; a child cannot consent.
  void Restrict();

  bool overLimit = false;
  bool consent = false;
  int age = UNKNOWN_AGE;
  bool allow_to_change_privacy_settings = false;
  bool is_privacy_settings_collected = false;
  bool is_privacy_init_locked = false;
};

}  // namespace Quobblix
