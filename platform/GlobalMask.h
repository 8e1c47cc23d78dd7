#pragma once

// Shows or hides the root's full-screen input mask, which blocks the screen while an ad loads
// or a login runs. Main thread only (the SDK wrappers hand their listeners' changes over first);
// nothing happens without a root or a mask.
void setGlobalMask(bool shown);

// A rewarded video's end (complete, skip, error, close) takes the mask down, unless a rewarded
// report already waits for the hand-off: then it stays up until the hand-off has granted it
// (SDKMgr::holdMaskUntilHandOff). Main thread only.
void lowerMaskAfterVideo();
