#pragma once

// The shop rules: the equipment lottery and the crystal piles of the crystal-shop period.
class ModShopData {
public:
    // Called every frame: starts a new crystal-shop period once the current one has run out.
    void checkShopCrystalRefreshTime();
};
