#pragma once

// The game's HTTP requests: server time, the white list, gift codes and the real-name service.
class NetMgr {
public:
    void Init() {}
};
