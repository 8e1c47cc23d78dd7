/*
 * Builds the three name lists of the start-up preload from tag constants, numbered names and
 * columns of the design tables. One helper fills each list, and build runs them on a fresh object,
 * so calls share no state. The tables must be filled first, because the loops read whatever rows
 * exist at that moment. Entries stand in the order of the statements, and a name is kept unique
 * only where the absent-check is used.
 */
#include "start/PreloadLists.h"

#include <algorithm>

#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/tags/TUnit.h"
#include "app/tags/Tui.h"
#include "data/tables/TableData.h"

namespace {

// Appends a name as it is, or, for a source marked so, only when the list does not hold it yet.
void add(std::vector<std::string>& list, const std::string& name) { list.push_back(name); }
// The search covers the whole list so far, not just the current table, so a name from an earlier
// group is skipped too and keeps its first position.
void addIfAbsent(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

void addPrefabs(std::vector<std::string>& l) {
    add(l, TLayer::RealNameLayer);
    // These loops run over addresses of the tag constants, so the braced list copies no strings.
    for (const auto* scene : {&TScene::LoadScene, &TScene::MainScene, &TScene::GameScene}) add(l, *scene);
    for (const auto* layer :
         {&TLayer::PauseLayer, &TLayer::SetLayer, &TLayer::EquipLayer, &TLayer::EndLayer, &TLayer::DebugLayer,
          &TLayer::ChooseLayer, &TLayer::MaterialLayer, &TLayer::SkillInfoLayer, &TLayer::RewardLayer, &TLayer::HeroLayer,
          &TLayer::UnlockSkillLayer, &TLayer::ShowEquipLayer, &TLayer::AddResLayer, &TLayer::RefreshSkillBoxLayer,
          &TLayer::RelifeLayer, &TLayer::PlayerInfoLayer, &TLayer::NoticeLayer, &TLayer::SignLayer, &TLayer::QuickAdvLayer,
          &TLayer::GiftExchangeLayer, &TLayer::CtrlLayer, &TLayer::ShopRefreshLayer, &TLayer::JumpGameLayer})
        add(l, *layer);
    for (const auto* unit :
         {&TUnit::HpbarUnit, &TUnit::NumUnit, &TUnit::SkillUnit, &TUnit::ChooseSkillUnit, &TUnit::EquipUnit, &TUnit::BagUnit,
          &TUnit::ShowSkillUnit, &TUnit::RefreshUnit, &TUnit::RewardUnit, &TUnit::SkillUpUnit, &TUnit::EquipAblityUnit,
          &TUnit::HeroAbilityUnit, &TUnit::HeadUnit, &TUnit::SkillBoxUnit, &TUnit::HeartUnit, &TUnit::AbilityUnit,
          &TUnit::ShopCrystalUnit, &TUnit::AbilityIconUnit})
        add(l, *unit);
    add(l, Tui::Tip);
    for (int type = 1; type <= 3; ++type) add(l, "Drop_" + std::to_string(type));
    // Rows of this table may share a prefab, so repeats are dropped here; tables read with plain
    // add must hold distinct names, or an asset is listed twice.
    for (const auto& row : TableData::TWarnArr) addIfAbsent(l, row.prefab);
    for (const auto& row : TableData::THeroArr) {
        add(l, row.showPrefab);
        add(l, row.battlePrefab);
    }
    for (const auto& row : TableData::TEmitterArr) addIfAbsent(l, row.prefab);
    for (const auto& row : TableData::TEffectArr) add(l, row.prefab);
    for (const auto& row : TableData::TBulletArr) addIfAbsent(l, row.prefab);
    for (const auto& row : TableData::TChallengeArr) add(l, row.prefab);
    for (const auto& row : TableData::TDropBallArr) add(l, row.prefab);
    // Monsters that no stage lists.
    add(l, "Monster_2001");
    // Stays the last entry: the test of these lists checks both ends.
    add(l, "Monster_2002");
}

void addSprites(std::vector<std::string>& l) {
    for (int i = 0; i <= 2; ++i) add(l, "life_" + std::to_string(i));
    // The two digits are joined without a separator: box 2 with element 4 gives box_24, and the
    // fifteen names run from box_11 to box_35.
    for (int box = 1; box <= 3; ++box)
        for (int element = 1; element <= 5; ++element) add(l, "box_" + std::to_string(box) + std::to_string(element));
    // Qualities may share the two skill pictures, but each row needs its own image, abilityIcon
    // and jiaoIcon.
    for (const auto& row : TableData::TQualityArr) {
        addIfAbsent(l, row.skillBack);
        addIfAbsent(l, row.skillRect);
        add(l, row.image);
        add(l, row.abilityIcon);
        add(l, row.jiaoIcon);
    }
    for (const auto& row : TableData::TMaterialArr) addIfAbsent(l, row.icon);
    for (const auto& row : TableData::TSkillArr) addIfAbsent(l, row.icon);
    // An ability may have no icon; without the test an empty name would enter the list.
    for (const auto& row : TableData::TAbilityArr)
        if (!row.icon.empty()) addIfAbsent(l, row.icon);
    for (const auto& row : TableData::TEquipArr) add(l, row.icon);
    for (const auto& row : TableData::TStageArr) addIfAbsent(l, row.icon);
    for (const auto& row : TableData::TBoxArr) add(l, row.icon);
    for (const auto& row : TableData::TElementArr) {
        add(l, row.icon);
        add(l, row.iconBig);
    }
    for (const auto& row : TableData::TResArr) add(l, row.icon);
    for (const auto& row : TableData::TServerArr) add(l, row.icon);
    for (const auto& row : TableData::THeroArr) {
        add(l, row.icon);
        add(l, row.iconGray);
    }
    for (const auto& row : TableData::TEquipPartArr) add(l, row.icon);
    for (const auto& row : TableData::TShopCrystalArr) addIfAbsent(l, row.icon);
    for (const char* name : {"gray", "yellow", "page_0", "page_1", "end_0", "end_1", "bag_1", "bag_2", "headBack_0",
                             "headBack_1", "headRect_0", "headRect_1"})
        add(l, name);
}

void addClips(std::vector<std::string>& l) {
    add(l, "main");
    add(l, "battle");
    for (const auto* clip :
         {&TAudio::ui_button, &TAudio::ui_close, &TAudio::ui_upgrade, &TAudio::ui_tip, &TAudio::ui_reward, &TAudio::ui_win,
          &TAudio::ui_lose, &TAudio::ui_tick, &TAudio::ui_over, &TAudio::ui_lottery, &TAudio::battle_hp,
          &TAudio::battle_hurt, &TAudio::battle_boxShow, &TAudio::battle_boxKeep, &TAudio::battle_collect,
          &TAudio::battle_pass})
        add(l, *clip);
    // hit_1 to hit_3 bring the list to 21 names: 2 fixed ones, 16 tagged clips and these 3.
    for (int i = 1; i <= 3; ++i) add(l, "hit_" + std::to_string(i));
}

}  // namespace

PreloadLists PreloadLists::build() {
    PreloadLists lists;
    addPrefabs(lists.prefabList);
    addSprites(lists.spriteList);
    addClips(lists.audioList);
    return lists;
}
