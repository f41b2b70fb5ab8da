/*
 * Collects package versions for display and formats them. A reporter class registers itself in a
 * shared list while the program's statics are initialised, and Init later asks the reporters in
 * the order of registration.
 */
#include "game/bridges/PackageVersions.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace Quobblix {
namespace {

class QuobblixBasePackageVersions : public IOnPackageVersionAdd {
  void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const override {
    versions.push_back({"Quobblix Base Package", "1.3.139", DateTime({2022, 12, 9})});
  }
};

// Exists for its initialiser, which does the registering; nothing reads the value.
[[maybe_unused]] const bool REGISTERED = PackageVersions::Register<QuobblixBasePackageVersions>();

}  // namespace

std::string PackageVersion::ToString() const { return fmt::format("{}: {} {}", name, version, GetFormattedDate()); }

std::string PackageVersion::GetFormattedDate() const {
  return date ? fmt::format("{} {:02}, {}", date->MonthName(), date->Day(), date->Year()) : "";
}

std::string PackageVersion::GetFormattedName() const {
  std::string spaced;
  for (size_t i = 0; i < name.size(); ++i) {
    // Only a capital before a small letter gets a space, so "QuobSDK" stays whole. At the last
    // letter, name[i + 1] is the string's terminating zero, which is no small letter.
    if (std::isupper(static_cast<unsigned char>(name[i])) && std::islower(static_cast<unsigned char>(name[i + 1]))) {
      spaced += ' ';
    }
    spaced += name[i];
  }
  return std::string(Strings::Trim(Strings::ReplaceAll(spaced, "Package", "") + " Package"));
}

std::vector<PackageVersion> PackageVersions::Init() {
  std::vector<PackageVersion> versions;
  for (const auto& reporter : Reporters()) reporter->OnPackageVersionAdd(versions);
  return versions;
}

// The list is built on the first call, so it is ready for a registration from any file's statics,
// whatever their order.
std::vector<std::unique_ptr<const IOnPackageVersionAdd>>& PackageVersions::Reporters() {
  static std::vector<std::unique_ptr<const IOnPackageVersionAdd>> reporters;
  return reporters;
}

}  // namespace Quobblix
