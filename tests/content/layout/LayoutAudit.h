#pragma once

// Reads a laid-out screen as a player sees it: what is shown (active, not faded out), where it stands
// on the screen, and whether its words fit the box they are drawn in. The checks report each fault
// with the element's path, so a failing size names what broke.
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace LayoutAudit {

inline std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    for (Transform* t = go->GetTransform()->GetParent(); t; t = t->GetParent())
        path = t->GetGameObject()->name + "/" + path;
    return path;
}

inline bool Shown(const GameObject* go) {
    return go && go->IsActiveInHierarchy() && CanvasGroup::AlphaOf(go) > 0.01f;
}

inline Rect ScreenRect(const GameObject* go) {
    return go->GetComponent<RectTransform>()->GetScreenRect();
}

inline bool Overlap(const Rect& a, const Rect& b, float slack = 1.0f) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

inline std::string Describe(const Rect& r) {
    return fmt::format("({},{} {}x{})", static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                       static_cast<int>(r.height));
}

inline bool OnScreen(const Rect& r, float slack = 1.0f) {
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= Screen::width + slack &&
           r.y + r.height <= Screen::height + slack;
}

inline bool IsUnder(const GameObject* child, const GameObject* parent) {
    for (Transform* t = child->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == parent)
            return true;
    return false;
}

inline GameObject* FindChildNamed(GameObject* root, const std::string& name) {
    for (Transform* child : root->GetTransform()->Children()) {
        if (child->GetGameObject()->name == name)
            return child->GetGameObject();
        if (GameObject* found = FindChildNamed(child->GetGameObject(), name))
            return found;
    }
    return nullptr;
}

// Every shown component of type T under `root`.
template <class T> std::vector<T*> ShownUnder(GameObject* root) {
    std::vector<T*> out;
    for (T* c : root->GetComponentsInChildren<T>(true))
        if (c->IsEnabled() && Shown(c->GetGameObject()))
            out.push_back(c);
    return out;
}

// A text whose words need more room than its box: a wrapped line spilling below, or one word
// wider than the box.
inline bool Spills(Text* text) {
    if (text->GetVisibleText().empty())
        return false;
    Vector2 need = text->GetPreferredSize();
    Vector2 room = text->GetComponent<RectTransform>()->GetSize();
    return need.x > room.x + 1.0f || need.y > room.y + 1.0f;
}

inline bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// A card that is pressed as a whole, with its own buttons standing on it (a shop item's choose button
// under its buy button): siblings, the one wholly inside the other.
inline bool Card(GameObject* card, GameObject* onIt) {
    return card->GetTransform()->GetParent() == onIt->GetTransform()->GetParent() &&
           Contains(ScreenRect(card), ScreenRect(onIt));
}

// The shown buttons under `root`: each whole on the screen, none over another.
inline void ButtonsOnScreenAndApart(GameObject* root, const std::string& where) {
    std::vector<Button*> buttons = ShownUnder<Button>(root);
    for (size_t i = 0; i < buttons.size(); i++) {
        GameObject* a = buttons[i]->GetGameObject();
        EXPECT_TRUE(OnScreen(ScreenRect(a)))
            << where << ": " << PathOf(a) << " " << Describe(ScreenRect(a)) << " is cut by the screen's edge";
        for (size_t j = i + 1; j < buttons.size(); j++) {
            GameObject* b = buttons[j]->GetGameObject();
            if (IsUnder(a, b) || IsUnder(b, a) || Card(a, b) || Card(b, a))
                continue;
            EXPECT_FALSE(Overlap(ScreenRect(a), ScreenRect(b)))
                << where << ": " << PathOf(a) << " " << Describe(ScreenRect(a)) << " over " << PathOf(b) << " "
                << Describe(ScreenRect(b));
        }
    }
}

// Every shown text under `root` fits its box.
inline void TextsFit(GameObject* root, const std::string& where) {
    for (Text* text : ShownUnder<Text>(root))
        EXPECT_FALSE(Spills(text)) << where << ": \"" << text->text << "\" (" << PathOf(text->GetGameObject())
                                   << ") needs " << text->GetPreferredSize().x << "x" << text->GetPreferredSize().y
                                   << " in " << text->GetComponent<RectTransform>()->GetSize().x << "x"
                                   << text->GetComponent<RectTransform>()->GetSize().y;
}

// No shown text under `root` lies on a shown button it is not part of (a line of a dialog running
// under its Close button).
inline void TextsClearOfButtons(GameObject* root, const std::string& where) {
    for (Text* text : ShownUnder<Text>(root))
        for (Button* button : ShownUnder<Button>(root)) {
            if (IsUnder(text->GetGameObject(), button->GetGameObject()))
                continue;
            EXPECT_FALSE(Overlap(ScreenRect(text->GetGameObject()), ScreenRect(button->GetGameObject())))
                << where << ": \"" << text->text << "\" under " << PathOf(button->GetGameObject());
        }
}

// A dialog as a player reads it: its words fit and stay off its buttons, which are on the screen
// and apart.
inline void DialogReads(GameObject* dialog, const std::string& where) {
    TextsFit(dialog, where);
    TextsClearOfButtons(dialog, where);
    ButtonsOnScreenAndApart(dialog, where);
}

} // namespace LayoutAudit
