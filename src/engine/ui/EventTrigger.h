#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

#include <vector>

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, Drag };

// Runs callbacks on pointer happenings of its object, whatever buttons on it do.
class EventTrigger : public Component, public IPointerHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        UiEvent<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds an entry for this kind of happening with one callback.
    void Add(EventTriggerType type, std::function<void(PointerEventData&)> callback);

    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    bool HandlesDrag() const override {
        for (const auto& t : triggers)
            if (t.eventID == EventTriggerType::Drag)
                return true;
        return false;
    }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
};
