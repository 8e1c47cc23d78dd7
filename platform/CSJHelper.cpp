#include "platform/CSJHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/PangleAdSdk.h"
#include "platform/ThreadNumber.h"

CSJHelper::CSJHelper(engine::PangleAdSdk& sdk) : mainThreadId(currentThreadNumber()), sdk_(sdk) {}

void CSJHelper::Init() {
    sdk_.init([](bool ok, const std::string& message) {
        engine::Log::info(std::string(17, '`') + "初始化" + std::string(6, '`') + (ok ? "true" : "false") + "-----" + message);
    });
}
