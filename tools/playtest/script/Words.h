#pragma once

#include <string>
#include <string_view>

namespace Playtest {

// Takes one line of a play apart from left to right. Whatever is missing or malformed throws a PlayFailure, in which
// `what` names the thing that was expected.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return rest.empty(); }
  void ExpectEnd() const;

  // A word ends at a blank, unless that stands in [brackets] or the word is in "quotes", which are dropped.
  std::string Next(std::string_view what);
  double NextSeconds();
  double NextSecondsOr(double fallback) { return AtEnd() ? fallback : NextSeconds(); }
  int NextWhole(std::string_view what, int most);
  // From 0 to 1.
  double NextFraction(std::string_view what);
  // The rest of the line as it stands.
  std::string Rest(std::string_view what);
  std::string RestOrNothing();
  // The rest of the line as one name, which may have blanks with or without quotes.
  std::string RestAsName(std::string_view what);

 private:
  std::string_view rest;
};

}  // namespace Playtest
