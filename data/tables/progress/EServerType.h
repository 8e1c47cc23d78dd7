#pragma once

// The service items; also the ids of TServer.
enum class EServerType : int {
    ignoreAds = 1,
};
