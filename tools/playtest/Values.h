#pragma once

#include <string>

#include "playtest/Run.h"

namespace marivelle::playtest {

/// What a script can look at, as text; "none" for a part of something that is not there. Throws Failure for a
/// name that means nothing.
std::string valueOf(const Run& run, const std::string& name);

/// `relation` is one of = != < > and ~ (contains). Numbers are equal to within 0.01.
bool relates(const std::string& value, const std::string& relation, const std::string& wanted);

}  // namespace marivelle::playtest
