#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Transform;

// What the home screen shows behind its buttons: the chosen world's model and the player's hole in
// the chosen skin. The shop calls it when a skin or a world is chosen.
class HomeShowcase : public Component {
public:
    static inline Ref<HomeShowcase> instance;

    Ref<Transform> worldHolder; // the world model goes under it
    Ref<Transform> holeSkin;    // the hole's skin model goes under it

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Dresses the home hole in skin `index`.
    void InitSkin(int index);
    // Replaces the world model with the chosen world's.
    void SetWorld();
};
