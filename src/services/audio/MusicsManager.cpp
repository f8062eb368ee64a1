#include "services/audio/MusicsManager.h"

#include "engine/core/GameObject.h"

#include <algorithm>

void MusicsManager::Awake() {
    if (!instance)
        instance = this;
}

void MusicsManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

MusicsManager* MusicsManager::Get() {
    if (!instance)
        GameObject::Create("MusicsManager")->AddComponent<MusicsManager>();
    return instance.Get();
}

void MusicsManager::PlayBackgroundMusic(bool isPlay) {
    Request(isPlay ? "BackgroundMusic" : "BackgroundMusicOff");
}
void MusicsManager::PlayCountDown(bool isPlay) {
    if (isPlay)
        Request("CountDown");
}
void MusicsManager::PlayTicking(bool isPlay) {
    if (isPlay)
        Request("Ticking");
}
void MusicsManager::PlayEat(bool isPlay) {
    if (isPlay)
        Request("Eat");
}
void MusicsManager::PlaySizeUp() {
    Request("SizeUp");
}
void MusicsManager::PlayWin() {
    Request("Win");
}
void MusicsManager::PlayLose() {
    Request("Lose");
}

void MusicsManager::PlayCoinIncrease(bool isPlay) {
    if (isPlay)
        Request("CoinIncrease");
}
void MusicsManager::PlayGemIncrease(bool isPlay) {
    if (isPlay)
        Request("GemIncrease");
}

void MusicsManager::PlayLoading(bool isPlay) {
    Request(isPlay ? "Loading" : "LoadingOff");
}
void MusicsManager::PlayUpgrade() {
    Request("Upgrade");
}
void MusicsManager::PlayPurchased() {
    Request("Purchased");
}

int MusicsManager::Count(const std::string& sound) const {
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
}
