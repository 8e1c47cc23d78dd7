/*
 * Answers a login with a log warning and sends no event.
 */
#include "platform/AndroidPlat.h"

#include "engine/core/Log.h"

void AndroidPlat::login() {
    engine::Log::warning("AndroidPlat: the device login paths come with the platform services; nothing happens");
}
