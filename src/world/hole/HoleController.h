#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class Collider;
class Obstacle;
class ScriptableHoleData;

// What every hole shares, the player's and the opponents': the score and the size level it buys,
// growing and shrinking in physics steps, the pull on objects in its opening, and the rule by which
// one hole eats another.
class HoleController : public Component {
public:
    // A hole's size is its X scale over this.
    static constexpr float SIZE_SCALE = 1.1401755f;
    static constexpr float GROW_TIME = 0.5f;
    static constexpr float SHRINK_TIME = 0.2f;
    // An object whose bottom is this far below the ground inside the opening is falling in.
    static constexpr float SINKING_DEPTH = 0.5f;

    int holeIndex = 0;
    float speed = 5.0f;
    int score = 0;
    Ref<GameObject> holeSkin;
    Ref<Collider> holeTrigger;
    Ref<Collider> holeCollider;
    std::vector<int> sizes;
    std::vector<float> factors;
    Vector4 holeColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool isMove = true;
    const ScriptableHoleData* holeDatas = nullptr;
    std::string playerName;
    float gravityScale = 2.0f;
    Vector3 oriScale{1.0f};
    Ref<HoleController> otherHole;
    bool isDead = false;
    // The hole that swallowed this one, set just before `Eaten`.
    Ref<HoleController> eatenBy;
    float oriSpeed = 0.0f;
    int rank = 0;
    int kill = 0;
    bool isEat = true;
    RoutineHandle sizeUpIE;
    // The objects this hole has claimed and is pulling in, until they are counted or let go.
    std::vector<Ref<Obstacle>> pulled;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    virtual void SetScore(int value);
    virtual void EatObstacles(int points);
    virtual void EatObstacles(HoleController* hole);
    virtual void CheckSize();
    virtual void SizeUp(int level);
    virtual Routine sizeUp(int size, float time);
    virtual void Eaten();
    virtual void SetSpeed(float value);
    virtual void InitUpgrade();
    virtual void SetPlayerName(std::string name);
    virtual std::string GetPlayerName() const;

    float GetSize() const { return GetTransform()->GetLocalScale().x / SIZE_SCALE; }
    int GetPoint() const { return score; }
    int GetKill() const { return kill; }
    Vector3 CurrentPosition() const;
    // The radius of the opening in the ground.
    float OpeningRadius() const { return 0.5f * GetTransform()->GetLocalScale().x; }
    // Moves the hole back inside the level's play area if its opening has crossed the edge.
    void KeepInside();
    void SetRank(int value) { rank = value; }
    int GetRank() const { return rank; }
    void SetIsEat(bool value) { isEat = value; }
    bool GetIsEat() const { return isEat; }
    void InitSkin(int index);

    // Gives a claimed object back to play: no owner, resting layer, on the ground.
    void LetGo(Obstacle* obstacle);

protected:
    Routine eaten();
    void SettlePulled();
};
