#pragma once

#include "platform/BasePlat.h"

// The platform of Android devices.
class AndroidPlat : public BasePlat {
public:
    void login() override { loginOnDevice(); }
};
