/*
 * Shows the player's profile from the save record and opens the screens reached from it. init
 * fills the texts, the avatar and the experience bar once, while the sign-in red point is also
 * refreshed by the canSign and signDay events. Gift codes and notices depend on the publishing
 * channel, and a button that is unavailable answers with a tip instead of opening anything.
 */
#include "screens/settings/PlayerInfoLayer.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"

namespace {

const std::string kNotAvailable = "该功能正在开发中";

// Also false while Game::root is null, so the channel-bound buttons then give the tip.
bool onPublishersChannel() { return Game::root && Game::root->pubChannel == EPubChannel::TapTap; }

}  // namespace

PlayerInfoLayer::PlayerInfoLayer() {
    bindMethod("onSignButtonClicked", [this] { onSignButtonClicked(); });
    // The bound name must match the string exactly, spelling included, for a call by that name to
    // find the handler.
    bindMethod("OnGiftButtonCliked", [this] { OnGiftButtonCliked(); });
    bindMethod("onNoticeButtonClicked", [this] { onNoticeButtonClicked(); });
    bindMethod("onEmailButtonClicked", [this] { onEmailButtonClicked(); });
}

void PlayerInfoLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("nameText", nameText);
    r.part("idText", idText);
    r.part("levelText", levelText);
    r.part("expText", expText);
    r.part("headImg", headImg);
    r.part("expObj", expObj);
    r.part("signRedObj", signRedObj);
}

void PlayerInfoLayer::init(const BaseDataPtr&) {
    const NativeData* d = Game::dataMgr->nativeData.get();
    // Without a save record the layer keeps whatever its template shows, and the red point is not
    // checked either.
    if (!d) return;
    if (headImg) ScreenPlatform::setAvatar(*headImg);
    if (nameText) nameText->setText(ScreenTool::playerName());
    if (idText) idText->setText(TextFormat::format(ScreenTool::text(TextId::playerId), ScreenPlatform::shortId()));
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::playerLevel), d->playerLevel));
    const TPlayerLevel* level = TableData::getTPlayerLevelData(d->playerLevel);
    // A level that the table lacks shows 0 as the needed experience, for example 35/0.
    if (expText) expText->setText(TextFormat::format(ScreenTool::text(TextId::fraction), d->playerExp, level ? level->exp : 0));
    // The bar is drawn by scaling its width: a share of 0.25 gives a quarter of the full length.
    if (expObj) expObj->transform().localScale() = {ScreenTool::playerExpShare(), 1.0f, 1.0f};
    checkSignRed();
}

// The event data is ignored; the state is asked anew from dataMgr, so init can call this without
// an argument.
void PlayerInfoLayer::checkSignRed(const BaseDataPtr&) {
    const bool open = Game::dataMgr->canSignToday();
    ScreenTool::setShown(signRedObj.get(), open);
}

void PlayerInfoLayer::addListener() {
    for (EEvent e : {EEvent::canSign, EEvent::signDay})
        Game::evnetMgr->addListener(e, this, [this](const BaseDataPtr& data) { checkSignRed(data); });
}

void PlayerInfoLayer::removeListener() {
    // Has to cover the same two events as addListener, since those handlers hold a pointer to this
    // layer.
    for (EEvent e : {EEvent::canSign, EEvent::signDay}) Game::evnetMgr->removeListener(e, this);
}

void PlayerInfoLayer::onSignButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::SignLayer, 2, nullptr);
}

void PlayerInfoLayer::OnGiftButtonCliked() {
    ScreenTool::sound(TAudio::ui_button);
    // The sound plays before this test, so a refused press is still heard.
    if (!onPublishersChannel()) {
        ScreenTool::tip(kNotAvailable);
        return;
    }
    Game::uiMgr->openLayer(TLayer::GiftExchangeLayer, 2, nullptr);
}

void PlayerInfoLayer::onNoticeButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    if (!onPublishersChannel()) {
        ScreenTool::tip(kNotAvailable);
        return;
    }
    ScreenPlatform::openNoticePanel();
}

void PlayerInfoLayer::onEmailButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    ScreenTool::tip(kNotAvailable);
}
