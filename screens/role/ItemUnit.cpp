/*
 * Looks up the tile's image and text parts by name and does nothing more.
 */
#include "screens/role/ItemUnit.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemUnit::readFields(engine::FieldReader& r) {
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("backImg", backImg);
    r.part("numText", numText);
}
