#pragma once

#include "platform/BasePlat.h"

// The platform of editor runs (and of desktop runs by default).
class EditorPlat : public BasePlat {
public:
    // Without the simulated-login switch the login succeeds at once, inside this call; with it,
    // the real-name check (Root::antiDictType Inner) or else the publisher login runs, whatever
    // the channel.
    void login() override;
    // The video counts as watched at once, inside this call; the input mask is not touched.
    void adsPlay(const std::string& advTag) override;
};
