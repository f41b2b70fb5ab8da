#pragma once

#include <string>

class GameObject;

// Objects in words. Screen rectangles read left,top..right,bottom in fractions of the screen, as plays give points.
namespace Playtest {

// Its path and where it is on the screen.
std::string DescribePlace(const GameObject& object);
// The active objects, indented: a line for each with its place, and one for each component with its fields.
std::string DescribeTree(const GameObject& root);
std::string DescribeScenes();

}  // namespace Playtest
