// Placing tweens and callbacks on a sequence's timeline.
#include "engine/core/Debug.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <fmt/format.h>

// Insert asks this before placing anything, so a refused child leaves the timeline as it was.
bool TweenSystem::CanNest(const TweenRecord& sequence, const TweenId& child, const char* caller) {
    if (sequence.started) {
        Debug::LogError(fmt::format("Sequence.{}: the sequence has already started", caller));
        return false;
    }
    TweenRecord* c = Resolve(child);
    if (!c) {
        Debug::LogError(fmt::format("Sequence.{}: the tween is not active", caller));
        return false;
    }
    if (c->hasParent || c->started || &records[child.index] == &sequence) {
        Debug::LogError(fmt::format("Sequence.{}: only a fresh tween that is in no sequence can be added", caller));
        return false;
    }
    // Not a refusal: the loop count is cut to one and the child is still nested, because an
    // endless child has no end to place later items after.
    if (c->loops < 0) {
        Debug::LogError(fmt::format("Sequence.{}: an endless tween inside a sequence plays once", caller));
        c->loops = 1;
    }
    return true;
}

void TweenSystem::Insert(uint32_t sequence, float time, const TweenId& child, const char* caller) {
    TweenRecord& s = records[sequence];
    if (!CanNest(s, child, caller))
        return;
    time = std::max(time, 0.0f);
    TweenRecord& c = records[child.index];
    // From here the child follows its sequence: Compact drops it from active and a direct Kill is
    // refused.
    c.hasParent = true;
    c.parent = sequence;
    c.paused = false;
    SequenceItem& item = s.items.emplace_back();
    item.time = time;
    item.child = child.index;
    item.childGeneration = child.generation;
    // Join reads this start time: append A (2 s) and B (1 s) to an empty sequence, and a joined C
    // starts at 2 together with B.
    s.lastAppendTime = time;
    // A child at 1 with delay 0.5 and three loops of 2 s ends at 7.5; a sequence that is already
    // longer keeps its length.
    s.duration = std::max(s.duration, time + c.delay + c.LoopsDuration());
}

void TweenSystem::Join(uint32_t sequence, const TweenId& child) {
    Insert(sequence, records[sequence].lastAppendTime, child, "Join");
}

void TweenSystem::Append(uint32_t sequence, const TweenId& child) {
    Insert(sequence, records[sequence].duration, child, "Append");
}

void TweenSystem::AppendInterval(uint32_t sequence, float seconds) {
    TweenRecord& s = records[sequence];
    if (s.started) {
        Debug::LogError("Sequence.AppendInterval: the sequence has already started");
        return;
    }
    // Adds no item and leaves lastAppendTime alone, so a following Join still lines up with the
    // last placed tween, not with the gap.
    s.duration += std::max(seconds, 0.0f);
}

void TweenSystem::InsertCallback(uint32_t sequence, float time, TweenCallback callback) {
    TweenRecord& s = records[sequence];
    if (s.started) {
        Debug::LogError("Sequence.InsertCallback: the sequence has already started");
        return;
    }
    time = std::max(time, 0.0f);
    SequenceItem& item = s.items.emplace_back();
    item.time = time;
    item.isCallback = true;
    item.callback = std::move(callback);
    // A callback past the end stretches the sequence so that its time lies within it.
    s.duration = std::max(s.duration, time);
}
