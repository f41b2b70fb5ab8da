#pragma once

#include <optional>
#include <string>

namespace Playtest {

class Play;

// The two places where the game keeps values under keys.
enum class Store { SavedData, Preferences };

// From the game while it runs, else from the data folder. Saved JSON comes with plain quotes.
std::optional<std::string> ReadStore(const Play& play, Store store, const std::string& key);
// Into the data folder. Throws a PlayFailure while the game runs, which would only write over it.
void WriteStore(const Play& play, Store store, const std::string& key, const std::string& value);

}  // namespace Playtest
