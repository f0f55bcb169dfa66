#pragma once

#include <memory>

#include "stage/Package.h"

namespace marivelle {

/// A main package of plain boxes, with the names, frames and cues that the shell expects of the real one.
std::shared_ptr<const Package> sketchMainPackage();

}  // namespace marivelle
