#pragma once

namespace engine {

// Asks the memory for the line that holds `address`, without waiting for it and without reading
// it: an address that is not mapped (a unit that died meanwhile) costs nothing.
//
// An instruction the compiler keeps. GCC counts its own prefetch builtin as having no effect, so a
// loop or a function that does nothing else (a pool's look-ahead, the first components of an
// object) was dropped whole when optimised, and what it asked for came only when read.
[[gnu::always_inline]] inline void prefetch(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#elif defined(__aarch64__)
    asm volatile("prfm pldl1keep, [%0]" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}

}  // namespace engine
