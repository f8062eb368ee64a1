#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>

class AsyncOperation;
class RectTransform;
class Slider;
class Text;

// The home scene's level loader: Play loads the selected world's scene behind an overlay whose bar
// follows a scripted timeline of about three seconds with short stalls; the new scene may take over
// only when the timeline has run out.
class LoadingScene : public Component {
public:
    static inline Ref<LoadingScene> instance;

    Ref<GameObject> loadingScreen;
    Ref<Slider> loadingBar; // 0 to 100
    Ref<Text> progressText;
    Ref<RectTransform> loadBarRect;
    std::array<float, 6> randomPos;

    void Awake() override;
    void OnDestroy() override;

    // Without a network the home screen's no-internet panel opens and nothing loads. Once started the
    // load runs to the scene switch; a second call while loading is ignored.
    void LoadScene(int sceneId);
    bool IsLoading() const { return loadIE.IsRunning(); }
    // Stall points passed so far (0 to 6) and the timeline clock of the running load.
    int StallsPassed() const { return count; }
    float TimelineTime() const { return time; }
    const std::shared_ptr<AsyncOperation>& Operation() const { return operation; }

private:
    Routine loadScene(int sceneId);
    RoutineHandle loadIE;
    std::shared_ptr<AsyncOperation> operation;
    float time = 0.0f;
    int count = 0;
};
