// devserver: the game's servers on this machine (time, white list, real-name, gift codes,
// statistics). Usage: devserver [--settings devserver.json] [--port N]; port 0 picks a free
// one. Prints "devserver listening on http://127.0.0.1:<port>" once it serves.
#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "tools/devserver/DevServer.h"

int main(int argc, char** argv) {
    // The signals are waited for below, on this thread; the server's threads inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Its own settings, not the game's: the process-wide ones check every read against the
    // game's list of keys.
    engine::Settings settings;
    if (auto loaded = settings.init(argc, argv); !loaded) {
        std::fprintf(stderr, "devserver: %s\n", loaded.error.c_str());
        return 2;
    }
    auto config = devserver::loadDevServerConfig(settings);
    if (!config.error.empty()) {
        std::fprintf(stderr, "devserver: %s\n", config.error.c_str());
        return 2;
    }
    devserver::DevServer server(std::move(config.config));
    int port = server.start(settings.getInt("port", 0));
    if (port < 0) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", settings.getInt("port", 0));
        return 1;
    }
    std::printf("devserver listening on %s\n", server.url().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
