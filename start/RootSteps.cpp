/*
 * Registers the root's per-frame callbacks and its error report. Registration only hands over
 * lambdas; each looks its managers up through Game when it runs, which is why it can happen before
 * they are made. The update steps share one readiness check, while the save step tests just what
 * it needs itself.
 */
#include "start/RootSteps.h"

#include <memory>

#include <SDL_keycode.h>

#include "app/Game.h"
#include "app/Root.h"
#include "app/tags/TLayer.h"
#include "app/tags/TLog.h"
#include "app/tags/TPlat.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/player/LogData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "platform/LogMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"

namespace {

// True when Game::init made every manager the update steps use; logs once (per root) when not.
class ManagersReady {
public:
    bool operator()() const {
        // The order matters: dataMgr is tested before modShopData is read through it.
        bool ready = Game::dataMgr && Game::dataMgr->modShopData && Game::platMgr && Game::uiMgr;
        if (!ready && !*reported_) {
            *reported_ = true;
            engine::Log::error("Root: the game did not finish starting (a manager is missing); the per-frame steps are skipped");
        }
        return ready;
    }

private:
    // Each step's lambda copies this object, so the flag is shared through a pointer: four steps
    // that find a manager missing log one error, not four.
    std::shared_ptr<bool> reported_ = std::make_shared<bool>(false);
};

void toggleDeveloperPanel() {
    // platMgr and uiMgr are used untested, so call this only after the readiness check.
    if (Game::platMgr->platTag != TPlat::editor) return;
    auto* engine = engine::Engine::current();
    auto* input = engine ? engine->subsystem<engine::Input>() : nullptr;
    if (!input || !input->keyWentDown(SDLK_p)) return;
    // A P typed into a field (a gift code, a nickname) is the field's letter.
    if (auto* events = engine->subsystem<engine::EventSystem>(); events && events->focusedField()) return;
    if (Game::uiMgr->checkActiveLayer(TLayer::DebugLayer)) Game::uiMgr->closeLayer(TLayer::DebugLayer);
    else Game::uiMgr->openLayer(TLayer::DebugLayer, 99, nullptr);
}

}  // namespace

void registerRootSteps(Root& root) {
    ManagersReady ready;
    root.addFrameStep("developer panel key", [ready] {
        if (ready()) toggleDeveloperPanel();
    });
    root.addFrameStep("power regeneration", [ready] {
        if (ready()) Game::dataMgr->checkPowerBack();
    });
    root.addFrameStep("shop crystal clock", [ready] {
        if (ready()) Game::dataMgr->modShopData->checkShopCrystalRefreshTime();
    });
    root.addFrameStep("ad hand-off", [ready, &root] {
        // sdkMgr is not part of the readiness check, so it is tested here.
        if (ready() && Game::sdkMgr) Game::sdkMgr->handOffAd(root);
    });
    // However many changes the frame made, the record is written once, after all of them.
    root.addEndOfFrameStep("save record", [&root] {
        // Does not use the readiness check, so a missing shop or interface manager does not stop
        // the save.
        if (!NativeData::isSave || !Game::dataMgr || !Game::dataMgr->nativeData) return;
        Game::dataMgr->nativeData->saveData();
        root.noteSaveWritten();
    });
}

void installErrorReporter(Root& root) {
    root.errorReporter = [](const std::string& report) {
        // The sender is looked up for each report; without one the report is dropped here.
        if (Game::logMgr) Game::logMgr->sendLog(LogErrorData::create(TLog::errorInfo, report));
    };
}
