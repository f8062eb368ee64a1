#pragma once

// Smallest stand-in for the shared hole until the physics layer's hole arrives: the fields and the
// size rule that the match controller and the HUD read, and the hooks and scoring that the opponents
// build on. A hole of this kind neither grows nor eats other holes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <string>

class HoleController : public Component {
public:
    static constexpr float SIZE_SCALE = 1.1401755f;

    int holeIndex = 0;
    float speed = 5.0f;
    int score = 0;
    bool isMove = true;
    std::string playerName;
    bool isDead = false;
    int rank = 0;
    int kill = 0;
    bool isEat = true;
    Vector4 holeColor{1.0f, 0.0f, 0.0f, 1.0f};
    float oriSpeed = 0.0f;

    void Start() override {
        oriSpeed = speed;
        kill = 0;
    }
    void Update() override {}
    virtual void EatObstacles(int points) {
        if (!isDead)
            score += points;
    }
    virtual void EatObstacles(HoleController* hole) {
        if (!isDead && hole) {
            score += static_cast<int>(std::lround(hole->GetSize()));
            kill++;
        }
    }
    virtual void SetSpeed(float value) { speed = value; }
    void InitSkin(int) {}
    Vector3 CurrentPosition() const {
        Vector3 p = GetTransform()->GetPosition();
        return {p.x, 0.0f, p.z};
    }

    float GetSize() const { return GetTransform()->GetLocalScale().x / SIZE_SCALE; }
    int GetPoint() const { return score; }
    int GetKill() const { return kill; }
    void SetRank(int value) { rank = value; }
    int GetRank() const { return rank; }
    void SetIsEat(bool value) { isEat = value; }
    bool GetIsEat() const { return isEat; }
    virtual void InitUpgrade() {}
    virtual void SetScore(int value) { score = value; }
    virtual void SetPlayerName(std::string name) { playerName = std::move(name); }
    virtual std::string GetPlayerName() const { return playerName; }
};
