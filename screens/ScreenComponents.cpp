/*
 * Ties the component types of the main screens to the strings by which templates ask for them. It
 * keeps no state of its own: each line hands the registry one type under one name. The names have
 * to be registered before a template that uses them is built.
 */
#include "screens/ScreenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/adventure/AdvMod.h"
#include "screens/adventure/JumpGameLayer.h"
#include "screens/adventure/QuickAdvLayer.h"
#include "screens/challenge/ChaMod.h"
#include "screens/challenge/ChallengeUnit.h"
#include "screens/common/AddResLayer.h"
#include "screens/common/LayerCloseButton.h"
#include "screens/common/RewardLayer.h"
#include "screens/common/RewardUnit.h"
#include "screens/common/SignDayMod.h"
#include "screens/common/SignLayer.h"
#include "screens/debug/DebugLayer.h"
#include "screens/main/BottomMod.h"
#include "screens/main/MainScene.h"
#include "screens/main/TopMod.h"
#include "screens/role/BagUnit.h"
#include "screens/role/EquipAblityUnit.h"
#include "screens/role/EquipLayer.h"
#include "screens/role/EquipUnit.h"
#include "screens/role/HeadUnit.h"
#include "screens/role/HeroAbilityUnit.h"
#include "screens/role/HeroLayer.h"
#include "screens/role/HeroShowUnit.h"
#include "screens/role/ItemUnit.h"
#include "screens/role/MaterialLayer.h"
#include "screens/role/RoleMod.h"
#include "screens/role/ShowEquipLayer.h"
#include "screens/settings/NoticeLayer.h"
#include "screens/settings/PlayerInfoLayer.h"
#include "screens/settings/SetLayer.h"
#include "screens/shop/ShopCrystalMod.h"
#include "screens/shop/ShopCrystalUnit.h"
#include "screens/shop/ShopEquipItemMod.h"
#include "screens/shop/ShopEquipMod.h"
#include "screens/shop/ShopMod.h"
#include "screens/shop/ShopRefreshLayer.h"
#include "screens/skill/RefreshSkillBoxLayer.h"
#include "screens/skill/SkillBoxUnit.h"
#include "screens/skill/SkillInfoLayer.h"
#include "screens/skill/SkillInfoUnit.h"
#include "screens/skill/SkillMod.h"
#include "screens/skill/SkillUpUnit.h"
#include "screens/skill/UnlockSkillLayer.h"

// The string is the link to the template data, the type argument the link to the code. Renaming a
// class changes only the second, so the string has to stay as it is unless the templates change
// with it.
void registerScreenComponents(engine::ComponentRegistry& registry) {
    registry.add<MainScene>("MainScene");
    registry.add<TopMod>("TopMod");
    registry.add<BottomMod>("BottomMod");
    // AdvMod::typeName returns this same string, so keep the two equal when either changes.
    registry.add<AdvMod>("AdvMod");
    registry.add<ChaMod>("ChaMod");
    registry.add<ShopMod>("ShopMod");
    registry.add<ShopEquipMod>("ShopEquipMod");
    registry.add<ShopEquipItemMod>("ShopEquipItemMod");
    registry.add<ShopCrystalMod>("ShopCrystalMod");
    registry.add<SignDayMod>("SignDayMod");
    // UnitList<RewardUnit>, which the adventure page fills, casts each pooled unit to this type.
    // With another class under this name the cast would fail, and add would give the unit back and
    // return null, leaving the list without that reward.
    registry.add<RewardUnit>("RewardUnit");
    // This type and the next two share one header, ChallengeUnit.h, which is why none of them has
    // an include of its own name.
    registry.add<ChaTowerUnit>("ChaTowerUnit");
    registry.add<ChaEndlessUnit>("ChaEndlessUnit");
    registry.add<ChaElementUnit>("ChaElementUnit");
    registry.add<ShopCrystalUnit>("ShopCrystalUnit");
    // The role page and its layers.
    registry.add<RoleMod>("RoleMod");
    registry.add<EquipUnit>("EquipUnit");
    registry.add<BagUnit>("BagUnit");
    registry.add<HeroShowUnit>("HeroShowUnit");
    registry.add<ItemUnit>("ItemUnit");
    registry.add<HeroLayer>("HeroLayer");
    registry.add<HeadUnit>("HeadUnit");
    registry.add<HeroAbilityUnit>("HeroAbilityUnit");
    registry.add<EquipLayer>("EquipLayer");
    registry.add<ShowEquipLayer>("ShowEquipLayer");
    registry.add<MaterialLayer>("MaterialLayer");
    registry.add<EquipAblityUnit>("EquipAblityUnit");
    // From here on the layers are not tied to the role page. ScreenTool::showReward opens this
    // one, and ScreenTool::shortageOffer opens AddResLayer.
    registry.add<RewardLayer>("RewardLayer");
    registry.add<AddResLayer>("AddResLayer");
    registry.add<SignLayer>("SignLayer");
    // AdvMod opens this layer from its quick button and JumpGameLayer from its game icon.
    registry.add<QuickAdvLayer>("QuickAdvLayer");
    registry.add<JumpGameLayer>("JumpGameLayer");
    registry.add<ShopRefreshLayer>("ShopRefreshLayer");
    registry.add<PlayerInfoLayer>("PlayerInfoLayer");
    registry.add<SetLayer>("SetLayer");
    registry.add<NoticeLayer>("NoticeLayer");
    registry.add<DebugLayer>("DebugLayer");
    registry.add<LayerCloseButton>("LayerCloseButton");
    // The skill page and its layers.
    registry.add<SkillMod>("SkillMod");
    registry.add<SkillBoxUnit>("SkillBoxUnit");
    registry.add<SkillUpUnit>("SkillUpUnit");
    registry.add<RefreshSkillBoxLayer>("RefreshSkillBoxLayer");
    registry.add<SkillInfoLayer>("SkillInfoLayer");
    registry.add<SkillInfoUnit>("SkillInfoUnit");
    registry.add<UnlockSkillLayer>("UnlockSkillLayer");
}
