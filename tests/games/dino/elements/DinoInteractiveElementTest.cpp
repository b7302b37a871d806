// The gift box, the activation states and the tap and drag handling of every element, on the
// harp's dance place (the simplest element) unless a case needs another.

#include <gtest/gtest.h>

#include "framework/engine/scene/DraggableCamera.h"
#include "games/dino/elements/DinoMusicPlace.h"
#include "games/dino/flow/DinoGameController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/dino/elements/ElementsFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using State = InteractiveElementActivationState;

// Every test gets an opened-up harp object with hidden state still to be set by Init, plus a
// journal of its events.
class InteractiveElementTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    harp = MakeElement<DinoMusicPlace>("Harp", 0.0f);
    // The number of spots sets the number of dances handed out when the harp is switched on, here
    // three.
    for (int i = 0; i < 3; ++i) {
      Ref<Platform::GameObject> spot = CreateObject("Spot" + std::to_string(i), harp->Transform());
      harp->_activeZones.push_back(spot->Transform());
    }
    harp->_danceAnimator = AddAnimator(harp->Body, R"([{"name": "SoundEnabled", "type": "Bool"}])");
    Watch(*harp, journal);
  }

  Ref<DinoMusicPlace> harp;
  ElementJournal journal;
};

TEST_F(InteractiveElementTest, InitShowsTheSavedStateWithoutAnimation) {
  struct Case {
    State state;
    bool boxShown, bodyShown;
    std::size_t boxes;
  };
  // A gift box is created for InBox alone; the other two states must not leave one lying under
  // Box.
  for (const Case& c :
       {Case{State::Deactivated, false, false, 0}, Case{State::InBox, true, false, 1},
        Case{State::Activated, false, true, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    ClearLog();
    // A fresh element for each case, 4 units beside the harp from SetUp, so no state carries over
    // from the case before.
    Ref<DinoMusicPlace> element = MakeElement<DinoMusicPlace>("Place", 4.0f);
    element->Init(controller, c.state);
    EXPECT_EQ(element->GetActivationState(), c.state);
    EXPECT_EQ(element->Box->ActiveSelf(), c.boxShown);
    EXPECT_EQ(element->Body->ActiveSelf(), c.bodyShown);
    ASSERT_EQ(Boxes(*element).size(), c.boxes);
    if (c.boxes == 1) {
      // A box restored at start stands already.
      EXPECT_FALSE(Boxes(*element)[0]->GetComponent<Platform::Animator>()->GetBool("StartFromFly"));
      EXPECT_TRUE(ExpectLog("GiftBox.StartFromFly=False"));
    }
    // 2 is the full size of the body. An animated opening would start from 0.25, so this shows
    // that Init skips the pop-up.
    EXPECT_EQ(element->Body->Transform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    Platform::Object::Destroy(element->GameObject());
    Step();
  }
  EXPECT_TRUE(journal.entries.empty());
}

TEST_F(InteractiveElementTest, AnAwardDropsTheBoxAndATapOpensItWithThePopUp) {
  harp->Init(controller, State::Deactivated);
  // The change from Deactivated, unlike Init with the same state, is an award: the box gets
  // StartFromFly and falls in.
  harp->SetActivationState(State::InBox);
  ASSERT_EQ(Boxes(*harp).size(), 1u);
  const Ref<Platform::GameObject> box = Boxes(*harp)[0];
  EXPECT_TRUE(harp->Box->ActiveSelf());
  EXPECT_TRUE(box->GetComponent<Platform::Animator>()->GetBool("StartFromFly"));
  EXPECT_TRUE(ExpectLog("GiftBox.StartFromFly=True"));

  // The box's own tap area opens it.
  box->Transform()->SetLocalPosition({0.0f, 0.0f, -2.0f});
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(harp->GetActivationState(), State::Activated);
  EXPECT_TRUE(harp->Body->ActiveSelf());
  // The pop-up starts at an eighth of the full size, 2 x 0.125 = 0.25, in the same frame as the
  // tap.
  EXPECT_EQ(harp->Body->Transform()->LocalScale(), Vector3(0.25f, 0.25f, 0.25f));
  EXPECT_TRUE(box->GetComponent<Platform::Animator>()->GetBool("Open"));
  // Opening is not switching on: the harp stays silent.
  EXPECT_EQ(harp->DancesLeft(), 0);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"state 1", "state 2"}));

  StepSeconds(0.7f);
  EXPECT_TRUE(harp->Box->ActiveSelf()) << "the box vanishes 0.75 s after the opening";
  StepSeconds(0.1f);
  EXPECT_FALSE(harp->Box->ActiveSelf());
  // 1.4 s after the opening in all, by which time the pop-up has brought the body back to its full
  // size of 2.
  StepSeconds(0.6f);
  EXPECT_NEAR(harp->Body->Transform()->LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(InteractiveElementTest, TapsOnAnElementThatIsNotEarnedDoNothing) {
  harp->Init(controller, State::Deactivated);
  // Called directly as well as through a tap, so the refusal must lie in the element itself and
  // not in a hidden tap area.
  harp->Activate();
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(harp->GetActivationState(), State::Deactivated);
  EXPECT_TRUE(journal.entries.empty());
}

TEST_F(InteractiveElementTest, ADragThatStartsOnAnElementScrollsTheWorldAndIsNoTap) {
  harp->Init(controller, State::InBox);
  // The camera is compared before and after, because the element has to pass the drag on to the
  // world instead of swallowing it.
  const float cameraX = camera->Transform()->Position().x;
  DragBetween({0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f});
  EXPECT_NE(camera->Transform()->Position().x, cameraX);
  EXPECT_EQ(harp->GetActivationState(), State::InBox);
  EXPECT_TRUE(journal.entries.empty());
}

TEST_F(InteractiveElementTest,
       TheHarpPlaysForOneDancePerSpotAndATapWhilePlayingOnlyRaisesActivated) {
  harp->Init(controller, State::Activated);
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(harp->DancesLeft(), 3);
  EXPECT_TRUE(harp->_danceAnimator->GetBool("SoundEnabled"));
  EXPECT_TRUE(harp->IsFree());
  // Unlike the ball and the plant, the harp raises "activated" for this second tap too, but the
  // dances stay at 3 and are not refilled.
  TapAt({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(harp->DancesLeft(), 3);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"activated", "activated"}));
}

TEST_F(InteractiveElementTest, AskingTheBaseForWhatEveryElementProvidesIsAnError) {
  // Overrides nothing, so the calls below reach the base versions. They throw rather than return a
  // default, so an element that lacks one of them fails loudly at the first call.
  class Bare final : public DinoInteractiveElementBehaviour {};
  Ref<Bare> bare = CreateWith<Bare>("Bare");
  EXPECT_THROW(bare->GetGrowthTarget(), Base::NotImplementedException);
  EXPECT_THROW(bare->IsFree(), Base::NotImplementedException);
  EXPECT_THROW(bare->Activate(), Base::NotImplementedException);
  EXPECT_THROW(bare->GetAwardType(), Base::NotImplementedException);
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
