#pragma once

#include <string_view>

#include "stage/Scope.h"

namespace marivelle {

/// Flashes the glints of a hairstyle that has just been put on: the wearer's clips whose names begin with
/// "shine". Each of "hair1" to "hair6" has its own pace and turn; any other hair does not shine.
void shineHair(Scope& scope, Clip& wearer, std::string_view hair);

}  // namespace marivelle
