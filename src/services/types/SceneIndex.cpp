/*
 * Turns a build-list position into the scene's name.
 */
#include "services/types/SceneIndex.h"

std::string SceneIndexName(int index) {
    switch (static_cast<SceneIndex>(index)) {
    case SceneIndex::Loading:
        return "Loading";
    case SceneIndex::Gameplay:
        return "Gameplay";
    case SceneIndex::City:
        return "City";
    case SceneIndex::Pirate:
        return "Pirate";
    case SceneIndex::ScifiCity:
        return "ScifiCity";
    }
    // Reached by values matching no case, so 7 gives "7".
    return std::to_string(index);
}
