/*
 * Builds the challenge page's cards from the entries of chaDic, each under the prefab its table
 * row names.
 */
#include "screens/challenge/ChaMod.h"

#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"

void ChaMod::readFields(engine::FieldReader& r) {
    PageMod::readFields(r);
    r.part("chaRoot", chaRoot);
}

void ChaMod::onInit(const BaseDataPtr&) { updateChaList(); }

void ChaMod::updateChaList() {
    // Without this, a second call would add the cards again.
    crearList();
    for (const auto& [id, entry] : Game::dataMgr->modChaData->chaDic)
        if (entry && entry->tChaData) chaList_.add(entry->tChaData->prefab, entry, chaRoot.get());
}
