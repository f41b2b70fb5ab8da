#pragma once

#include <string>
#include <vector>

class Skin;

// The game's clothes and make-up, by their assets' paths.
namespace Wardrobe {

std::vector<std::string> AllItems();
void PutOn(Skin& skin, const std::string& item);

}  // namespace Wardrobe
