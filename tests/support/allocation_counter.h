#pragma once

namespace velox::testing {

// Heap allocations made through operator new by the whole process so far. Linking
// allocation_counter.cpp into a program replaces its global operator new to count them.
long AllocationCount();

}  // namespace velox::testing
