#include "engine/ui/EventTrigger.h"

void EventTrigger::Add(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
    Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(callback));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    if (!IsActiveAndEnabled())
        return;
    for (size_t i = 0; i < triggers.size(); i++) // entries may be added by a callback
        if (triggers[i].eventID == type) {
            auto callback = triggers[i].callback;
            callback.Invoke(e);
        }
}
