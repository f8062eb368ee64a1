#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

class GameObject;

// The back action of the screen on show: Esc, a phone's back button (it arrives as Esc), a pad's
// B button and the browser's back gesture all come here. Each scene has one, which knows what is
// open over it; `layers` run from the bottom of the stack to the top, and a press closes the
// topmost one that is open. With none open, the scene does what back means there.
class BackKey : public Component {
public:
    struct Layer {
        Layer(Ref<GameObject> shown_, std::function<void()> close_ = {}, std::function<bool()> isOpen_ = {})
            : shown(shown_), close(std::move(close_)), isOpen(std::move(isOpen_)) {}
        Ref<GameObject> shown;       // open while active in the scene
        std::function<void()> close; // empty: hide `shown`
        // Empty: open while `shown` is active. A layer that slides away says where it is headed, so
        // that a press during its slide goes on to the next layer down.
        std::function<bool()> isOpen;
    };
    std::vector<Layer> layers;

    void Update() override;
    // One press; true when it closed or opened something.
    virtual bool Back();
    // The back action of the scene on show, for callers that are not a key (a pad, a browser).
    static bool Press();

protected:
    // Nothing open: the scene's own answer (ask to quit, pause the match).
    virtual bool BackOnBareScreen() = 0;
    // Back is refused for now (a level is loading, an ad is on screen).
    virtual bool IsLocked() const { return false; }
    bool CloseTopmost();
};
