#include "platform/Allocator.h"

#include <malloc.h>

namespace marivelle {

void keepAllocatorLean() {
#ifdef M_MMAP_THRESHOLD
    // Its default start, which a fixed value keeps it at.
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

}  // namespace marivelle
