/*
 * Measures memory from two sides, the kernel's page count and the allocator's own tally, with the
 * allocator calls picked at compile time.
 */
#include "memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface, whose header GCC does not install.
extern "C" void __sanitizer_purge_allocator();
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace velox {

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    // A file that fails to open fails this read too; the second field counts pages, so 1000 at
    // 4096 bytes give 4096000.
    if (!(statm >> totalPages >> residentPages)) return -1;
    return residentPages * sysconf(_SC_PAGESIZE);
}

long HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks mapped on their own are counted only in hblkhd, so uordblks alone would miss
    // them.
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

void ReleaseFreeMemory() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    // Zero keeps no spare room at the heap's top.
    malloc_trim(0);
#endif
}

}  // namespace velox
