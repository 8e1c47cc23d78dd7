/*
 * Logs a warning in place of a login and changes nothing.
 */
#include "platform/IosPlat.h"

#include "engine/core/Log.h"

void IosPlat::login() {
    engine::Log::warning("IosPlat: the device login paths come with the platform services; nothing happens");
}
