/*
 * Builds a box on offer by resolving its ids to table rows.
 */
#include "data/player/SkillBoxData.h"

#include "data/tables/TableData.h"

std::shared_ptr<SkillBoxData> SkillBoxData::create(int id, int element) {
    auto box = std::make_shared<SkillBoxData>();
    box->id = id;
    box->element = element;
    box->boxData = TableData::getTBoxData(id);
    box->elementData = TableData::getTElementData(element);
    // Quality is reached through the box row, so an unknown box id leaves it null too.
    box->qualityData = box->boxData ? TableData::getTQualityData(box->boxData->quality) : nullptr;
    return box;
}
