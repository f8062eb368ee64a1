/*
 * Lays out one currency counter on a canvas and wires it up. Build first makes sure the icon
 * templates are registered, then creates the panel with its icon and number, and last adds the
 * CurrencyCounter and hands it those objects, the placement's settings and a pool of icons. The
 * coin and gem versions share all the layout and differ only in names, sprite and pool type.
 */
#include "content/currency/CurrencyLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "world/pools/PoolingIcons.h"

namespace CurrencyLayout {

namespace {
constexpr const char* COIN_ICON = "UI/CoinIcon";
constexpr const char* GEM_ICON = "UI/GemIcon";

void RegisterIcon(const char* path, SpriteId sprite) {
    // A path that already loads is left alone. This lets each counter register the templates again
    // without replacing one that a pool may already be using.
    if (Resources::Load(path))
        return;
    // The sprite id is captured by value, since the callback outlives this call. It fills an empty
    // root with a centred 90 x 90 image.
    Resources::Register(path, [sprite](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->Place(AnchorPreset::Center, Vector2{0.0f}, Vector2{90.0f, 90.0f});
        auto* image = root.AddComponent<Image>();
        image->sprite = SpriteSheet::Default().Get(sprite);
        // Icons in flight must not swallow taps meant for the buttons beneath them.
        image->raycastTarget = false;
    });
}

// The pool type is a template parameter because coins and gems use separate component classes with
// the same two fields. The holder's position is where the icons leap from; its 10 x 10 size shows
// nothing, as it has no image.
template <class Pool> Pool* IconPool(Transform* canvas, const char* name, const char* path, Vector2 at) {
    RectTransform* holder = UiFactory::CreateRect(canvas, name, UiPlace{AnchorPreset::Center, at, {10, 10}});
    auto* pool = holder->GetGameObject()->AddComponent<Pool>();
    // The template has to be registered by now, which is why Build registers before it does
    // anything else.
    pool->objectToPool = Resources::Load(path);
    pool->amountToPool = ICON_POOL_SIZE;
    return pool;
}
} // namespace

void RegisterIconTemplates() {
    RegisterIcon(COIN_ICON, SpriteId::Coin);
    RegisterIcon(GEM_ICON, SpriteId::Gem);
}

CurrencyCounter* Build(Transform* canvas, Currency currency, const Placement& placement) {
    RegisterIconTemplates();
    // Any currency other than Gem is laid out as coins, so a third one would need its own branch
    // here and in the pool choice below.
    bool isGem = currency == Currency::Gem;
    Image* group = UiFactory::CreatePanel(canvas, isGem ? "Gem" : "Coin",
                                          UiPlace{AnchorPreset::TopRight, placement.groupPosition, {330, 100}},
                                          Vector4{0.0f, 0.0f, 0.0f, 0.6f});
    group->raycastTarget = false;
    Image* icon =
        UiFactory::CreateImage(group->GetTransform(), isGem ? "TargetGem" : "TargetCoin",
                               isGem ? SpriteId::Gem : SpriteId::Coin, UiPlace{AnchorPreset::Left, {55, 0}, {80, 80}});
    icon->raycastTarget = false;
    Text* number = UiFactory::CreateText(group->GetTransform(), isGem ? "TextGem" : "TextCoin", "0", 56,
                                         UiPlace{AnchorPreset::Right, {-20, 0}, {220, 90}}, Vector4{1.0f},
                                         TextAnchor::MiddleRight, true);
    number->raycastTarget = false;

    // The counter sits on the canvas, not on the group it is given below, so its routines do not
    // depend on the group staying active when that is hidden.
    auto* counter = canvas->GetGameObject()->AddComponent<CurrencyCounter>();
    counter->currency = currency;
    counter->rule = placement.rule;
    counter->landingSound = placement.sound;
    counter->hideAfterCount = placement.hideAfterCount;
    counter->logIconCount = placement.logIconCount;
    counter->group = group->GetGameObject();
    counter->text = number;
    // The icon in the panel doubles as the goal of the fly-in icons, so moving it moves the place
    // where they land.
    counter->target = icon->GetTransform();
    if (isGem)
        counter->pool = IconPool<PoolingGem>(canvas, "PoolingGem", GEM_ICON, placement.burstPosition);
    else
        counter->pool = IconPool<PoolingCoin>(canvas, "PoolingCoin", COIN_ICON, placement.burstPosition);
    return counter;
}

} // namespace CurrencyLayout
