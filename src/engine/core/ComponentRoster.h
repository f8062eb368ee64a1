#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

// Every component of type T (inactive ones included), in creation order, for systems that would
// otherwise search all components each frame. It searches once and again only after a component
// was added anywhere; destroyed ones read empty through their handles.
template <class T> class ComponentRoster {
public:
    // Searches again if a component was added since the last search; returns whether it did.
    bool Refresh() {
        Engine* engine = Engine::Current();
        if (!engine || (searched && engine->ComponentsAdded() == searchedAdds))
            return false;
        items.clear();
        for (T* t : engine->template FindObjectsOfType<T>(true))
            items.emplace_back(t);
        searchedAdds = engine->ComponentsAdded();
        searched = true;
        return true;
    }
    // The list, refreshed first.
    const std::vector<Ref<T>>& Items() {
        Refresh();
        return items;
    }

private:
    std::vector<Ref<T>> items;
    uint64_t searchedAdds = 0;
    bool searched = false;
};
