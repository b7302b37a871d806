// The new-item overlay on an effect built in code as its template is (background, glow, box
// effect, the anchor out of the box, the title) over a collected item of a 2 × 1 unit sprite.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "english/awards/NewItemFxController.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/english/awards/AwardsTesting.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Awards::kFrame;
using Platform::Vector3;

// Drives the overlay over a scene item and checks where the parts hang, how visible they are and
// when they go. AppendItem comes first: it places the title and, for a new item, moves the item
// under the box anchor. Show or ShowAndHide then sets the starting state at once and returns a
// sequence that runs as frames are stepped; once the hiding part has run, the effect's objects are
// destroyed. The glow changes parents on the way, so the tests keep their own references to it and
// to the root.
class NewItemFxControllerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto root = CreateObject("NewItemFx");
    hierarchy = root->AddComponent<NewItemFxHierarchy>();
    hierarchy->Background = CreateWith<Platform::SpriteRenderer>("Background", root->Transform());
    // The show has to bring back the values set here, alpha 0.7 for the background, 0.9 for the
    // title and a scale of 2 for the glow, and not a plain 1.
    hierarchy->Background->SetColor({0, 0, 0, 0.7f});
    hierarchy->RootFx = CreateObject("RootFx", root->Transform());
    hierarchy->RootFx->Transform()->SetLocalScale({2, 2, 1});
    hierarchy->BoxFx = CreateObject("BoxFx", root->Transform());
    hierarchy->ItemFromBox = CreateObject("ItemFromBox", root->Transform());
    hierarchy->ItemFromBox->Transform()->SetLocalPosition({0, 0.5f, 0});
    title = CreateWith<Platform::RichTextWorld>("Title", root->Transform());
    title->SetColor({1, 1, 1, 0.9f});
    title->Transform()->SetLocalPosition({0.25f, -1, 0.5f});
    hierarchy->Title = title;

    shelf = CreateObject("Shelf")->Transform();
    // Puts the item at (4, 2, 0) in the world, away from the anchor at height 0.5, so a move
    // between the two shows in its position.
    shelf->SetPosition({3, 2, 0});
    item = CreateWith<Platform::SpriteRenderer>("Item", shelf);
    item->Transform()->SetLocalPosition({1, 0, 0});
    auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(200, 100);
    item->SetSprite(Platform::Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100));
    fx = std::make_unique<NewItemFxController>(hierarchy);
  }
  void TearDown() override {
    fx.reset();
    EngineTest::TearDown();
  }

  void StepSeconds(float seconds) { Step(Awards::Frames(seconds), kFrame); }

  Platform::Ref<NewItemFxHierarchy> hierarchy;
  Platform::Ref<Platform::RichTextWorld> title;
  Platform::Ref<Platform::Transform> shelf;
  Platform::Ref<Platform::SpriteRenderer> item;
  std::unique_ptr<NewItemFxController> fx;
};

// The height is measured after the item's turn: a quarter turn puts the title by the width.
TEST_F(NewItemFxControllerTest, TheTitleSitsUnderTheSpriteAsPlaced) {
  struct Case {
    float angle, scaleY, y;
  };
  // The title goes down by the height of the turned sprite's bounds times the y scale passed in.
  // Upright at 1.5 that is 1 * 1.5; at -90 degrees the width of 2 becomes the height, and 2 * 0.5
  // = 1; at 45 degrees it is (2 + 1) / sqrt(2), about 2.12.
  for (const Case& c : {Case{0, 1, -1}, Case{0, 1.5f, -1.5f}, Case{90, 1, -2}, Case{-90, 0.5f, -1},
                        Case{45, 1, -3 / std::sqrt(2.0f)}}) {
    SCOPED_TRACE(c.angle);
    item->Transform()->SetEulerAngles({0, 0, c.angle});
    // The title is not reset between cases, so a placement must not build on the last one: after
    // -1.5 the quarter turn gives -2, not -3.
    fx->AppendItem(item->Transform(), item, {1, c.scaleY, 1}, false);
    const Vector3 placed = title->Transform()->LocalPosition();
    EXPECT_NEAR(placed.y, c.y, 1e-4f);
    EXPECT_FLOAT_EQ(placed.x, 0.25f) << "x and z kept";
    EXPECT_FLOAT_EQ(placed.z, 0.5f);
    EXPECT_EQ(item->Transform()->Parent(), shelf) << "a known item stays where it is";
  }
}

TEST_F(NewItemFxControllerTest, AKnownItemShowsInAFadeHoldsAndHidesThenTheEffectIsGone) {
  fx->AppendItem(item->Transform(), item, Vector3::One(), false);
  const auto glow = hierarchy->RootFx;
  const auto root = hierarchy->GameObject();
  const auto sequence = fx->ShowAndHide(1.3f, "Crown", false);
  // No frame has run yet. The text, the hidden box effect, the zero alpha and the zero scale must
  // be in place when the call returns, or the template's look would show for a moment.
  EXPECT_EQ(title->Text(), "Crown");
  EXPECT_FALSE(hierarchy->BoxFx->ActiveSelf());
  EXPECT_EQ(hierarchy->Background->Color().a, 0);
  EXPECT_EQ(glow->Transform()->LocalScale(), Vector3::Zero());
  EXPECT_NEAR(sequence.Duration(), 0.4f + 1.3f + 0.4f, 1e-4f);

  StepSeconds(0.4f);
  EXPECT_NEAR(hierarchy->Background->Color().a, 0.7f, 1e-4f);
  EXPECT_NEAR(title->Alpha(), 0.9f, 1e-4f);
  EXPECT_NEAR(glow->Transform()->LocalScale().x, 2, 1e-4f);
  // Three frames past the fade in, time for the glow's change of parent that follows it.
  StepSeconds(0.05f);
  EXPECT_EQ(glow->Transform()->Parent(), item->Transform()) << "the glow follows the item";
  // Reaches 1.7 s, where the hold ends and the fade out begins.
  StepSeconds(1.25f);
  EXPECT_NEAR(title->Alpha(), 0.9f, 1e-4f) << "held";
  // At 2.05 s a linear fade has 0.7 * 0.05 / 0.4 left, about 0.09.
  StepSeconds(0.35f);
  EXPECT_LT(hierarchy->Background->Color().a, 0.1f) << "fading out";
  EXPECT_TRUE(root);
  StepSeconds(0.05f);
  Step();
  EXPECT_FALSE(root);
  EXPECT_FALSE(glow) << "the glow went too, though it hung under the item";
  EXPECT_TRUE(item) << "the item is the location's";
}

TEST_F(NewItemFxControllerTest, ANewItemComesOutOfTheBoxThenReturnsToItsParent) {
  const Vector3 world = item->Transform()->Position();
  fx->AppendItem(item->Transform(), item, Vector3::One(), true);
  EXPECT_EQ(item->Transform()->Parent(), hierarchy->ItemFromBox->Transform());
  EXPECT_EQ(item->Transform()->LocalPosition(), Vector3::Zero());
  const auto sequence = fx->Show("Crown", true);
  EXPECT_TRUE(hierarchy->BoxFx->ActiveSelf());
  EXPECT_EQ(hierarchy->RootFx->Transform()->Parent(), hierarchy->ItemFromBox->Transform());
  EXPECT_NEAR(sequence.Duration(), 3.4f, 1e-4f);

  StepSeconds(2.1f);
  EXPECT_NEAR(title->Alpha(), 0, 1e-4f) << "the title waits for the box";
  StepSeconds(0.2f);
  EXPECT_GT(title->Alpha(), 0.1f);
  // These 63 frames reach 3.35 s, three frames before the item goes back.
  StepSeconds(1.05f);
  EXPECT_EQ(item->Transform()->Parent(), hierarchy->ItemFromBox->Transform());
  StepSeconds(0.05f);
  EXPECT_EQ(item->Transform()->Parent(), shelf) << "back 3.4 s after the start";
  EXPECT_EQ(hierarchy->RootFx->Transform()->Parent(), item->Transform());
  EXPECT_EQ(hierarchy->RootFx->Transform()->LocalPosition(), Vector3::Zero());
  const Vector3 anchor = hierarchy->ItemFromBox->Transform()->Position();
  // The return changes the parent and keeps the world position: the item stays at the anchor's
  // height of 0.5 and does not jump to the shelf's 2.
  EXPECT_NEAR(item->Transform()->Position().y, anchor.y, 1e-4f) << "where the box left it";
  (void)world;
}

TEST_F(NewItemFxControllerTest, AHideAfterTheShowStartedFollowsItAndDisposeIsFinal) {
  fx->AppendItem(item->Transform(), item, Vector3::One(), false);
  fx->Show("Cap", false);
  StepSeconds(0.2f);
  // The show of a known item takes 0.4 s, so this call comes halfway. The hide waits and runs from
  // 0.4 to 0.8 s; if it cut in here, the background would be below 0.7 at the next check.
  fx->Hide();
  StepSeconds(0.2f);
  EXPECT_NEAR(hierarchy->Background->Color().a, 0.7f, 1e-4f) << "the show ends first";
  const auto root = hierarchy->GameObject();
  // Reaches 0.75 s, three frames before the hide ends.
  StepSeconds(0.35f);
  EXPECT_TRUE(root);
  StepSeconds(0.05f);
  Step();
  EXPECT_FALSE(root);
  // The effect's objects are destroyed by now, so this call and the one after it must do without
  // them.
  fx->Dispose();  // nothing left to release
  fx->SetTitleVisible(false);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
