#pragma once

#include "bake/art/Xml.h"

namespace Art {

// Turns <puff>, <star> and <symmetric>, which are tedious to write as paths, into a <path>. Leaves other elements
// alone.
void ConvertToPath(XmlElement& element);

// Whether the element is one outline that can be filled and clipped to.
bool IsPlainShape(const XmlElement& element);

// Moves the attributes that say where the outline runs into a new element; paint and transform stay behind.
XmlElement TakeGeometry(XmlElement& element);

}  // namespace Art
