#pragma once

#include <string>
#include <vector>

// The two overlays the layer manager creates on demand; each is the overlay template's address.
struct Tui {
    static inline const std::string Dialog = "Dialog";
    static inline const std::string Tip = "Tip";

    // Every member, in declaration order.
    static const std::vector<std::string>& all() {
        static const std::vector<std::string> members{Dialog, Tip};
        return members;
    }
};
