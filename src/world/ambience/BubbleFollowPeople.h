#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Transform;

// Marks a speech bubble with the person it belongs to; it does nothing itself.
class BubbleFollowPeople : public Component {
public:
    Ref<Transform> parent;
};
