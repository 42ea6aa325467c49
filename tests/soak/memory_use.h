#pragma once

namespace velox {

// The process's resident set size in bytes, as the kernel counts it now (/proc/self/statm), or
// -1 when it cannot be read.
long ResidentBytes();

// Bytes of heap the program holds now, as its allocator counts them.
long HeapBytesInUse();

// Hands the allocator's free memory back to the system (under AddressSanitizer, the quarantine of
// freed blocks too), so that the resident size counts what is in use.
void ReleaseFreeMemory();

// Under AddressSanitizer the resident size is mostly the sanitizer's own: shadow memory, and a
// record of every distinct call stack that allocated, which grows for as long as new ones turn up.
// Only the heap in use then tells what the program keeps.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentSizeIsTheProgramsOwn = false;
#else
inline constexpr bool kResidentSizeIsTheProgramsOwn = true;
#endif

}  // namespace velox
