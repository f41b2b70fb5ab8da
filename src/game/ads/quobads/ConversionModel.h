#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quobblix {

// One step of a campaign's conversion, as the house-ad library describes it.
struct ConversionLevel {
  std::string keyword;
  std::string link;
};

// The conversion steps of one campaign.
struct ConversionModel {
  std::string name;
  std::string keyword;
  std::string ad_type;
  std::vector<ConversionLevel> levels;

  // None for text that is not such JSON.
  static std::optional<ConversionModel> FromJson(const std::string& text);
  // Its JSON, indented.
  std::string ToString() const;
};

}  // namespace Quobblix
