#pragma once
// Counts the program's heap allocations: a bench program that links AllocationCounter.cpp has its
// global operator new replaced by one that counts, so a figure can be taken as a difference.

namespace bench {

// Every call of the global operator new since the program started.
long Allocations();

}  // namespace bench
