#pragma once
// Replaces the global operator new of the test program that links
// allocation_counter.cpp, to count what other threads allocate.
namespace corvane::testing {

// Allocations and frees so far by any thread but the one that started the program.
long ForeignAllocations();
long ForeignFrees();

}  // namespace corvane::testing
