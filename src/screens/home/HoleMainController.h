#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class VirtualCamera;
class PoolingObject;
class ScriptableUpgradeData;

// The hole model on the home screen: dressed in the selected skin, grown to the size level the
// upgrade panel shows, with the home camera pulled back as it grows.
class HoleMainController : public Component {
public:
    static inline Ref<HoleMainController> instance;

    Ref<VirtualCamera> cam;
    Ref<PoolingObject> poolUpgrade; // effects for a speed level
    Ref<PoolingObject> poolHealth;  // effects for a size or fortress power level
    const ScriptableUpgradeData* datas = nullptr;
    Ref<Transform> holeSkin;
    Vector3 oriScale{1.0f};
    float oriCamDis = 0.0f;
    RoutineHandle sizeUpIE;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A negative index shows a random skin of the table.
    void InitSkin(int index);
    // Grows (or shrinks) the model to size level `i` over 0.5 s; a new call replaces a running growth.
    virtual void SizeUp(int i);
    float GetCamDist() const;
    void SetCamDist(float distance);
    float GetOriCamDist() const { return GetCamDist(); }

    static constexpr float GROW_SECONDS = 0.5f;
    static constexpr float CAMERA_SHARE = 0.8f;

protected:
    virtual Routine sizeUp(int size, float time);
};
