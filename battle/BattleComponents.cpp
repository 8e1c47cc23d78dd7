/*
 * Ties the battle's C++ component classes to the type names that scene and prefab templates carry.
 * It is one flat list of calls on the registry passed in, with no state kept here and no condition
 * on any entry. A template type can be resolved through this list only if its class has a line in
 * it, so a new battle component needs both its include and its add call.
 */
#include "battle/BattleComponents.h"

#include "battle/bullet/Bullet_1.h"
#include "battle/bullet/Bullet_101.h"
#include "battle/bullet/Bullet_102.h"
#include "battle/bullet/Bullet_103.h"
#include "battle/bullet/Bullet_104.h"
#include "battle/bullet/Bullet_105.h"
#include "battle/bullet/Bullet_106.h"
#include "battle/bullet/Bullet_107.h"
#include "battle/bullet/Bullet_108.h"
#include "battle/bullet/Bullet_109.h"
#include "battle/bullet/Bullet_2.h"
#include "battle/bullet/Bullet_201.h"
#include "battle/bullet/Bullet_3.h"
#include "battle/bullet/Bullet_301.h"
#include "battle/bullet/Bullet_4.h"
#include "battle/bullet/Bullet_5.h"
#include "battle/bullet/Bullet_6.h"
#include "battle/bullet/Bullet_601.h"
#include "battle/bullet/Bullet_7.h"
#include "battle/bullet/Bullet_701.h"
#include "battle/bullet/Bullet_8.h"
#include "battle/effect/EffectUnit.h"
#include "battle/emitter/Emitter_1.h"
#include "battle/emitter/Emitter_101.h"
#include "battle/emitter/Emitter_102.h"
#include "battle/emitter/Emitter_103.h"
#include "battle/emitter/Emitter_2.h"
#include "battle/emitter/Emitter_3.h"
#include "battle/emitter/Emitter_301.h"
#include "battle/fighter/AbilityUnit.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/fighter/Monster_1.h"
#include "battle/fighter/Monster_2.h"
#include "battle/fighter/Monster_3.h"
#include "battle/fighter/Monster_4.h"
#include "battle/hud/BattleInfoMod.h"
#include "battle/hud/JoyMod.h"
#include "battle/hud/AbilityIconUnit.h"
#include "battle/hud/NumUnit.h"
#include "battle/hud/ShowSkillUnit.h"
#include "battle/layer/ChooseLayer.h"
#include "battle/layer/ChooseSkillUnit.h"
#include "battle/layer/CtrlLayer.h"
#include "battle/layer/EndLayer.h"
#include "battle/layer/PauseLayer.h"
#include "battle/layer/RelifeLayer.h"
#include "battle/pickup/DropBallUnit.h"
#include "battle/pickup/DropUnit.h"
#include "battle/pickup/HeartUnit.h"
#include "battle/scene/CameraFollow.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/MapUnit.h"
#include "battle/scene/RefreshUnit.h"
#include "battle/trap/TrapGroupUnit.h"
#include "battle/trap/TrapMod_1.h"
#include "battle/trap/TrapMod_2.h"
#include "battle/trap/TrapMod_3.h"
#include "battle/warn/Warn_1.h"
#include "battle/warn/Warn_2.h"
#include "battle/warn/Warn_3.h"
#include "engine/assets/ComponentRegistry.h"

// The class in the angle brackets and the quoted name are separate: the compiler checks the first
// but not the second. Renaming a class leaves templates working as long as the string stays, while
// a changed or mistyped string still compiles and no longer matches the templates that use the old
// name.
void registerBattleComponents(engine::ComponentRegistry& registry) {
    registry.add<GameScene>("GameScene");
    registry.add<MapUnit>("MapUnit");
    registry.add<RefreshUnit>("RefreshUnit");
    registry.add<CameraFollow>("CameraFollow");
    registry.add<HeroUnit>("HeroUnit");
    // MonsterUnit is registered beside the numbered monster classes, so a template can name
    // either. It has no include of its own above and its declaration arrives through the other
    // battle headers, so trimming those includes can break this line.
    registry.add<MonsterUnit>("MonsterUnit");
    registry.add<Monster_1>("Monster_1");
    registry.add<Monster_2>("Monster_2");
    registry.add<Monster_3>("Monster_3");
    registry.add<Monster_4>("Monster_4");
    registry.add<HpbarUnit>("HpbarUnit");
    registry.add<AbilityUnit>("AbilityUnit");
    registry.add<NumUnit>("NumUnit");
    registry.add<ChooseSkillUnit>("ChooseSkillUnit");
    registry.add<ShowSkillUnit>("ShowSkillUnit");
    registry.add<AbilityIconUnit>("AbilityIconUnit");
    registry.add<ChooseLayer>("ChooseLayer");
    registry.add<CtrlLayer>("CtrlLayer");
    registry.add<PauseLayer>("PauseLayer");
    registry.add<RelifeLayer>("RelifeLayer");
    registry.add<EndLayer>("EndLayer");
    registry.add<BattleInfoMod>("BattleInfoMod");
    registry.add<JoyMod>("JoyMod");
    registry.add<DropUnit>("DropUnit");
    registry.add<HeartUnit>("HeartUnit");
    registry.add<DropBallUnit>("DropBallUnit");
    registry.add<EffectUnit>("EffectUnit");
    // As with the monsters, WarnUnit has its own name next to the numbered kinds, and its
    // declaration comes in through another header.
    registry.add<WarnUnit>("WarnUnit");
    registry.add<Warn_1>("Warn_1");
    registry.add<Warn_2>("Warn_2");
    registry.add<Warn_3>("Warn_3");
    registry.add<TrapGroupUnit>("TrapGroupUnit");
    // TrapMod also relies on an indirect include. It is a separate entry from TrapGroupUnit and
    // from the numbered trap classes, and each of these names must be kept for the templates that
    // use it.
    registry.add<TrapMod>("TrapMod");
    registry.add<TrapMod_1>("TrapMod_1");
    registry.add<TrapMod_2>("TrapMod_2");
    registry.add<TrapMod_3>("TrapMod_3");
    // The bullets are listed in text order, not numeric order: 101 to 109 come between 1 and 2,
    // and 201 follows 2. The numbers have gaps, so a new bullet is added by its own line and not
    // by extending a range. Unlike the monsters, warnings and traps, the bullets have no
    // unnumbered entry here.
    registry.add<Bullet_1>("Bullet_1");
    registry.add<Bullet_101>("Bullet_101");
    registry.add<Bullet_102>("Bullet_102");
    registry.add<Bullet_103>("Bullet_103");
    registry.add<Bullet_104>("Bullet_104");
    registry.add<Bullet_105>("Bullet_105");
    registry.add<Bullet_106>("Bullet_106");
    registry.add<Bullet_107>("Bullet_107");
    registry.add<Bullet_108>("Bullet_108");
    registry.add<Bullet_109>("Bullet_109");
    registry.add<Bullet_2>("Bullet_2");
    registry.add<Bullet_201>("Bullet_201");
    registry.add<Bullet_3>("Bullet_3");
    registry.add<Bullet_301>("Bullet_301");
    registry.add<Bullet_4>("Bullet_4");
    registry.add<Bullet_5>("Bullet_5");
    registry.add<Bullet_6>("Bullet_6");
    registry.add<Bullet_601>("Bullet_601");
    registry.add<Bullet_7>("Bullet_7");
    registry.add<Bullet_701>("Bullet_701");
    registry.add<Bullet_8>("Bullet_8");
    // Emitters follow the bullets' pattern, with numbered names only. An emitter and a bullet may
    // share a number, such as 101, so the prefix is what keeps their names distinct.
    registry.add<Emitter_1>("Emitter_1");
    registry.add<Emitter_101>("Emitter_101");
    registry.add<Emitter_102>("Emitter_102");
    registry.add<Emitter_103>("Emitter_103");
    registry.add<Emitter_2>("Emitter_2");
    registry.add<Emitter_3>("Emitter_3");
    registry.add<Emitter_301>("Emitter_301");
}
