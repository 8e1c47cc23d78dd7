#include "battle/trap/TrapMod_2.h"

#include "app/Game.h"
#include "app/timer/TimerComponent.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"

void TrapMod_2::onInit(const BaseDataPtr& data) {
    TrapMod::onInit(data);
    if (sed) sed->Stop();
    sed.reset();
    if (!Game::timer) return;
    // Hosted by the game's timer: the group is still hidden while its modules start, and a
    // routine of a hidden host would end at once. onRemove stops it.
    engine::Ref<TrapMod_2> self(this);
    sed = Game::timer->EverySeconds(kStrikeInterval, [self] {
        if (TrapMod_2* mod = self.get()) mod->trapActive();
    });
    sed->Launch();
}

void TrapMod_2::trapActive() {
    for (auto& ref : aniList)
        if (engine::Object* o = ref.get())
            if (auto* animation = o->getComponent<engine::Animation>()) animation->play();
    addTrapEmitter();
}

void TrapMod_2::onRemove() {
    if (sed) sed->Stop();
    sed.reset();
}

void TrapMod_2::readFields(engine::FieldReader& reader) {
    TrapMod::readFields(reader);
    reader.parts("aniList", aniList);
}
