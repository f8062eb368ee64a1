#pragma once

#include <algorithm>
#include <vector>

// The active components of one kind, in the order they became active, for systems that walk them every
// frame without searching the scene.
template <class T> class ActiveList {
public:
    static const std::vector<T*>& Items() { return items(); }
    static void Add(T* item) {
        Remove(item);
        items().push_back(item);
    }
    static void Remove(T* item) { std::erase(items(), item); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};
