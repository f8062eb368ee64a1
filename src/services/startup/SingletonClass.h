#pragma once

// A plain object of which one is made, with its parameterless constructor, on first use.
template <class T> class SingletonClass {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};
