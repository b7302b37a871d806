// A room's story: its item opens it under the fade, the rabbit's voice plays with the mouth, its
// end lights the exit button, which brings the room back.

#include <gtest/gtest.h>

#include "framework/engine/scene/RandomTriggerSwitcher.h"
#include "games/colouring/gallery/ArtgameEducation.h"
#include "games/colouring/gallery/ArtgameGalleryEducationItemInformer.h"
#include "platform/engine/Random.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"
#include "tests/games/colouring/gallery/GalleryFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

// Enter must run first in each test: it fills voice, room and item, which the test bodies and
// TapItem use without a check of their own.
class GalleryStoryTest : public GalleryTest {
 protected:
  // A greeted child in a room with a story whose voice lasts `seconds`; the dog finished; the
  // rabbit says hello when `hello`.
  void Enter(float seconds = 2.0f, bool hello = false) {
    Prepare({{1, {"Cat", "Dog"}, true, true}});
    Saved()->IsGreeted = true;
    SetRoomRecord(0, false, 1);
    SetPictureCompleted("Dog");
    Storage()->FlushBuffers();
    voice = Clip("Story", seconds);
    // The sound goes into the room's template, so it has to be set before Start builds the shown
    // room from it. The same holds for the saved records above and for the scripted random value
    // below.
    RoomTemplate(1)->_education->_sound = SoundOf(voice);
    Platform::Random::Script({hello ? 1 : 0});
    Start();
    room = ShownRoom();
    ASSERT_TRUE(room);
    item = room->GetComponentInChildren<ArtgameGalleryEducationItemInformer>(true);
    ASSERT_TRUE(item);
  }
  // Sends the press and the release with the same pointer data and no drag between them, so the
  // item sees a plain tap.
  void TapItem() {
    Platform::PointerEventData press({});
    item->OnPointerDown(press);
    item->OnPointerUp(press);
  }
  Platform::Ref<Platform::GameObject> Glow() const {
    return Game()
        ->RoomViewController()
        ->Informer()
        ->GameObject()
        ->Transform()
        ->Find("Glow")
        ->GameObject();
  }

  Platform::Ref<Platform::AudioClip> voice;
  Platform::Ref<ArtgameRoomInformer> room;
  Platform::Ref<ArtgameGalleryEducationItemInformer> item;
};

TEST_F(GalleryStoryTest, TheItemOpensTheStoryWhoseEndLightsTheExitThatBringsTheRoomBack) {
  Enter();
  ASSERT_TRUE(room->EducationController());
  EXPECT_FALSE(room->IsEducation());
  TapItem();
  EXPECT_EQ(state->ContentName(), "Education_room1");
  PassFade();
  EXPECT_TRUE(room->IsEducation());
  EXPECT_FALSE(room->_main->ActiveSelf());
  const auto& story = room->_education;
  EXPECT_EQ(story->SoundInfo().Clip(), voice) << "played when the fade-out ended";
  // The template has this switcher disabled, so finding it enabled shows that starting the voice
  // turned it on.
  const auto mouth = story->_animator->GetComponent<::AudioSpectrumDataAnimatorBooleanSwitcher>();
  EXPECT_TRUE(mouth && mouth->Enabled());
  EXPECT_FALSE(Glow()->ActiveSelf());
  // The voice lasts 2.0 seconds and began during the fade already passed, so 2.5 more seconds
  // outlast it wherever in the fade it started.
  StepSeconds(2.5f);
  EXPECT_TRUE(Glow()->ActiveSelf()) << "the voice ended";

  Game()->RoomViewController()->CommandExit();
  EXPECT_FALSE(Glow()->ActiveSelf());
  EXPECT_FALSE(state->ContentName()) << "the story's timed event ended";
  PassFade();
  EXPECT_FALSE(room->IsEducation());
  EXPECT_TRUE(room->_main->ActiveSelf());
  EXPECT_EQ(Picture("Dog")->_animators[0]->GetInteger("State"), 2)
      << "finished pictures show their finished state again";
  EXPECT_FALSE(MenuIsNext()) << "the exit left the story, not the game";
}

TEST_F(GalleryStoryTest, LeavingTheStoryEarlyStopsTheVoiceWithoutLightingTheExit) {
  // Ten seconds keep the voice from ending by itself: two fades of 1.5 seconds and the last step
  // of 1.0 take 4.0 in all. A lit glow could then only come from the exit itself.
  Enter(10.0f);
  TapItem();
  PassFade();
  ASSERT_TRUE(room->_education->SoundInfo().IsPlaying());
  Game()->RoomViewController()->CommandExit();
  PassFade();
  EXPECT_FALSE(room->_education->SoundInfo().IsPlaying());
  StepSeconds(1.0f);
  EXPECT_FALSE(Glow()->ActiveSelf());
}

TEST_F(GalleryStoryTest, ATapWhileTheRabbitSpeaksOrOnATapModeItemOpensNoStory) {
  Enter(2.0f, true);
  ASSERT_EQ(room->SoundInfo().Clip(), hello);
  TapItem();
  // The hello clip lasts 1.0 second and this passes 1.5, so the line is over before the next taps
  // and cannot be what holds them back.
  PassFade();
  EXPECT_FALSE(room->IsEducation()) << "the story waits for the end of the line";

  item->_mode = ArtgameGalleryEducationItemInformer::Mode::Tap;
  TapItem();
  PassFade();
  EXPECT_FALSE(room->IsEducation()) << "a tap-mode item only plays its animation";

  // The same item and room now open the story, which shows that the refusals above came from the
  // voice and the mode and not from a broken setup.
  item->_mode = ArtgameGalleryEducationItemInformer::Mode::Portal;
  TapItem();
  PassFade();
  EXPECT_TRUE(room->IsEducation());
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
