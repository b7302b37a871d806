// Color by number on a picture built here: one painter selected at the start in silence, the
// hints' 5 s rhythm (painter hand, zone hand 2 s later), choosing a painter (its number spoken,
// the hints restarted; the selected one again does nothing), right and wrong zones (a wrong zone
// ends opaque white, the zone hand at once at a zone of the painter's number), overlapping
// zones, two-digit numbers, the finish (picture shown, completion 8 s later, painters still
// speaking with no hint), disposal, and a picture without zones.

#include "edition/math/color_by_number/MarwenColorByNumber.h"

#include <gtest/gtest.h>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::ColorByNumber;
using Platform::Color;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Put registers its objects in commonPack under these two keys and Start hands the same strings to
// the asset references. Loading finds the built objects only while the two agree.
constexpr const char* PicturePath = "Assets/AssetBundle/Marwen/Colour/Picture.prefab";
constexpr const char* StudioPath = "Assets/AssetBundle/Marwen/Colour/Studio.prefab";

// A painted area to build: its number, its centre and its colour before play. Only the wrong-zone
// test sets `start`, because a white start could not show that the flash ends white.
struct Zone {
  int number;
  Vector3 at;
  Color start = Color::White();
};

// Put builds the picture and registers it, Start wraps it in an activity and runs it, and the
// other helpers act through the running controller. Input goes in as clicks on the painters and on
// DrawZone, as in play, and results are read from the controllers and their scene objects.
class MarwenColorByNumberTest : public TapActivityTest<MarwenColorByNumberActivityState> {
 protected:
  // Zones 1 x 1 at their points; painters of these numbers in a row at y = -4.
  void Put(const std::vector<Zone>& zones, const std::vector<int>& painters) {
    const Ref<GameObject> root = CreateObject("Picture");
    const auto hierarchy = root->AddComponent<MarwenColorByNumberHierarchy>();
    for (const Zone& z : zones) {
      const Ref<GameObject> object = CreateObject("Zone", root->Transform());
      object->Transform()->SetPosition(z.at);
      const auto zone = object->AddComponent<MarwenColorByNumberItemHierarchy>();
      zone->Number = z.number;
      const auto sprite = object->AddComponent<Platform::SpriteRenderer>();
      sprite->SetColor(z.start);
      zone->SpriteRenderers = {sprite};
      const auto box = object->AddComponent<Platform::BoxCollider2D>();
      // The box reaches 0.5 to each side of the zone's point. Zones 3 apart therefore stay
      // separate, while zones at x 0 and 0.5 share the strip from 0 to 0.5.
      box->SetSize(Platform::Vector2(1.0f, 1.0f));
      zone->Collider2D = box;
      zone->Labels = {CreateWith<Platform::RichTextWorld>("Label", object->Transform())};
      hierarchy->Items.push_back(zone);
    }
    for (std::size_t i = 0; i < painters.size(); ++i) {
      const Ref<GameObject> object = CreateObject("Painter", root->Transform());
      // Painters stand at y -4 and the tests' zones at y 0, so a hint's y alone tells whether it
      // points at a painter or a zone.
      object->Transform()->SetPosition(Vector3(static_cast<float>(i) * 2.0f, -4.0f, 0.0f));
      const auto painter = object->AddComponent<MarwenColorByNumberPainterHierarchy>();
      painter->Number = painters[i];
      // The red part is a tenth of the number, so a test can work out the expected colour: painter
      // 5 gives 0.5.
      painter->PainterColor = Color(0.1f * static_cast<float>(painters[i]), 0.5f, 0.2f, 1.0f);
      painter->Label = CreateWith<Platform::RichTextWorld>("Label", object->Transform());
      painter->SimpleDraggableBehaviour =
          object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      painter->PainterAnimator = AnimatorWith(object, {"Selected:Bool"});
      painter->DropSpriteRenderer = object->AddComponent<Platform::SpriteRenderer>();
      painter->SelectAudioSource = object->AddComponent<Platform::AudioSource>();
      hierarchy->Painters.push_back(painter);
    }
    hierarchy->DrawZone =
        CreateWith<Velmoor::Lib::Util::SimpleDraggableBehaviour>("DrawZone", root->Transform());
    hierarchy->ColoredObject = CreateObject("Coloured", root->Transform());
    // Hidden from the start, so that the finish test can see the controller show it.
    hierarchy->ColoredObject->SetActive(false);
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    hierarchy->PictureAudioSource = root->AddComponent<Platform::AudioSource>();
    hierarchy->DrawCorrectAudioClip = clip;
    hierarchy->DrawIncorrectAudioClip = clip;
    commonPack->Put(PicturePath, root);
    commonPack->Put(StudioPath, CreateObject("Studio"));
  }
  void Start(const std::vector<Zone>& zones, const std::vector<int>& painters) {
    Put(zones, painters);
    const auto activity = Platform::Object::CreateAsset<MarwenColorByNumberActivity>();
    activity->Id = "colour_1";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(StudioPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(PicturePath)};
    // Entry n holds the path of the number n, starting at 0 and reaching 12, the largest number a
    // test uses.
    for (int n = 0; n <= 12; ++n) activity->Numbers.emplace_back(NumberPath(n));
    Run(activity);
  }
  // The spoken numbers in a voice pack of the conversation player.
  void UseVoices() {
    auto voices = std::make_shared<FakePack>(std::vector<std::string>{"marwen-common-loc-english"});
    for (int n = 0; n <= 12; ++n) voices->Put(NumberPath(n), clip);
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("English", voices);
    player = std::make_shared<MarwenConversationPlayer>(provider->SoundPlayer(), packs);
    provider->SetConversationPlayer(player);
  }
  void TearDown() override {
    TapActivityTest::TearDown();
    // Tests that never called UseVoices have no player.
    if (player) player->Dispose();
  }
  static std::string NumberPath(int n) {
    return "Assets/AssetBundle/Marwen/Voice/English/Number_" + std::to_string(n) + ".wav";
  }
  // Valid only after Start, since the running state owns the controller.
  MarwenColorByNumberController& Controller() { return *state->Controller(); }
  // An unknown number throws, so a mistyped test fails at the lookup and does not go on with
  // another painter.
  MarwenColorByNumberPainterController& Painter(int number) {
    for (const auto& painter : Controller().Painters())
      if (painter->Number() == number) return *painter;
    throw std::runtime_error("no painter");
  }
  void Choose(int number) { Click(Painter(number).Hierarchy()->SimpleDraggableBehaviour); }
  // The click goes to the one DrawZone with a point, not to a zone object. Which zone is meant is
  // left to the controller, and that is what the overlap test relies on.
  void TapAt(const Vector3& point) {
    Click(Controller().Hierarchy()->DrawZone, Platform::Vector2(point.x, point.y));
  }
  // Gives an empty Ref for a null hint, for a hint that is not a hand controller, and for a hand
  // controller with no hand out yet. A false result thus means "no hand to see", and tests that
  // need no hint at all check PainterHand() or ZoneHand() directly.
  static Ref<GameObject> Shown(
      const std::shared_ptr<Quarn::Disposable::IObservableDisposable>& hint) {
    const auto hand = std::dynamic_pointer_cast<MarwenClickTutorialHandController>(hint);
    return hand ? hand->Hand() : Ref<GameObject>();
  }
  static Color ZoneColour(const MarwenColorByNumberItemController& zone) {
    return zone.Hierarchy()->SpriteRenderers[0]->Color();
  }

  std::shared_ptr<MarwenConversationPlayer> player;
};

// The checks fall at 4.9, 5.1, 7.1 and 10.1 s after the start: nothing, painter hand, zone hand,
// then the painter hand's second round.
TEST_F(MarwenColorByNumberTest, OnePainterIsSelectedSilentlyAndTheFirstHandsShowAfterFiveSeconds) {
  UseVoices();
  Start({{1, Vector3(0, 0, 0)}, {2, Vector3(3, 0, 0)}}, {1, 2});
  ASSERT_TRUE(Controller().SelectedPainter());
  int selected = 0;
  // Counts the selected painters and names none, because either of the two may be the one chosen
  // at the start.
  for (const auto& painter : Controller().Painters()) selected += painter->IsSelected() ? 1 : 0;
  EXPECT_EQ(selected, 1);
  // Voices are installed here, so a missing log line means silence and not a missing player.
  EXPECT_FALSE(Logged("Number_")) << "no number spoken";
  StepSeconds(4.9f);
  EXPECT_FALSE(Shown(Controller().PainterHand()));
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown(Controller().PainterHand())) << "at 5 s";
  EXPECT_FALSE(Shown(Controller().ZoneHand()));
  StepSeconds(2.0f);
  EXPECT_TRUE(Shown(Controller().ZoneHand())) << "2 s later";
  StepSeconds(3.0f);
  EXPECT_TRUE(Shown(Controller().PainterHand())) << "again 5 s after the first";
}

TEST_F(MarwenColorByNumberTest, ChoosingAPainterSpeaksItsNumberAndRestartsTheHintsOnlyOnce) {
  UseVoices();
  Start({{3, Vector3(0, 0, 0)}, {4, Vector3(3, 0, 0)}}, {3, 4});
  // Picks whichever painter is not selected, so that the choice is a real change. The numbers add
  // up to 7, so 7 - other below is the painter that loses the selection.
  const int other = Controller().SelectedPainter()->Number() == 3 ? 4 : 3;
  // Lets the first hint's wait run for a second. Without a restart its hand would come 4 s after
  // the choice, inside the 4.9 s checked below.
  StepSeconds(1.0f);
  Choose(other);
  EXPECT_EQ(Controller().SelectedPainter()->Number(), other);
  EXPECT_TRUE(Logged("Loaded at path " + NumberPath(other)));
  EXPECT_EQ(Painter(7 - other).Hierarchy()->PainterAnimator->GetBool("Selected"), false);
  EXPECT_TRUE(Painter(other).Hierarchy()->PainterAnimator->GetBool("Selected"));
  // Kept to compare by identity: a restart in between would leave a different hint object here.
  const auto hint = Controller().PainterHand();
  Choose(other);
  EXPECT_EQ(Controller().PainterHand(), hint) << "the selected painter again does nothing";
  StepSeconds(4.9f);
  EXPECT_FALSE(Shown(Controller().PainterHand())) << "restarted at the choice";
  StepSeconds(0.2f);
  EXPECT_TRUE(Shown(Controller().PainterHand()));
}

TEST_F(MarwenColorByNumberTest, AWrongZoneFlashesAndEndsOpaqueWhiteWithTheZoneHandAtOnce) {
  Start({{1, Vector3(0, 0, 0), Color(0.2f, 0.3f, 0.4f, 0.5f)},
         {2, Vector3(3, 0, 0)},
         {2, Vector3(6, 0, 0)}},
        {1, 2});
  // Choosing the selected painter does nothing, so these two lines end on painter 2 after a real
  // choice in either case. From 2 they go to 1 and back to 2; from 1 they go to 2 and the second
  // call has no effect.
  Choose(Controller().SelectedPainter()->Number() == 2 ? 1 : 2);
  Choose(2);
  const auto& wrong = *Controller().Items()[0];
  // Off the centre but inside zone 0, which spans -0.5 to 0.5 both ways.
  TapAt(Vector3(0.2f, 0.1f, 0));
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_FALSE(wrong.IsCompleted());
  EXPECT_FALSE(Controller().PainterHand()) << "no painter hand while a zone of 2 is free";
  StepSeconds(0.05f);
  ASSERT_TRUE(Shown(Controller().ZoneHand()));
  EXPECT_NEAR(Shown(Controller().ZoneHand())->Transform()->Position().y, 0.0f, 1e-4f);
  // Either free zone of 2 will do, at x 3 or x 6; the tapped zone at x 0 would fail.
  EXPECT_GT(Shown(Controller().ZoneHand())->Transform()->Position().x, 2.0f) << "a zone of 2";
  // By 0.65 s after the tap the flash is over. The zone must then be opaque white, not its
  // half-transparent starting colour.
  StepSeconds(0.6f);
  const Color end = ZoneColour(wrong);
  EXPECT_NEAR(end.r, 1.0f, 1e-3f);
  EXPECT_NEAR(end.b, 1.0f, 1e-3f);
  EXPECT_NEAR(end.a, 1.0f, 1e-3f);
}

TEST_F(MarwenColorByNumberTest, AWrongTapWithNoZoneOfThePaintersNumberShowsThePainterHandAtOnce) {
  Start({{1, Vector3(0, 0, 0)}, {2, Vector3(3, 0, 0)}}, {1, 2});
  Choose(Controller().SelectedPainter()->Number() == 2 ? 1 : 2);
  Choose(2);
  // Uses up the only zone of 2, so the wrong tap that follows leaves the zone hand no target of
  // the painter's number.
  TapAt(Vector3(3, 0, 0));
  ASSERT_TRUE(Controller().Items()[1]->IsCompleted());
  TapAt(Vector3(0, 0, 0));
  StepSeconds(0.05f);
  ASSERT_TRUE(Shown(Controller().PainterHand()));
  EXPECT_NEAR(Shown(Controller().PainterHand())->Transform()->Position().y, -4.0f, 1e-4f);
  EXPECT_FALSE(Shown(Controller().ZoneHand()));
  StepSeconds(2.0f);
  EXPECT_TRUE(Shown(Controller().ZoneHand()));
}

TEST_F(MarwenColorByNumberTest, TheRightColourStaysTheNumberFadesAndOverlapsColourTheFreeZone) {
  Start({{5, Vector3(0, 0, 0)}, {5, Vector3(0.5f, 0, 0)}, {12, Vector3(5, 0, 0)}}, {5, 12});
  // A two-digit number is written as one sprite tag per digit, so 12 becomes sprite 1 followed by
  // sprite 2.
  EXPECT_EQ(Controller().Items()[2]->Hierarchy()->Labels[0]->Text(),
            "<sprite=1 tint=1><sprite=2 tint=1>");
  Choose(Controller().SelectedPainter()->Number() == 5 ? 12 : 5);
  Choose(5);
  // The point lies in both boxes, the first from -0.5 to 0.5 and the second from 0 to 1. Only one
  // zone may be coloured per tap, and the second tap must pass over the finished one.
  TapAt(Vector3(0.3f, 0, 0));
  EXPECT_TRUE(Controller().Items()[0]->IsCompleted());
  EXPECT_FALSE(Controller().Items()[1]->IsCompleted());
  TapAt(Vector3(0.3f, 0, 0));
  EXPECT_TRUE(Controller().Items()[1]->IsCompleted()) << "under the completed zone";
  StepSeconds(0.65f);
  const Color colour = ZoneColour(*Controller().Items()[0]);
  // Painter 5 has red 0.1 * 5 = 0.5 and green 0.5.
  EXPECT_NEAR(colour.r, 0.5f, 1e-3f);
  EXPECT_NEAR(colour.g, 0.5f, 1e-3f);
  EXPECT_NEAR(Controller().Items()[0]->Hierarchy()->Labels[0]->Color().a, 0.0f, 1e-3f);
  EXPECT_EQ(Controller().Mistakes, 0);
  // The zone of 12 is still free, so the picture is not finished.
  EXPECT_EQ(readies, 0);
}

TEST_F(MarwenColorByNumberTest,
       TheLastZoneShowsThePictureAndCompletesEightSecondsLaterWithoutHints) {
  Start({{1, Vector3(0, 0, 0)}, {2, Vector3(3, 0, 0)}}, {1, 2});
  Choose(Controller().SelectedPainter()->Number() == 2 ? 1 : 2);
  Choose(2);
  TapAt(Vector3(3, 0, 0));
  Choose(1);
  TapAt(Vector3(0, 0, 0));
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Controller().Hierarchy()->ColoredObject->ActiveSelf());
  // With the drawing area off, no further tap can reach the zones.
  EXPECT_FALSE(Controller().Hierarchy()->DrawZone->GameObject()->ActiveSelf());
  EXPECT_FALSE(Controller().PainterHand());
  // Painter 1 is selected at this point, so this is a real change, the kind that restarts the
  // hints during play.
  Choose(2);
  EXPECT_FALSE(Controller().PainterHand()) << "painters speak, no hint";
  EXPECT_FALSE(Controller().ZoneHand());
  // The checks at 7.9 and 8.1 s close in on the 8 s wait from both sides.
  StepSeconds(7.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
}

TEST_F(MarwenColorByNumberTest, DisposalMidPlayLeavesNoTweenHintOrCompletion) {
  // Taken before Start, so that tweens already running are not blamed on the activity.
  const int before = Platform::Tweens::TotalActiveTweens();
  Start({{1, Vector3(0, 0, 0)}, {2, Vector3(3, 0, 0)}}, {1, 2});
  // Zone 1 may be right or wrong for the painter chosen at the start. Both outcomes are fine here,
  // as only what remains after the stop is judged.
  TapAt(Vector3(0, 0, 0));
  context->StateMachine().Stop();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), before);
  // Longer than the 5 s hint wait and the 8 s completion wait, so a delayed call left behind would
  // have run by now.
  StepSeconds(9.0f);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenColorByNumberTest, APictureWithoutZonesLogsAnErrorAndOffersThePassButton) {
  Start({}, {1});
  // Zones and painters are counted in one message, so the log tells which of the two is lacking.
  EXPECT_TRUE(Logged("A picture of 0 zones and 1 painters cannot be coloured"));
  EXPECT_EQ(readies, 1);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
