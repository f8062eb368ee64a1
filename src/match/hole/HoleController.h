#pragma once

// Smallest stand-in for the shared hole until the physics layer's hole arrives: the fields and the
// size rule that the match controller and the HUD read. A hole of this kind stands still.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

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
