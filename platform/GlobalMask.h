#pragma once

// Shows or hides the root's full-screen input mask, which blocks the screen while an ad loads
// or a login runs. Main thread only (the SDK wrappers hand their listeners' changes over first);
// nothing happens without a root or a mask.
void setGlobalMask(bool shown);
