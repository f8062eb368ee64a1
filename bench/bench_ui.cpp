// The UI's cost per frame on a screen like the match HUD: laying out and filling the overlay,
// relaying out texts that change every frame, and routing a tap through the whole hierarchy; and
// painting the built-in pictures, which every start of the game does once.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteIcons.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {
// The screen the HUD benchmarks share, built anew for each run of a benchmark function. The engine
// is a member, so it exists before the constructor body installs the UI into it, and it outlives
// the destructor body.
struct HudScreen {
    HudScreen() {
        // Set before the canvas is made, and equal to the size the benchmarks pass to FillOverlay.
        // Screen is static, so these values stay after the fixture is gone.
        Screen::width = 1080;
        Screen::height = 1920;
        ui = UiSystem::Install(engine);
        Transform* canvas = UiFactory::CreateCanvas("HUD")->GetTransform();
        UiFactory::CreateJoystick(canvas);
        clock = UiFactory::CreateText(canvas, "Clock", "1:30", 64, {AnchorPreset::Top, {0, -60}, {300, 90}});
        for (int i = 0; i < 9; i++)
            rows.push_back(UiFactory::CreateText(
                canvas, "Row", fmt::format("<color=#ff0000>Player {}:</color> {}", i, i * 10), 36,
                {AnchorPreset::TopLeft, {20, -160.0f - 48 * i}, {420, 44}}, Vector4{1.0f}, TextAnchor::MiddleLeft));
        // The buttons are 110 wide at steps of 120, which leaves gaps of 10; the offsets run from
        // -420 to 420, so the row is centred.
        for (int i = 0; i < 8; i++)
            UiFactory::CreateButton(canvas, "Weapon", fmt::format("{}", i + 1),
                                    {AnchorPreset::Bottom, {-420.0f + 120 * i, 120}, {110, 110}}, Vector4{1});
        UiFactory::CreatePanel(canvas, "Coins", {AnchorPreset::TopRight, {-20, -20}, {300, 90}},
                               Vector4{0, 0, 0, 0.5f});
        engine.Step(2);
    }
    // Input is static and outlives the engine; without the reset, leftover pointer state could
    // reach the next benchmark.
    ~HudScreen() { Input::Reset(); }
    Engine engine;
    UiSystem* ui;
    Text* clock;
    std::vector<Text*> rows;
};
} // namespace

static void BM_FillHudOverlay(benchmark::State& state) {
    HudScreen hud;
    OverlayBatch batch;
    for (auto _ : state) {
        // Without the clear the vertices of every iteration would pile up, and the counter below
        // would no longer stand for one frame.
        batch.Clear();
        hud.ui->FillOverlay(batch, 1080, 1920);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(batch.vertices.size());
}
BENCHMARK(BM_FillHudOverlay);

static void BM_FillHudOverlayWithChangingTexts(benchmark::State& state) {
    HudScreen hud;
    OverlayBatch batch;
    int frame = 0;
    for (auto _ : state) {
        frame++;
        // Shows a new text every iteration: frame 75 gives "1:15", and frame 600 wraps to "0:00".
        // The formatting is part of the measured time.
        hud.clock->text = fmt::format("{}:{:02}", frame / 60 % 10, frame % 60);
        for (size_t i = 0; i < hud.rows.size(); i++)
            hud.rows[i]->text = fmt::format("<color=#ff0000>Player {}:</color> {}", i, frame + i);
        batch.Clear();
        hud.ui->FillOverlay(batch, 1080, 1920);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
}
BENCHMARK(BM_FillHudOverlayWithChangingTexts);

static void BM_RouteTapToTopmostButton(benchmark::State& state) {
    HudScreen hud;
    for (auto _ : state) {
        // Down and up are queued before the one Step, so each iteration carries a whole tap. The
        // point matches the first weapon button: 540 - 420 = 120 across, 120 + 110 / 2 = 175 up.
        Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerDown, 0, {120, 175}));
        Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerUp, 0, {120, 175}));
        hud.engine.Step();
    }
}
BENCHMARK(BM_RouteTapToTopmostButton);

namespace {
// Every built-in picture into one sheet; the argument 1 asks every pixel instead of skipping blocks.
void BM_PaintBuiltInPictures(benchmark::State& state) {
    const int count = static_cast<int>(SpriteId::Count), cell = SpriteSheet::CELL, columns = SpriteSheet::COLUMNS;
    // Rounds the rows up, so a partly filled last row still gets its space: 10 pictures in 4
    // columns would need 13 / 4 = 3 rows.
    const int width = columns * cell, height = (count + columns - 1) / columns * cell;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (auto _ : state) {
        std::fill(rgba.begin(), rgba.end(), 0);
        for (int i = 0; i < count; i++) {
            SpritePainter painter(rgba, width, (i % columns) * cell, (i / columns) * cell, cell, state.range(0) != 0);
            PaintSprite(static_cast<SpriteId>(i), painter);
        }
        benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(BM_PaintBuiltInPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
