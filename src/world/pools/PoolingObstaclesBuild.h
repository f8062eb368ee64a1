#pragma once

#include "world/pools/ObstaclesSize.h"
#include "world/pools/PoolingObject.h"

#include <vector>

// The flying build models of the fortress hand-over: empty holders whose first child is the model
// shown, refilled with small, medium or big models as the fortress grows.
class PoolingObstaclesBuild : public PoolingObject {
public:
    std::vector<const Prefab*> smallObstacles;
    std::vector<const Prefab*> mediumObstacles;
    std::vector<const Prefab*> bigObstacles;
    ObstaclesSize obstaclesSize = ObstaclesSize::Small;

    void Start() override;
    GameObject* GetObstacle() { return GetPooledObject(); }
    void InitSmall();
    void InitMedium();
    void InitBig();
    void SetObstacles(std::vector<const Prefab*> small, std::vector<const Prefab*> medium,
                      std::vector<const Prefab*> big);

private:
    void Refill(const std::vector<const Prefab*>& models);
};
