/*
 * Copies the player's record into the top bar and opens layers from its buttons. Each redraw
 * rewrites all the texts from nativeData instead of applying a difference, so the order and number
 * of events do not matter. The power bar is read from DataMgr in update, because it follows a
 * timer and not an event. The sign-in red point has its own pair of events and is not touched by
 * updateInfo.
 */
#include "screens/main/TopMod.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"

namespace {

// The events after which the bar's numbers may have changed.
constexpr EEvent kInfoEvents[] = {EEvent::debugAddRes,   EEvent::buySkillBox,    EEvent::heroLevelUp,
                                  EEvent::equipPartLevelUp, EEvent::getReward,  EEvent::powerBack,
                                  EEvent::getShopCrystal, EEvent::shopGetEquip, EEvent::playerResChange,
                                  EEvent::shopRefresh};

}  // namespace

TopMod::TopMod() {
    // The methods are bound by string, so renaming one in C++ does not rename its binding.
    bindMethod("onPlayerButtonClicked", [this] { onPlayerButtonClicked(); });
    bindMethod("onSetButtonClicked", [this] { onSetButtonClicked(); });
    bindMethod("onAddResClicked", [this](const engine::MethodArg& arg) {
        // An argument that is not an integer is passed on as type 0; the top-up layer still opens
        // with it.
        onAddResClicked(arg.is_number_integer() ? arg.get<int>() : 0);
    });
}

void TopMod::readFields(engine::FieldReader& r) {
    r.part("goldText", goldText);
    r.part("crystalText", crystalText);
    r.part("nameText", nameText);
    r.part("levelText", levelText);
    r.part("powerText", powerText);
    r.part("powerBar", powerBar);
    r.part("userAvatar", userAvatar);
    r.part("expObj", expObj);
    r.part("headRedObj", headRedObj);
}

void TopMod::onInit(const BaseDataPtr&) {
    updateInfo();
    checkHeadRed();
}

void TopMod::updateInfo(const BaseDataPtr&) {
    // Without a record the bar keeps what it last showed.
    const NativeData* d = Game::dataMgr->nativeData.get();
    if (!d) return;
    if (userAvatar) ScreenPlatform::setAvatar(*userAvatar);
    if (nameText) nameText->setText(ScreenTool::playerName());
    if (goldText) goldText->setText(std::to_string(d->goldNum));
    if (crystalText) crystalText->setText(std::to_string(d->crystalNum));
    if (levelText) levelText->setText(std::to_string(d->playerLevel));
    if (powerText) powerText->setText(TextFormat::format(ScreenTool::text(TextId::fraction), d->powerNum, TConstant::maxPower));
    // Only the x scale carries the experience share: 0.25 draws the bar at a quarter of its width.
    if (expObj) expObj->transform().localScale() = {ScreenTool::playerExpShare(), 1.0f, 1.0f};
}

void TopMod::checkHeadRed(const BaseDataPtr&) {
    const bool open = Game::dataMgr->canSignToday();
    ScreenTool::setShown(headRedObj.get(), open);
}

void TopMod::update() {
    if (!powerBar) return;
    // Both values are cast before dividing so the result keeps its fraction: a powerTime at half
    // of powerBackTime fills 0.5, where whole-number division would give 0.
    powerBar->setFillAmount(static_cast<float>(Game::dataMgr->powerTime) / static_cast<float>(TConstant::powerBackTime));
}

void TopMod::addListener() {
    auto& bus = *Game::evnetMgr;
    // removeListener walks the same kInfoEvents array, so an event added there is both registered
    // and removed. The sign-in pair below is written out twice and has to be changed in both
    // places.
    for (EEvent e : kInfoEvents) bus.addListener(e, this, [this](const BaseDataPtr& data) { updateInfo(data); });
    for (EEvent e : {EEvent::canSign, EEvent::signDay})
        bus.addListener(e, this, [this](const BaseDataPtr& data) { checkHeadRed(data); });
}

void TopMod::removeListener() {
    auto& bus = *Game::evnetMgr;
    for (EEvent e : kInfoEvents) bus.removeListener(e, this);
    for (EEvent e : {EEvent::canSign, EEvent::signDay}) bus.removeListener(e, this);
}

void TopMod::onPlayerButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::PlayerInfoLayer, 1, nullptr);
}

void TopMod::onSetButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::SetLayer, 1, nullptr);
}

void TopMod::onAddResClicked(int type) {
    ScreenTool::sound(TAudio::ui_button);
    // The type travels as the layer's data, so one layer serves all the plus buttons.
    Game::uiMgr->openLayer(TLayer::AddResLayer, 1, BaseData::createInt(type));
}
