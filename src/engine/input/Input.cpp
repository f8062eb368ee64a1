/*
 * Turns queued raw events into a snapshot of input that game code polls. Queue only stores an
 * event; BeginFrame drops the last frame's edges and then replays the queue through Apply, which
 * hands pointer events on to ApplyPointer. All of it shares the one object behind State(), so the
 * answers stay the same from one BeginFrame to the next unless Reset clears them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace {
constexpr int KEY_COUNT = static_cast<int>(KeyCode::Count);
constexpr int PAD_COUNT = static_cast<int>(GamepadButton::Count);

struct InputState {
    // held lasts from press to release, while down and up mark only the change and are cleared by
    // BeginFrame. The pad and mouse fields work the same way.
    std::bitset<KEY_COUNT> held, down, up;
    std::bitset<PAD_COUNT> padHeld, padDown, padUp;
    std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mouse{0.0f};
    std::vector<Touch> touches;
    std::vector<PointerEvent> pointerEvents;
    std::vector<InputEvent> queue;
};

// Built on first use, so events can be queued without any setup call.
InputState& State() {
    static InputState s;
    return s;
}

int Index(KeyCode k) {
    return static_cast<int>(k);
}
// Excludes None and Count as well as values outside them, so the result can index the bitsets.
bool ValidKey(KeyCode k) {
    return k > KeyCode::None && k < KeyCode::Count;
}
bool ValidButton(int b) {
    return b >= 0 && b < 3;
}

// The pointer goes into the touches vector and is invalid once a touch is added or removed.
Touch* FindTouch(int id) {
    for (auto& t : State().touches)
        if (t.fingerId == id)
            return &t;
    return nullptr;
}
} // namespace

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().up[Index(key)];
}
bool Input::AnyKey() {
    return State().held.any();
}

Vector2 Input::MousePosition() {
    return State().mouse;
}
bool Input::GetMouseButton(int b) {
    return ValidButton(b) && State().mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && State().mouseDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && State().mouseUp[b];
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}
// Indexes the current list, not finger ids. A finger's index can shift when another one is
// removed, so follow a finger by fingerId.
Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::GetGamepadButton(GamepadButton b) {
    return State().padHeld[static_cast<int>(b)];
}
bool Input::GetGamepadButtonDown(GamepadButton b) {
    return State().padDown[static_cast<int>(b)];
}
float Input::GetGamepadAxis(GamepadAxis a) {
    return State().axes[static_cast<int>(a)];
}

// Keys and d-pad come before the stick, which is read only when they give zero. Opposite keys
// cancel out, so left plus right also falls through to the stick.
Vector2 Input::GetMoveVector() {
    Vector2 keys{0.0f};
    if (GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A) || GetGamepadButton(GamepadButton::DpadLeft))
        keys.x -= 1.0f;
    if (GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D) || GetGamepadButton(GamepadButton::DpadRight))
        keys.x += 1.0f;
    if (GetKey(KeyCode::DownArrow) || GetKey(KeyCode::S) || GetGamepadButton(GamepadButton::DpadDown))
        keys.y -= 1.0f;
    if (GetKey(KeyCode::UpArrow) || GetKey(KeyCode::W) || GetGamepadButton(GamepadButton::DpadUp))
        keys.y += 1.0f;
    if (keys != Vector2{0.0f})
        return glm::normalize(keys);
    Vector2 stick{GetGamepadAxis(GamepadAxis::LeftX), GetGamepadAxis(GamepadAxis::LeftY)};
    float length = glm::length(stick);
    // The dead zone cuts off without rescaling: a length of 0.2 gives zero, while 0.21 passes as
    // 0.21.
    if (length <= STICK_DEAD_ZONE)
        return Vector2{0.0f};
    // A stick pushed into a corner can exceed length 1, so it is scaled back; shorter vectors keep
    // their length for slow movement.
    return length > 1.0f ? stick / length : stick;
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    return State().pointerEvents;
}

void Input::Queue(const InputEvent& event) {
    State().queue.push_back(event);
}

// The old edges must go before the queue is applied, or this frame's presses would be wiped with
// them.
void Input::BeginFrame() {
    auto& s = State();
    s.down.reset();
    s.up.reset();
    s.padDown.reset();
    s.padUp.reset();
    s.mouseDown = {};
    s.mouseUp = {};
    s.pointerEvents.clear();
    // Fingers lifted last frame are gone now; the others stand still until they move.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Resets each remaining finger before the events run, so that deltaPosition sums this frame's
    // moves only and a finger without a move stays Stationary.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0.0f};
    }
    std::vector<InputEvent> events;
    // Swapping empties the queue before the events are applied, so each event is applied once.
    events.swap(s.queue);
    for (const auto& e : events)
        Apply(e);
}

// Sets no up edges, so code waiting for GetKeyUp sees no release. A finger still on the screen is
// forgotten too, and its later moves are ignored until it goes down again.
void Input::Reset() {
    State() = InputState{};
}

void Input::Apply(const InputEvent& e) {
    auto& s = State();
    switch (e.type) {
    case InputEvent::Type::KeyDown:
        // Only a real change sets an edge, so a repeated KeyDown has no effect. A key pressed and
        // released within one frame ends with down and up both true and held false, so GetKey
        // misses the tap but GetKeyDown sees it.
        if (ValidKey(e.key) && !s.held[Index(e.key)]) {
            s.held[Index(e.key)] = true;
            s.down[Index(e.key)] = true;
        }
        break;
    case InputEvent::Type::KeyUp:
        // A release without a known press, such as one arriving after Reset, is dropped.
        if (ValidKey(e.key) && s.held[Index(e.key)]) {
            s.held[Index(e.key)] = false;
            s.up[Index(e.key)] = true;
        }
        break;
    case InputEvent::Type::GamepadAxis:
        s.axes[static_cast<int>(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
        break;
    case InputEvent::Type::GamepadDown:
        // The old held value must be tested before it is overwritten, or the edge would never be
        // set.
        if (!s.padHeld[static_cast<int>(e.button)])
            s.padDown[static_cast<int>(e.button)] = true;
        s.padHeld[static_cast<int>(e.button)] = true;
        break;
    case InputEvent::Type::GamepadUp:
        if (s.padHeld[static_cast<int>(e.button)])
            s.padUp[static_cast<int>(e.button)] = true;
        s.padHeld[static_cast<int>(e.button)] = false;
        break;
    default:
        ApplyPointer(e);
        break;
    }
}

// Updates the mouse or touch state first, then records a PointerEvent for what the UI should see.
// Events that change nothing return early and leave no PointerEvent.
void Input::ApplyPointer(const InputEvent& e) {
    auto& s = State();
    bool mouse = e.pointerId == InputEvent::MOUSE_POINTER;
    if (mouse) {
        // The position follows every mouse event, including those that return below.
        s.mouse = e.position;
        int b = e.mouseButton;
        if (ValidButton(b) && e.type == InputEvent::Type::PointerDown && !s.mouseHeld[b]) {
            s.mouseHeld[b] = s.mouseDown[b] = true;
        } else if (ValidButton(b) &&
                   (e.type == InputEvent::Type::PointerUp || e.type == InputEvent::Type::PointerCancel) &&
                   s.mouseHeld[b]) {
            s.mouseHeld[b] = false;
            s.mouseUp[b] = true;
        } else if (e.type != InputEvent::Type::PointerMove) {
            return;
        }
        // Only the left button drives UI presses; a bare move is reported while it is held.
        if (b != 0 || (e.type == InputEvent::Type::PointerMove && !s.mouseHeld[0]))
            return;
    } else {
        Touch* t = FindTouch(e.pointerId);
        switch (e.type) {
        case InputEvent::Type::PointerDown:
            if (t)
                return; // a finger cannot go down twice
            s.touches.push_back(Touch{e.pointerId, e.position, Vector2{0.0f}, TouchPhase::Began});
            break;
        case InputEvent::Type::PointerMove:
            if (!t)
                return;
            // Adds up all moves of the frame: going from x 10 to 14 to 19 gives a delta of 9.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began is kept for the whole frame, so a finger that lands and moves at once is still
            // seen as new.
            if (t->phase != TouchPhase::Began)
                t->phase = TouchPhase::Moved;
            break;
        default:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
                return;
            // The release may come with a new position, so the last step is counted as well.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.type == InputEvent::Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        }
    }
    PointerEvent::Kind kind = PointerEvent::Kind::Move;
    if (e.type == InputEvent::Type::PointerDown)
        kind = PointerEvent::Kind::Down;
    else if (e.type == InputEvent::Type::PointerUp)
        kind = PointerEvent::Kind::Up;
    else if (e.type == InputEvent::Type::PointerCancel)
        kind = PointerEvent::Kind::Cancel;
    // Keeps short taps whole: a finger that lands and lifts in one frame shows only Ended in its
    // touch, but leaves both Down and Up here.
    s.pointerEvents.push_back(PointerEvent{kind, e.pointerId, e.position});
}
