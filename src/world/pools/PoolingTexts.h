#pragma once

#include "world/pools/PoolingObject.h"

class Text;

// Pools of floating texts over the player's hole. A take fills in the text and returns it; the
// caller places, shows and animates it. None when every text is busy (or the free one has no text).
class PoolingPoint : public PoolingObject {
public:
    Text* GetPooledPoint(int point);
};

class PoolingKill : public PoolingObject {
public:
    Text* GetKill(int point);
};

class PoolingSizeUp : public PoolingObject {
public:
    Text* GetPooledSizeUp();
};
