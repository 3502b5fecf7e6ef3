// The data folder of a browser page is emscripten's in-memory file system over the page's
// IndexedDB (the page's start-up loads it, web/page/pre.js). After each save it is copied back;
// a copy asked for while one is under way runs once that one ends, so the last save always lands.
#include <emscripten.h>

#include "platform/files/SystemStorage.h"

namespace velmora {

namespace {
// clang-format off
EM_JS(void, velmora_persist, (), {
    if (typeof IDBFS === "undefined") return;  // a program with no browser storage (Node)
    const state = Module.velmoraPersist ||
                  (Module.velmoraPersist = {running: false, again: false, copies: 0});
    if (state.running) {
        state.again = true;
        return;
    }
    const run = () => {
        state.running = true;
        state.again = false;
        FS.syncfs(false, (err) => {
            state.running = false;
            if (err) console.warn("velmora: the save could not be copied to the page's storage", err);
            state.copies++;
            if (state.again) run();
        });
    };
    run();
});
// clang-format on
}  // namespace

void PersistDataFolder() {
    velmora_persist();
}

}  // namespace velmora
