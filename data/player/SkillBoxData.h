#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TBox;
struct TElement;
struct TQuality;

// One of the three skill boxes on offer on the skill page.
class SkillBoxData : public BaseData {
public:
    int id = 0;       // TBox id, 1..3
    int element = 0;  // TElement id, 1..5
    const TBox* boxData = nullptr;
    const TElement* elementData = nullptr;
    const TQuality* qualityData = nullptr;  // the row of boxData->quality

    static std::shared_ptr<SkillBoxData> create(int id, int element);
};

using SkillBoxDataPtr = std::shared_ptr<SkillBoxData>;
