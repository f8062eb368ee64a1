/*
 * Runs tweens on floats, vectors and colours and checks where the values land. Each test starts
 * its tweens, moves the harness clock on with Seconds or Step, and then reads the target directly.
 * The targets are reached through a public field, a getter and setter pair, a raw pointer or a
 * pair of lambdas. End values are compared exactly, while halfway values get a small tolerance.
 */
#include "TweenHarness.h"

namespace {

// A stand-in for a UI image or material: an engine object with a colour.
class Tint : public Component {
public:
    Vector4 GetColor() const { return colour; }
    void SetColor(const Vector4& c) {
        colour = c;
        writes++;
    }
    Vector4 colour{1.0f, 0.5f, 0.25f, 1.0f};
    int writes = 0;
};

// The UI's way: a public colour field.
class Label : public Component {
public:
    Vector4 color{1.0f};
};

// A group opacity.
class Group : public Component {
public:
    float alpha = 1.0f;
};

// A plain surface description, not an engine object.
struct Surface {
    Vector4 GetColor() const { return colour; }
    void SetColor(const Vector4& c) { colour = c; }
    Vector4 colour{0.0f, 0.0f, 0.0f, 1.0f};
};

TEST(TweenValue, ColourFieldsAndPlainAccessorsAreTweenable) {
    TweenHarness h;
    Label* label = h.Create("Label")->AddComponent<Label>();
    Surface surface;
    Tween::Fade(label, 0.0f, 0.2f).SetUpdate(true);
    Tween::Color(&surface, {1.0f, 1.0f, 0.0f, 0.5f}, 0.2f);
    GameObject* panel = h.Create("Panel");
    Group* group = panel->AddComponent<Group>();
    TweenHandle fade = Tween::Fade(group, 0.25f, 0.2f);
    h.Seconds(0.3f);
    EXPECT_EQ(group->alpha, 0.25f);
    // The first fade ran out after 0.2 of the 0.3 seconds, so this new one is the only tween left
    // for Kill to count.
    Tween::Fade(group, 1.0f, 0.2f);
    EXPECT_EQ(Tween::Kill(group), 1); // tied to the group
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(label->color, Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(surface.colour, Vector4(1.0f, 1.0f, 0.0f, 0.5f));
}

TEST(TweenValue, FloatPointerAndGetterSetterReachTheirEnds) {
    TweenHarness h;
    float volume = 1.0f;
    Tween::To(&volume, 0.25f, 0.4f);
    Vector2 offset{0.0f, 0.0f};
    // Linear easing makes the halfway point predictable: 0.2 of 0.4 seconds gives half of (-1, 3),
    // so (-0.5, 1.5). The volume tween sets no ease and is checked only at its end.
    TweenHandle slide = Tween::To([&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2(-1.0f, 3.0f), 0.4f)
                            .SetEase(Ease::Linear);
    h.Seconds(0.2f);
    EXPECT_NEAR(offset.x, -0.5f, 1e-4f);
    EXPECT_NEAR(offset.y, 1.5f, 1e-4f);
    h.Seconds(0.3f);
    EXPECT_EQ(volume, 0.25f);
    EXPECT_EQ(offset, Vector2(-1.0f, 3.0f));
    EXPECT_FALSE(slide.IsActive());
}

TEST(TweenValue, FadeMovesOnlyAlphaAndKeepsColourChangesMadeMeanwhile) {
    TweenHarness h;
    Tint* tint = h.Create("Text")->AddComponent<Tint>();
    Tween::Fade(tint, 0.0f, 0.5f).SetEase(Ease::Linear);
    h.Seconds(0.25f);
    EXPECT_NEAR(tint->colour.w, 0.5f, 1e-4f);
    // The fade has to write w alone. If it put back a whole colour remembered from its start, x
    // would return to 1.
    tint->colour.x = 0.0f; // the text turns black while fading
    h.Seconds(0.3f);
    EXPECT_EQ(tint->colour, Vector4(0.0f, 0.5f, 0.25f, 0.0f));
}

TEST(TweenValue, ColourTweenOnAnObjectEndsWithIt) {
    TweenHarness h;
    GameObject* go = h.Create("Image");
    Tint* tint = go->AddComponent<Tint>();
    TweenHandle colour = Tween::Color(tint, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f).OnComplete([] { FAIL(); });
    h.Seconds(0.2f);
    // The object goes 0.2 seconds into a one-second tween, which must then stop without completing
    // or logging an error.
    Object::Destroy(go);
    h.Step(2);
    EXPECT_FALSE(colour.IsActive());
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(TweenValue, RelativeValueTweenAddsToTheStart) {
    TweenHarness h;
    float score = 10.0f;
    // Relative makes 5 an offset from the starting value: 10 + 5 = 15.
    Tween::To([&] { return score; }, [&](float v) { score = v; }, 5.0f, 0.2f).SetRelative();
    h.Seconds(0.3f);
    EXPECT_EQ(score, 15.0f);
}

} // namespace
