#pragma once

#include "platform/BasePlat.h"

// The platform of editor runs (and of desktop runs by default).
class EditorPlat : public BasePlat {
public:
    // Without the simulated-login switch the login succeeds at once, inside this call.
    void login() override;
};
