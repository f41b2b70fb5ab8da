#pragma once

#include <string>
#include <string_view>
#include <vector>

// Loads every asset in the folder and builds every scene and template, without bringing them to life.
// Returns what is wrong, each as "file:line: reason".
std::vector<std::string> CheckContent(std::string_view folder = "");
