#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PrefsPath.h"

namespace {
std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> current;
    return current;
}
} // namespace

PrefsStore& PlayerPrefs::Open(std::string_view path) {
    // The old store closes first, so that reopening the same file never finds it in use.
    Close();
    if (path.empty())
        return Use(std::make_unique<PrefsStore>(DefaultPrefsPath().string(), PrefsStore::Origin::Default));
    return Use(std::make_unique<PrefsStore>(path));
}

PrefsStore& PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
    Slot() = std::move(store);
    return Current();
}

void PlayerPrefs::Close() {
    Slot().reset();
}

PrefsStore& PlayerPrefs::Current() {
    auto& current = Slot();
    if (!current)
        current = std::make_unique<PrefsStore>(PrefsStore::MEMORY);
    return *current;
}
