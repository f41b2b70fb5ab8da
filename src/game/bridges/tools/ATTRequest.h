/*
 * Holds one callback for a tracking-permission request and one for a status query, each shared by
 * the whole program. Request and GetStatus put their argument into its slot and return at once;
 * nothing in the class calls a stored callback or uses the status strings.
 */
#pragma once

#include <functional>
#include <string>

namespace Quobblix {

// The app-tracking permission request of another platform. Here nothing answers: the callbacks are only kept.
class ATTRequest {
 public:
  using ATTRequestResponse = std::function<void(const std::string& status)>;
  using ATTStatusResponse = std::function<void(const std::string& status)>;

  static constexpr const char* ATT_MESSAGE =
      "By allowing tracking, we'll be able to continue developing the game and improving your in-game experience, "
      "including better tailored-ads";
  static constexpr const char* ATT_CALLBACK_AUTHORIZED = "ATTrackingManagerAuthorizationStatusAuthorized";
  static constexpr const char* ATT_CALLBACK_DENIED = "ATTrackingManagerAuthorizationStatusDenied";
  static constexpr const char* ATT_CALLBACK_RESTRICTED = "ATTrackingManagerAuthorizationStatusRestricted";
  static constexpr const char* ATT_CALLBACK_NOT_DETERMINED = "ATTrackingManagerAuthorizationStatusNotDetermined";
  static constexpr const char* ATT_CALLBACK_IOS_LOWER_THAN_14 = "iOSVersionLowerThan14";
  static constexpr const char* ATT_CALLBACK_NOT_SUPPORTED = "ATTrackingManagerNotSupported";

  // A later call replaces the callback of an earlier one, so at most the latest is held.
  static void Request(ATTRequestResponse callback) { att_request_response() = std::move(callback); }
  static void GetStatus(ATTStatusResponse callback) { att_status_response() = std::move(callback); }

 private:
  // The local static is built on first use and is the same object in every source file that
  // includes this header.
  static ATTRequestResponse& att_request_response() {
    static ATTRequestResponse kept;
    return kept;
  }
  static ATTStatusResponse& att_status_response() {
    static ATTStatusResponse kept;
    return kept;
  }
};

}  // namespace Quobblix
