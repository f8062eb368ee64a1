#include "engine/prefs/PrefsDevice.h"

#include <emscripten.h>

// One copy at a time: a commit made while one runs is picked up by one more copy after it.
void PersistWrites() {
    EM_ASM({
        if (!Module.sinkholeStorage || !Module.sinkholeStorage.persistent)
            return;
        var storage = Module.sinkholeStorage;
        if (storage.syncing) {
            storage.again = true;
            return;
        }
        storage.syncing = true;
        var run = function() {
            storage.again = false;
            FS.syncfs(
                false, function(error) {
                    if (error)
                        console.error("Saved data could not be written to the browser's storage: " + error);
                    storage.writes = (storage.writes || 0) + 1;
                    if (storage.again)
                        run();
                    else
                        storage.syncing = false;
                });
        };
        run();
    });
}
