#pragma once

#include "platform/BasePlat.h"

// The platform of iPhones.
class IosPlat : public BasePlat {
public:
    void login() override;
};
