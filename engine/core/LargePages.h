#pragma once

namespace engine::large_pages {

// The game's heap on large memory pages, where the system lends them.
//
// A crowded battle touches tens of thousands of small objects spread over tens of megabytes of
// heap every frame: each animation's transform and sprite, each pooled unit taken and given back,
// each bullet and its collider. On 4 KiB pages nearly every one of those touches also misses the
// processor's cache of address translations and waits for a walk of the page tables; on 2 MiB
// pages the whole battle fits in that cache (at 75 monsters, 1,000 bullets and 300 drops the
// frame takes half the time). Linux lends such pages to memory that asks for them (transparent
// huge pages in "madvise" mode) or to all memory ("always"); elsewhere both calls do nothing.
//
// The heap is asked to grow in large steps, so that little of a new step is touched before the
// next call to adviseGrowth() marks it.

// Once per process (later calls do nothing): the heap's growth and the part it has so far.
void prepare();

// Marks what the heap has grown by since the last call. Cheap when it has not grown: the engine
// calls it at the end of every frame.
void adviseGrowth();

}  // namespace engine::large_pages
