#pragma once

#include <memory>

#include "app/event/BaseData.h"

// A saved skill box on offer.
class SaveBoxData : public BaseData {
public:
    int id = 0;       // TBox id
    int element = 0;  // TElement id

    static std::shared_ptr<SaveBoxData> create(int id, int element);
};
