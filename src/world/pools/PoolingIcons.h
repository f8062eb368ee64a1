#pragma once

#include "world/pools/PoolingObject.h"

// Pools of plain objects that the caller places and activates: coin and gem fly-in icons and the
// home screen's upgrade effects.
class PoolingCoin : public PoolingObject {
public:
    GameObject* GetCoin() { return GetPooledObject(); }
};

class PoolingGem : public PoolingObject {
public:
    GameObject* GetGem() { return GetPooledObject(); }
};

class PoolingHealthUp : public PoolingObject {
public:
    GameObject* GetHealthUp() { return GetPooledObject(); }
};

class PoolingUpgrade : public PoolingObject {
public:
    GameObject* GetUpgrade() { return GetPooledObject(); }
};
