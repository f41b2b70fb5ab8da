#pragma once

#include "engine/base/documents/Node.h"
#include "engine/skeleton/Rig.h"

namespace SkeletonFormat {

// Reads the `bones` and `slots` of a skeleton document, adding the right-hand twins that were left unwritten.
Rig ReadRig(const Node& document);

}  // namespace SkeletonFormat
