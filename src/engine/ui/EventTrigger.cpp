/*
 * Stores callbacks tagged with a pointer event type and, when one happens, runs the matching ones
 * in the order added.
 */
#include "engine/ui/EventTrigger.h"

void EventTrigger::Add(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
    Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(callback));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // A disabled trigger keeps its entries but runs none of them.
    if (!IsActiveAndEnabled())
        return;
    // Copied first: a callback may add entries or destroy this trigger.
    std::vector<UiEvent<PointerEventData&>> callbacks;
    for (const Entry& entry : triggers)
        if (entry.eventID == type)
            callbacks.push_back(entry.callback);
    // From here on only the local copies are used, not the members.
    for (const auto& callback : callbacks)
        callback.Invoke(e);
}
