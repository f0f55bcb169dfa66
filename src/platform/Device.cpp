/*
 * Passes an address on to the device's showPage only if it has a lowercase web scheme and no
 * blanks.
 */
#include "platform/Device.h"

#include <algorithm>

namespace marivelle {

void Device::openAddress(const std::string& address) {
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    const bool isOneWord = std::ranges::all_of(address, [](unsigned char letter) { return letter > ' '; });
    if (isWeb && isOneWord) showPage(address);
}

}  // namespace marivelle
