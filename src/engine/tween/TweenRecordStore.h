#pragma once

#include "engine/tween/TweenRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

// The tween records, in blocks of 64 side by side: a record never moves (callbacks may make new
// tweens while one runs), and records made together sit together in memory.
class TweenRecordStore {
public:
    static constexpr size_t BLOCK = 64;

    size_t size() const { return count; }
    TweenRecord& operator[](size_t index) { return blocks[index / BLOCK][index % BLOCK]; }
    const TweenRecord& operator[](size_t index) const { return blocks[index / BLOCK][index % BLOCK]; }
    TweenRecord& emplace_back() {
        if (count == blocks.size() * BLOCK)
            blocks.push_back(std::make_unique<TweenRecord[]>(BLOCK));
        return (*this)[count++];
    }
    template <class F> void ForEach(F&& f) const {
        for (size_t i = 0; i < count; i++)
            f((*this)[i]);
    }

private:
    std::vector<std::unique_ptr<TweenRecord[]>> blocks;
    size_t count = 0;
};
