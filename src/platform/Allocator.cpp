#include "platform/Allocator.h"

#include <malloc.h>

namespace marivelle {

void keepAllocatorLean() {
#ifdef M_MMAP_THRESHOLD
    // A quarter of its default start. The textures of middling pictures come and go with the scenes, and
    // from the heap they would leave holes that later blocks seldom fit, which stay resident.
    constexpr int largeBlock = 32 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

}  // namespace marivelle
