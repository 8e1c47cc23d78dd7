#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TAction;

// One action of a fighter's action list.
class ActionData : public BaseData {
public:
    int id = 0;                         // TAction id
    const TAction* tableData = nullptr;  // the first row with the id

    static std::shared_ptr<ActionData> create(int id);
};
