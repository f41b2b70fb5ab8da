#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock/DateTime.h"

namespace Quobblix {

struct PackageVersion {
  std::string name;
  std::string version;
  std::optional<DateTime> date = {};

  std::string ToString() const;
  // "December 09, 2022"; empty without a date.
  std::string GetFormattedDate() const;
  // "QuobAds" gives "Quob Ads Package".
  std::string GetFormattedName() const;
};

// A part of the services that has versions to show in the developer console.
class IOnPackageVersionAdd {
 public:
  virtual ~IOnPackageVersionAdd() = default;
  virtual void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const = 0;
};

class PackageVersions {
 public:
  // Initialise a file-local constant with it, beside the class.
  template <typename Reporter>
  static bool Register() {
    Reporters().push_back(std::make_unique<Reporter>());
    return true;
  }

  // Asks every registered class, and hands each one's versions to the developer console's version log.
  static std::vector<PackageVersion> Init();

 private:
  static std::vector<std::unique_ptr<const IOnPackageVersionAdd>>& Reporters();
};

}  // namespace Quobblix
