#pragma once

#include "platform/BasePlat.h"

// The platform of iPhones. The devices' SDKs start the anti-addiction kit through different
// entries; the stand-in has one, so the login takes the same paths as on Android.
class IosPlat : public BasePlat {
public:
    void login() override { loginOnDevice(); }
};
