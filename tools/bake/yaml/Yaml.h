#pragma once

#include <string>

#include "engine/base/documents/Node.h"

// Throws BadContent for broken YAML and for a repeated key. `<<: *anchor` brings in the keys of another map.
Node ParseYaml(const std::string& text, const std::string& file);
