#pragma once

#include <stdexcept>
#include <string>

namespace marivelle::artc {

/// A mistake in the art. Its message starts with the place, as "file:line".
class ArtError final : public std::runtime_error {
public:
    ArtError(const std::string& place, const std::string& message)
        : std::runtime_error(place + ": error: " + message) {}
};

/// A value that makes no sense, thrown by code that does not know where it was written. Element::blame
/// turns it into an ArtError.
class BadValue final : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace marivelle::artc
