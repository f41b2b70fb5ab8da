#pragma once

#include <string>

// The desktop's clipboard once a window is open; before that, and where the desktop keeps none, one inside the process.
namespace Clipboard {

void SetText(const std::string& text);
std::string GetText();

}  // namespace Clipboard
