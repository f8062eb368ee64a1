#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class HoleController;
class MatchState;
class Obstacle;

// How the claims of one match ended. Every object a hole claimed ends in exactly one of these.
struct SwallowCounts {
    int claimed = 0;   // objects some hole claimed and started pulling in
    int counted = 0;   // counted by a bottom sensor for a hole
    int returned = 0;  // let go again and back on the town's ground
    int inTransit = 0; // still on the way down (or in a hole's mouth) when the match ended
    int lost = 0;      // below every pit, or put away out of sight, and never counted
    int countedTwice = 0;
};

// Follows every swallowable object through a headless match, frame by frame: which ones a hole
// claimed, and what became of each claim. An object that falls well past its hole's sensor without
// being counted, sinks below the ground with no hole holding it, or is put away out of sight, is lost.
// Objects made during the match (the traffic) may take the address of one already swallowed: a record
// belongs to its object, not to its address.
class SwallowLedger {
public:
    static constexpr float LOST_MARGIN = 20.0f;

    // Listens to the match's sensors; call once the match controller exists.
    void Listen(MatchState& match);
    // Looks at every object once; call after each frame.
    void Observe(const std::vector<Ref<Obstacle>>& obstacles);
    SwallowCounts Counts() const;

private:
    struct Entry {
        Ref<Obstacle> obstacle;
        bool claimed = false;
        bool counted = false;
        bool lost = false;
        int timesCounted = 0;
    };
    using Entries = std::unordered_map<const Obstacle*, Entry>;
    Entry& EntryOf(Obstacle* obstacle);
    // The record of the object at this address, or end(); a record whose object is gone is moved out
    // of the way of the new object at the same address. One look-up.
    Entries::iterator LiveEntry(Obstacle* obstacle);
    static float LostBelow(Obstacle* obstacle);
    // Marks of the addresses that ever had a record, so that the many objects no hole ever claimed
    // are passed over without a look-up; a mark shared by two addresses only costs that look-up.
    static constexpr int MARK_BITS = 14;
    static size_t MarkOf(const Obstacle* obstacle);
    std::vector<bool> marked = std::vector<bool>(size_t(1) << MARK_BITS, false);
    Entries entries;
    std::vector<Entry> retired; // records of destroyed objects whose address came back in use
    Connection countedConnection;
};
