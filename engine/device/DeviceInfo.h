#pragma once

#include <string>

namespace engine {

// What the game may know about the machine it runs on.
struct DeviceInfo {
    std::string id;     // stable per machine; not the raw machine id, which stays private
    std::string name;   // the host name
    std::string model;  // operating system and processor, e.g. "Linux x86_64"

    // Reads this machine: the id is a salted SHA-256 of /etc/machine-id (or of the host name when
    // there is none), 32 hex digits.
    static DeviceInfo ofThisMachine();
};

}  // namespace engine
