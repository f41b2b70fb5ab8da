#pragma once

#include <span>
#include <string_view>

#include "engine/platform/window/WindowSize.h"

// Walks through a command line. What does not fit throws std::invalid_argument with one line for the user.
class Arguments {
 public:
  // Without the program's own name.
  explicit Arguments(std::span<char* const> list) : rest(list) {}

  bool AtEnd() const { return rest.empty(); }
  // Steps over the next argument if it is this option.
  bool Take(std::string_view option);
  // What follows the option just taken.
  std::string_view Value();
  WindowSize SizeValue();
  // The next argument, which must not look like an option.
  std::string_view Operand();
  [[noreturn]] void Refuse() const;

 private:
  std::string_view Pop();

  std::span<char* const> rest;
  std::string_view lastOption;
};
