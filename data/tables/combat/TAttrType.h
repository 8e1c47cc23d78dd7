#pragma once

#include <string>
#include <vector>

// One combat attribute. An attribute with a percentage companion names it in upId; the
// companion names the attribute it scales in baseId (the fighter's attribute rule reads both).
struct TAttrType {
    int id = 0;  // the EAttrType value
    std::string name{};
    int upId = 0;
    int baseId = 0;

    static std::vector<TAttrType> create();
};
