#pragma once

#include "engine/core/Component.h"

// Clips everything below it to its rectangle (scrolling lists). Pointers outside it miss its children.
class RectMask : public Component {};
