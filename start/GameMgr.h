#pragma once

// The game flow: opens the first scene once every manager exists.
class GameMgr {
public:
    void init() {}
    // Requests the logo scene; Game::init calls it last.
    void start();
    void onHide() {}
    void onShow() {}
};
