#pragma once

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace doors {

/// Rasters and sounds get pages of their own, given back when they are freed. Left to itself, glibc raises
/// this bound after the first such block is freed, and later ones fragment the heap for good: over a tour
/// of the rooms that kept 4 to 8 MiB more resident.
inline void givePagesOfTheirOwnToLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

}  // namespace doors
