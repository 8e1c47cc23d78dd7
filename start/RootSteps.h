#pragma once

class Root;

// The root's per-frame work, registered by Game::init before the managers are made, in the
// order the frame runs it:
//   update:        the developer panel's key (editor runs), power regeneration, the shop's
//                  crystal clock, the ad hand-off (devices);
//   end of frame:  the write of the save record when the frame changed it.
// The update steps need the player data, the platform and the interface managers; while one
// of them is missing (a start-up that stopped early) they are skipped, and that is logged once.
void registerRootSteps(Root& root);

// Points the root's error report at the telemetry sender (once the sender and what it reads,
// the platform and the player data, exist).
void installErrorReporter(Root& root);
