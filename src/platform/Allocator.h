#pragma once

namespace marivelle {

/// Has the allocator give large blocks back to the system as soon as they are freed. Left to itself it raises
/// that bar to the largest block freed so far, so that after a picture's scratch every later texture buffer
/// stays in the heap for the rest of the run. Call it first thing in a process that plays the game.
void keepAllocatorLean();

}  // namespace marivelle
