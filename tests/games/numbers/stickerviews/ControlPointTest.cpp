// Control points of a sticker outline: numbered dots cloned from a dot template, with their
// labels, their looks per state, fading and their hit box turned along the contour.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/numbers/sticker/ControlPointController.h"
#include "games/numbers/sticker/NumbersControlPointInformer.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/Tweens.h"
#include "tests/shell/app/TestModules.h"

namespace {

using namespace Velmoor::App::Numbers;
using Platform::Color;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Control points per dot interval: indices 0, 4 and 8 are dots, and those between them are middle
// points.
constexpr std::int32_t kMiddle = 4;

class ControlPointTest : public Platform::Testing::EngineTest {
 protected:
  // The engine has to be up before objects are created, and the middle point count must be set
  // before Create uses the configuration.
  void SetUp() override {
    ::Velmoor::App::Testing::RegisterTestModules();
    EngineTest::SetUp();
    config.ControlMiddlePointCount = kMiddle;
    parent = CreateObject("DrawingPanel")->Transform();
    BuildTemplate();
  }

  // Each call makes a new sprite, so comparing references is enough to tell which state's look a
  // dot shows.
  Ref<Platform::Sprite> MakeSprite() {
    const auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(2, 2);
    return Platform::Sprite::Create(texture, Platform::Rect(0, 0, 2, 2), {0.5f, 0.5f});
  }

  template <class T>
  Ref<T> Child(const char* name) {
    return CreateWith<T>(name, dotTemplate->Transform());
  }

  // Builds the object that dots are cloned from and wires its children into the informer. It stays
  // inactive so that it isn't shown itself; the clones have to be switched on when they are
  // created.
  void BuildTemplate() {
    dotTemplate = CreateObject("Dot");
    dotTemplate->SetActive(false);
    auto view = dotTemplate->AddComponent<NumbersControlPointInformer>();
    view->_label = Child<Platform::RichTextWorld>("Label");
    view->_labelShadow = Child<Platform::RichTextWorld>("LabelShadow");
    view->_backgroundSprite = Child<Platform::SpriteRenderer>("Background");
    view->_shadowSprite = Child<Platform::SpriteRenderer>("Shadow");
    view->_prevBackgroundSprite = Child<Platform::SpriteRenderer>("PrevBackground");
    view->_pervShadowSprite = Child<Platform::SpriteRenderer>("PrevShadow");
    view->_arrowSpriteRenderer = Child<Platform::SpriteRenderer>("Arrow");
    view->_fxPanel = CreateObject("Fx", dotTemplate->Transform());
    view->_fxPanel->SetActive(false);
    // SettingsOf uses the state's value as an index, so entries must be added in the order of
    // those values.
    for (const auto state : {ControlPointVisualState::Start, ControlPointVisualState::Active,
                             ControlPointVisualState::NotActive}) {
      // Gives each state its own colours: a value of 1 makes k = 0.5, so the two colours are (0.5,
      // 0, 1) and (0, 0.5, 1). Their alphas of 0.8 and 0.5 let tests see that a shown label
      // returns to its own alpha and not to 1.
      const float k = static_cast<float>(state) / 2.0f;
      view->_visualSettings.push_back(
          {state, MakeSprite(), Color(k, 0, 1, 0.8f), Color(0, k, 1, 0.5f)});
    }
  }

  // Places a point at (1, 2, 0) under the parent. The contour index is three times the control
  // index, and whether a dot gets a view follows from the index and the configured middle point
  // count. The hit box measures 0.25 by 0.16 before scaling.
  std::shared_ptr<ControlPointController> Create(std::int32_t index, bool last = false,
                                                 std::int32_t label = 7, bool excludeFirst = false,
                                                 Vector2 direction = {1, 0}) {
    return ControlPointController::CreateFromTemplate(index, index * 3, {1, 2, 0}, dotTemplate,
                                                      last, config, parent, label, direction,
                                                      {0.25f, 0.16f}, excludeFirst);
  }

  // Reads the expected look from the template, so the tests compare a clone with the source of its
  // settings. The template has to stay alive while the reference is used.
  const ControlPointVisualSettings& SettingsOf(ControlPointVisualState state) const {
    return dotTemplate->GetComponent<NumbersControlPointInformer>()
        ->_visualSettings[static_cast<std::size_t>(state)];
  }

  NumbersGameConfig config;
  Ref<Platform::Transform> parent;
  Ref<Platform::GameObject> dotTemplate;
};

// With start number 5 and the first dot excluded, dot 0 is blank and dot 1 takes the 5. Otherwise
// dot 0 shows 5 and dot 1 shows 6. The shadow label must carry the same text.
TEST_F(ControlPointTest, LabelsFollowTheStartNumberAndExcludeFirst) {
  struct Case {
    bool excludeFirst;
    std::string dot0, dot1;
  };
  for (const Case& c : {Case{true, "", "5"}, Case{false, "5", "6"}}) {
    SCOPED_TRACE(c.excludeFirst);
    const std::vector<std::string> expected{c.dot0, c.dot1};
    for (std::int32_t dot = 0; dot < 2; ++dot) {
      const auto point =
          Create(dot * kMiddle, false,
                 StickerOutlineConfig::GetNumberByIndex(dot, 5, c.excludeFirst), c.excludeFirst);
      ASSERT_TRUE(point->Informer());
      EXPECT_EQ(point->Informer()->Label()->Text(), expected[dot]);
      EXPECT_EQ(point->Informer()->LabelShadow()->Text(), expected[dot]);
    }
  }
}

TEST_F(ControlPointTest, DotsAreClonedUnderTheParentAndMiddlePointsHaveNoView) {
  const auto dot = Create(kMiddle);
  // Index 5 isn't a multiple of 4, so this point has no object. Showing it or changing its look
  // must do nothing, and its visual state stays at Start.
  const auto middle = Create(kMiddle + 1);
  // The closing point falls on a dot index and gets an object, but the object stays inactive.
  const auto closing = Create(2 * kMiddle, true);

  ASSERT_TRUE(dot->DrawPointGameObject());
  EXPECT_EQ(dot->DrawPointGameObject()->Transform()->Parent(), parent);
  EXPECT_EQ(dot->DrawPointGameObject()->Transform()->Position(), Vector3(1, 2, 0));
  EXPECT_TRUE(dot->DrawPointGameObject()->ActiveSelf());
  EXPECT_FALSE(dot->Informer()->ArrowSpriteRenderer()->Enabled());
  EXPECT_EQ(dot->State(), DrawPointState::NotMarked);
  EXPECT_EQ(dot->CountourPointIndex(), 3 * kMiddle);
  // The start look is there from the first frame.
  EXPECT_EQ(dot->Informer()->BackgroundSprite()->Sprite(),
            SettingsOf(ControlPointVisualState::Start).Background);
  EXPECT_EQ(dot->Informer()->Label()->Color(),
            SettingsOf(ControlPointVisualState::Start).LabelColor);

  EXPECT_FALSE(middle->Informer());
  EXPECT_FALSE(middle->DrawPointGameObject());
  middle->Show(0.0f);
  middle->SetVisualState(ControlPointVisualState::Active, 0.3f);
  EXPECT_EQ(middle->VisualState(), ControlPointVisualState::Start);

  EXPECT_FALSE(closing->DrawPointGameObject()->ActiveSelf());
}

TEST_F(ControlPointTest, HitBoxIsTurnedAlongTheContour) {
  // Size (0.25, 0.16) at scale 2: 0.5 across the contour, 0.32 along it.
  struct Case {
    Vector2 direction;
    Vector2 offset;
    bool inside;
  };
  // The scaled sizes are distances from the centre to each side, so the box is twice as large in
  // full. With direction (1, 0), x runs along the contour and y across it; with (0, 1) they swap,
  // so (0.5, 0.32) is inside while (0, 0.33) is not. Points on the edge count as inside.
  const std::vector<Case> cases{
      {{1, 0}, {0.32f, 0}, true},  {{1, 0}, {0.33f, 0}, false},     {{1, 0}, {0, 0.5f}, true},
      {{1, 0}, {0, 0.51f}, false}, {{1, 0}, {-0.3f, -0.45f}, true}, {{0, 1}, {0.5f, 0.32f}, true},
      {{0, 1}, {0.51f, 0}, false}, {{0, 1}, {0, 0.33f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << " offset "
                                    << c.offset.x << "," << c.offset.y);
    // Index 1 is a middle point, so the hit test is shown to work without a view.
    const auto point = Create(1, false, 7, false, c.direction);
    point->Scale(2.0f);
    // The depth of 5 differs from the point's own 0, so the result must not depend on z.
    EXPECT_EQ(point->IsPointInArea(Vector3(1 + c.offset.x, 2 + c.offset.y, 5)), c.inside);
  }
}

TEST_F(ControlPointTest, ZeroDurationAppliesAtOnce) {
  const auto point = Create(0);
  const auto& view = point->Informer();
  const auto& active = SettingsOf(ControlPointVisualState::Active);

  point->SetVisualState(ControlPointVisualState::Active, 0.0f);
  EXPECT_EQ(view->BackgroundSprite()->Sprite(), active.Background);
  // The shadow uses the same sprite as the background; the settings hold no separate one.
  EXPECT_EQ(view->ShadowSprite()->Sprite(), active.Background);
  EXPECT_EQ(view->Label()->Color(), active.LabelColor);
  EXPECT_EQ(view->LabelShadow()->Color(), active.ShadowColor);
  // The effect panel belongs to the timed change and must stay off when the look is applied at
  // once.
  EXPECT_FALSE(view->FxPanel()->ActiveSelf());

  point->Show(0.0f);
  // Showing restores the label to the alpha of its state, 0.8, while the background goes to 1.
  EXPECT_FLOAT_EQ(view->Label()->Color().a, active.LabelColor.a);
  EXPECT_FLOAT_EQ(view->BackgroundSprite()->Color().a, 1.0f);
  point->Hide(0.0f);
  EXPECT_FLOAT_EQ(view->Label()->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(view->ArrowSpriteRenderer()->Color().a, 0.0f);
  // A duration of zero must write the values directly. A tween left running could change them
  // again in a later frame.
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), 0);
}

TEST_F(ControlPointTest, StateChangeCrossFadesFromThePreviousLook) {
  const auto point = Create(0);
  const auto& view = point->Informer();
  point->Show(0.0f);
  // Taken before the change, because the background sprite is replaced as soon as the new state is
  // set.
  const auto startSprite = view->BackgroundSprite()->Sprite();
  const auto& active = SettingsOf(ControlPointVisualState::Active);

  // The new look is in place from the start, and the old one is copied to the Prev sprites on
  // which the fade runs.
  point->SetVisualState(ControlPointVisualState::Active, 0.3f);
  EXPECT_TRUE(view->FxPanel()->ActiveSelf());
  EXPECT_TRUE(view->PrevBackgroundSprite()->Enabled());
  EXPECT_EQ(view->PrevBackgroundSprite()->Sprite(), startSprite);
  EXPECT_EQ(view->BackgroundSprite()->Sprite(), active.Background);
  // Half of the 0.3 s fade, so the old look must be partly transparent.
  StepSeconds(0.15f);
  EXPECT_GT(view->PrevBackgroundSprite()->Color().a, 0.0f);
  EXPECT_LT(view->PrevBackgroundSprite()->Color().a, 1.0f);

  // Now 0.45 s after the change, past the end of the fade. The old sprites are disabled and not
  // merely transparent.
  StepSeconds(0.3f);
  EXPECT_FALSE(view->PrevBackgroundSprite()->Enabled());
  EXPECT_FALSE(view->PrevShadowSprite()->Enabled());
  EXPECT_EQ(view->Label()->Color(), active.LabelColor);
  EXPECT_FLOAT_EQ(view->BackgroundSprite()->Color().a, 1.0f);
}

TEST_F(ControlPointTest, HidingFadesToZeroAndKeepsTheDotActive) {
  const auto point = Create(0);
  point->Show(0.0f);
  point->Hide(0.3f);
  StepSeconds(0.4f);
  const auto& view = point->Informer();
  // Hiding changes only the alphas. The object stays active, so a later Show can fade the same dot
  // back in.
  EXPECT_TRUE(point->DrawPointGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(view->Label()->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(view->BackgroundSprite()->Color().a, 0.0f);

  point->Show(0.3f);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(view->BackgroundSprite()->Color().a, 1.0f);
}

TEST_F(ControlPointTest, ArrowTurnsTowardTheTarget) {
  const auto point = Create(0);
  // The target lies in direction (-1, 0) from the dot. The expected turn is 90 degrees
  // counter-clockwise, so an unturned arrow points up.
  point->SetDirectionAndEnableArrow({0, 2, 0});  // to the left of the dot at (1, 2)
  const auto& arrow = point->Informer()->ArrowSpriteRenderer();
  EXPECT_TRUE(arrow->Enabled());
  EXPECT_NEAR(arrow->Transform()->LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(ControlPointTest, DestroyRemovesTheDotsView) {
  const auto point = Create(0);
  const auto object = point->DrawPointGameObject();
  point->Scale(1.5f);
  EXPECT_EQ(object->Transform()->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_FLOAT_EQ(point->Informer()->Scale(), 1.5f);
  // The object is switched off at once, but it is removed only in the next frame, so the reference
  // stays usable until Step and is false afterwards.
  point->Destroy();
  EXPECT_FALSE(object->ActiveSelf());
  Step();
  EXPECT_FALSE(object);
}

}  // namespace
