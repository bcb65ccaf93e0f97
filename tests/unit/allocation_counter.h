#pragma once
// Replaces the global operator new of the test program that links
// allocation_counter.cpp, to count what other threads allocate.
namespace corvane::testing {

// Allocations so far by any thread but the one that started the program.
long ForeignAllocations();

}  // namespace corvane::testing
