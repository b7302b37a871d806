// The award view on the templates the generator ships (the game's bundle, read from content/):
// the UFO brings the box, the items fan out, the tap hands them over into the customization
// button; items of a part kind without a border colour and a missing template are the content's
// faults, logged.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "english/awards/AwardView.h"
#include "english/awards/UfoController.h"
#include "english/content/GeneralDescription.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/awards/AwardsTesting.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Awards::kFrame;
using Awards::SignedZ;
using Platform::Vector3;

// Runs award views on packed content with a stepped clock and checks positions, part states,
// sounds and callbacks at set moments. SetUp packs the content folder into a bundle in memory,
// publishes a description that points at two prefabs in it and initialises one view. Awards() puts
// items into the model and returns them for Process; StepSeconds then advances the animation and
// Tap answers it. The counters completions and leaves tell how a view ended, finished or given up.
// A test that needs several views makes its own and disposes each before the next, as they share
// the model and the published description.
class AwardViewTest : public AvatarFixture {
 protected:
  void SetUp() override {
    AvatarFixture::SetUp();
    // The templates' sounds; the app registers them with the platform.
    Platform::RegisterAudioTypes(Base::Reflection::Registry::Global());
    Platform::Resources::SetRoot(Awards::ContentFolder() / "Resources");
    // Packed anew for each test, so the tests follow the prefabs as they are on disk. The bytes
    // stay in a member for the whole test.
    packed = Platform::BundleWriter::Pack("wordvale-content",
                                          Awards::ContentFolder() / "Bundles" / "wordvale-content")
                 .bytes;
    assets->Bundle = Platform::AssetBundle::LoadFromMemory(packed);
    ASSERT_TRUE(assets->Bundle);
    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    general->AwardView = Quarn::Engine::AssetReference<Platform::GameObject>(
        "Assets/AssetBundle/Wordvale/Awards/AwardView.prefab");
    general->UfoGameObject = Quarn::Engine::AssetReference<Platform::GameObject>(
        "Assets/AssetBundle/Wordvale/Awards/Ufo.prefab");
    general->AvatarDescription = description;
    // Hat and Body get a colour and no other kind does; the border colour test relies on Items
    // being absent here.
    description->PartColors = {{AvatarPart::Hat, {1, 0, 0, 1}}, {AvatarPart::Body, {0, 0, 1, 1}}};
    // Published before any view is made, with both prefab references already filled in.
    WordvaleGameState::SetGeneralDescription(general);
    MakeLayer();
    view = std::make_shared<AwardView>([this] { ++leaves; });
    view->Initialize();
    completed = view->AwardReceivedCompleted().Subscribe([this] { ++completions; });
  }
  void TearDown() override {
    // The subscription goes first, so nothing the view raises while it is being disposed reaches
    // the counter. The check below skips a view that has already been disposed.
    completed.Dispose();
    if (view && !view->IsDisposed()) view->Dispose();
    view.reset();
    // The description is global state and would otherwise carry over into the next test.
    WordvaleGameState::SetGeneralDescription(nullptr);
    AvatarFixture::TearDown();
  }

  // Awarded items, not yet presented.
  std::vector<Platform::Ref<AvatarPartDescription>> Awards(
      const std::vector<std::pair<std::string, AvatarPart>>& items) {
    std::vector<Platform::Ref<AvatarPartDescription>> made;
    OpenedPartsMap opened;
    for (const auto& [name, part] : items) {
      made.push_back(Item(name, part));
      opened[name] = PartState::Award;
    }
    // The new map takes the place of the model's earlier one, so after a second call just that
    // call's items are in the Award state.
    model->OpenedParts().SetValue(opened);
    return made;
  }

  void StepSeconds(float seconds) { Step(Awards::Frames(seconds), kFrame); }

  void Tap() {
    // The event is raised straight on the view's back area with no event system behind it. The
    // hierarchy must exist, so Process has to come first.
    Platform::PointerEventData data(nullptr);
    view->Hierarchy()->Back->PointerUp.Raise(data);
  }

  std::vector<uint8_t> packed;
  Platform::Ref<GeneralDescription> general;
  std::shared_ptr<AwardView> view;
  Base::Subscription completed;
  int completions = 0;
  int leaves = 0;
};

TEST_F(AwardViewTest, TheItemsFanOutEighteenDegreesApartOnAnArcAroundTheBox) {
  struct Case {
    int count;
    std::vector<float> angles;
  };
  // The fan is centred on zero, so item i of n stands at (i - (n - 1) / 2) * 18 degrees: three
  // items give -18, 0 and 18, two give -9 and 9.
  for (const Case& c : {Case{1, {0}}, Case{3, {-18, 0, 18}}, Case{2, {-9, 9}}}) {
    SCOPED_TRACE(c.count);
    std::vector<std::pair<std::string, AvatarPart>> items;
    // The count is part of the name, so the cases don't share item names.
    for (int i = 0; i < c.count; ++i)
      items.emplace_back("Item" + std::to_string(c.count) + "_" + std::to_string(i),
                         AvatarPart::Hat);
    auto fresh = std::make_shared<AwardView>([this] { ++leaves; });
    fresh->Initialize();
    fresh->Process(Awards(items));
    // The box lands at 2.1 s, settles in 0.6 s, opens, and 0.2 s later the items fly 0.6 s.
    StepSeconds(2.1f + 0.6f + 0.2f + 0.6f + 0.1f);
    ASSERT_EQ(fresh->Items().size(), static_cast<std::size_t>(c.count));
    const float z = fresh->Hierarchy()->BoxRoot->Position().z;
    for (int i = 0; i < c.count; ++i) {
      const auto transform = fresh->Items()[i]->Hierarchy()->Transform();
      const float radians = c.angles[i] * static_cast<float>(M_PI) / 180;
      // The arc has a radius of 10 around (0, -9): the middle item is at (0, 1), the one at 18
      // degrees at about (3.09, 0.51).
      EXPECT_NEAR(transform->Position().x, 10 * std::sin(radians), 1e-3f) << i;
      EXPECT_NEAR(transform->Position().y, 10 * std::cos(radians) - 9, 1e-3f) << i;
      EXPECT_NEAR(transform->Position().z, z, 1e-3f) << i;
      // Items lean away from the middle. Positive z turns counterclockwise, so an item 18 degrees
      // to the right has a z angle of -18.
      EXPECT_NEAR(SignedZ(transform), -c.angles[i], 0.05f) << i;
      EXPECT_NEAR(transform->LocalScale().x, 1, 1e-3f) << i;
    }
    fresh->Dispose();
    // The extra frame lets the disposed view's objects go before the next case builds its own.
    Step();
  }
  EXPECT_EQ(leaves, 0);
}

TEST_F(AwardViewTest, TheItemsBecomeOpenedNewWhenTheBoxLandsAndOnlyThenIsATapHeard) {
  view->Process(Awards({{"CapRed", AvatarPart::Hat}, {"BodyBlue", AvatarPart::Body}}));
  ASSERT_TRUE(view->Hierarchy());
  EXPECT_EQ(view->Hierarchy()->CustomizationButtonSprite->Color().a, 0) << "starts transparent";
  EXPECT_EQ(view->Ufo()->Hierarchy()->SortingGroup->SortingOrder(), 3300);
  // The box's place in the template, where it settles.
  const Vector3 boxHome = assets->Bundle->LoadAsset<Platform::GameObject>(general->AwardView.Path())
                              ->GetComponent<AwardViewHierarchy>()
                              ->BoxRoot->Position();
  // The box has already been moved when Process returns, which is why its home is read from the
  // prefab above. It takes x and y from the UFO's start and keeps the template's z.
  EXPECT_TRUE(
      Awards::Near(view->Hierarchy()->BoxRoot->Position(),
                   {AwardView::UfoStartPosition.x, AwardView::UfoStartPosition.y, boxHome.z}))
      << "the UFO picks the box up where it enters";

  // The drop comes at 2.1 s: these 120 frames end just before it and the 6 after the tap reach it.
  StepSeconds(2.0f);
  Tap();  // before the drop: not listened to
  EXPECT_EQ(model->GetPartState("CapRed"), PartState::Award);
  StepSeconds(0.1f);
  EXPECT_EQ(model->GetPartState("CapRed"), PartState::OpenedNew);
  EXPECT_EQ(model->GetPartState("BodyBlue"), PartState::OpenedNew);
  StepSeconds(0.6f);
  const Vector3 settled = view->Hierarchy()->BoxRoot->Position();
  EXPECT_NEAR(settled.x, boxHome.x, 1e-3f);
  EXPECT_NEAR(settled.y, boxHome.y + 0.1f, 1e-3f) << "raised by a tenth";
  // Had the early tap been kept for later, a hand-over would have ended well within these five
  // seconds and raised a completion.
  StepSeconds(5.0f);
  EXPECT_TRUE(view->Hierarchy()) << "the view waits for a tap";
  EXPECT_EQ(completions, 0);
}

TEST_F(AwardViewTest, TheHandOverOfThreeItemsLastsOnePointSevenSecondsWithASoundEach) {
  view->Process(Awards(
      {{"CapRed", AvatarPart::Hat}, {"Crown", AvatarPart::Hat}, {"BodyBlue", AvatarPart::Body}}));
  // The items end their flight at 3.5 s, so by now the view is waiting for the tap.
  StepSeconds(4.0f);
  // Fetched before the tap because the view loses its hierarchy at the end. The references then
  // test false, which the loop below checks before each use.
  const auto sound = view->Hierarchy()->AwardReceivedSound;
  const auto button = view->Hierarchy()->CustomizationButtonSprite;
  const auto viewObject = view->Hierarchy()->GameObject();
  Tap();
  Tap();  // a second tap starts nothing more

  std::vector<float> plays;
  bool wasPlaying = false;
  // No alpha is -1, so the check at the end also fails if frame 18 was not reached with the button
  // alive.
  float buttonAlphaAt03 = -1;
  for (int frame = 1; frame <= 120 && completions == 0; ++frame) {
    Step(1, kFrame);
    const bool playing = sound && sound->IsPlaying();
    // A play is counted when the source goes from silent to playing, so each sound must have ended
    // before the next one starts. The frame number becomes seconds: frame 27 is 0.45 s.
    if (playing && !wasPlaying) plays.push_back(static_cast<float>(frame) * kFrame);
    wasPlaying = playing;
    if (frame == 18 && button) buttonAlphaAt03 = button->Color().a;
  }
  ASSERT_EQ(plays.size(), 3u);
  // The items follow each other by 0.4 s, the first after 0.45 s. A tolerance of one and a half
  // frames takes up a start that is noticed one frame early or late.
  EXPECT_NEAR(plays[0], 0.45f, 1.5f * kFrame);
  EXPECT_NEAR(plays[1], 0.85f, 1.5f * kFrame);
  EXPECT_NEAR(plays[2], 1.25f, 1.5f * kFrame);
  EXPECT_NEAR(buttonAlphaAt03, 1, 1e-3f) << "the button image shows in 0.3 s";
  EXPECT_EQ(completions, 1);
  Step();
  EXPECT_FALSE(viewObject) << "the view and its UFO are gone";
  EXPECT_FALSE(view->Hierarchy());
}

TEST_F(AwardViewTest, TheViewEndsAfterTheLastItemsPartAndTheFades) {
  view->Process(Awards(
      {{"CapRed", AvatarPart::Hat}, {"Crown", AvatarPart::Hat}, {"BodyBlue", AvatarPart::Body}}));
  StepSeconds(4.0f);
  Tap();
  // Three items end at 1.7 s: these 99 frames stop just short of it and the next 6 go past, to
  // 1.75 s.
  StepSeconds(1.65f);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(completions, 1);
}

// Mended: every awarded kind needs a border colour; one without is logged and not shown.
TEST_F(AwardViewTest, AnItemWhoseKindHasNoBorderColourIsLoggedAndLeftOut) {
  view->Process(Awards({{"CapRed", AvatarPart::Hat}, {"Balloon", AvatarPart::Items}}));
  EXPECT_TRUE(ExpectLog("No border colour for the part kind Items of the award Balloon"));
  ASSERT_EQ(view->Items().size(), 1u);
  EXPECT_EQ(view->Items()[0]->Item()->PartName(), "CapRed");
  EXPECT_EQ(view->Items()[0]->Hierarchy()->BorderIcon->Color(), Platform::Color(1, 0, 0, 1));
  StepSeconds(4.0f);
  EXPECT_EQ(model->GetPartState("Balloon"), PartState::OpenedNew) << "still presented as earned";
  Tap();
  // At 0.4 s for each further item, one item needs about 0.9 s and two about 1.3 s, so 1.2 s is
  // enough just when the left-out item takes no turn.
  StepSeconds(1.2f);
  EXPECT_EQ(completions, 1);
}

TEST_F(AwardViewTest, AMissingTemplateIsNamedAndTheGameLeaves) {
  struct Case {
    const char* field;
    const char* path;
  };
  for (const Case& c : {Case{"AwardView", "Assets/AssetBundle/Wordvale/Awards/Missing.prefab"},
                        Case{"UfoGameObject", "Assets/AssetBundle/Wordvale/Awards/Gone.prefab"}}) {
    SCOPED_TRACE(c.field);
    // Log and counter are cleared for each case, so a message or a leave from the first can't
    // satisfy the second.
    ClearLog();
    leaves = 0;
    // A copy of the good reference, put back at the end, so that each case has one bad path and
    // not two.
    const auto kept =
        std::string(c.field) == "AwardView" ? general->AwardView : general->UfoGameObject;
    (std::string(c.field) == "AwardView" ? general->AwardView : general->UfoGameObject) =
        Quarn::Engine::AssetReference<Platform::GameObject>(c.path);
    auto fresh = std::make_shared<AwardView>([this] { ++leaves; });
    fresh->Initialize();
    fresh->Process(Awards({{std::string("Cap") + c.field, AvatarPart::Hat}}));
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(ExpectLog(c.path, Platform::LogType::Error));
    EXPECT_FALSE(fresh->Hierarchy());
    Step();
    // In the second case the view's own template does exist and could have been instantiated
    // before the UFO's was found missing. Searching the scene after a frame shows that no copy
    // stays behind.
    EXPECT_EQ(Platform::Object::FindObjectsOfType<AwardViewHierarchy>().size(), 0u);
    fresh->Dispose();
    (std::string(c.field) == "AwardView" ? general->AwardView : general->UfoGameObject) = kept;
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
