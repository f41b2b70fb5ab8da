#pragma once

#include <functional>
#include <string>

// Hands a web address to the desktop's own browser, without a shell and without waiting for it.
namespace SystemBrowser {

// False when no browser could be started.
bool Open(const std::string& url);

// Replaces the hand-off, as playtest does, which only logs it. An empty one restores the desktop's.
void Use(std::function<bool(const std::string& url)> opener);

}  // namespace SystemBrowser
