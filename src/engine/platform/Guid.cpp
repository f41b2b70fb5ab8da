/*
 * Fills a version 4 UUID template with digits from std::random_device.
 */
#include "engine/platform/Guid.h"

#include <random>
#include <string_view>

std::string NewGuid() {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  constexpr std::string_view VARIANT_DIGITS = "89ab";
  std::random_device entropy;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    // Both digit counts divide the device's 2^32 values evenly, so no digit is favoured.
    if (place == 'x') place = DIGITS[entropy() % DIGITS.size()];
    if (place == 'y') place = VARIANT_DIGITS[entropy() % VARIANT_DIGITS.size()];
  }
  return guid;
}
