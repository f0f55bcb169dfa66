#pragma once

#include "artc/Draft.h"
#include "artc/Style.h"
#include "stage/Manifest.h"

// Reading the attributes of a live element. Mistakes throw BadValue.

namespace marivelle::artc {

/// Its `transform`, and then the `x` and `y` of a <use>.
Matrix readTransform(const Element& element, const Style& style);
Point readPivot(const Element& element);
Rect readBox(const Element& element);
Input readInput(const Element& element);
/// Shut for an empty `between`, half for "half", instead for "instead".
Placement::Between readBetween(const Element& element);
/// Frames, at least 1.
int readFade(const Element& element);
Zooms readZooms(const Element& element);
TextData readTextField(const Element& element, const Style& style);

}  // namespace marivelle::artc
