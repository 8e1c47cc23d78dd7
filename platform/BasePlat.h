#pragma once

// The platform object: what differs between the editor and the devices (login; rewarded videos
// come with the platform services). PlatMgr makes one at start-up.
class BasePlat {
public:
    virtual ~BasePlat() = default;
    virtual void init() {}
    // Starts the platform's login path. A successful path ends, at once or later, by sending
    // loginFinish with no payload on the main thread; a failed or cancelled one sends nothing.
    virtual void login() {}
};
