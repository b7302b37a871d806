// The pictures on a room's wall: which taps open them, the redraw-or-view window of a finished
// one, and the way back to the room, which celebrates the picture just finished.

#include <gtest/gtest.h>

#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/gallery/ArtgameSelectModeView.h"
#include "platform/engine/Random.h"
#include "shell/app/levels/NavigationPanel.h"
#include "tests/games/colouring/gallery/GalleryFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

// Reads the camera object's own active flag. The tests below use it to tell who draws the screen:
// it is true with a picture or the redraw-or-view window open, and false again once the window is
// closed and the room is back.
bool GameCameraShows(const ArtgameController& game) {
  return game.Informer()->Camera()->GameObject()->ActiveSelf();
}

// The drag is followed by a whole fade although none should run, so an opening that merely came
// late would still be caught by the check for a drawing.
TEST_F(GalleryTest, APressThatDraggedOpensNothing) {
  Prepare({{1, {"Cat"}}});
  Start();
  const auto room = ShownRoom();
  DragAndRelease(Picture("Cat"));
  // Asked before any time passes, because an accepted tap locks the room at once, as the second
  // half of the test shows.
  EXPECT_FALSE(room->IsInputLocked());
  PassFade();
  EXPECT_TRUE(room);
  EXPECT_FALSE(Drawing());

  // The next press starts afresh: a plain tap opens it.
  Tap(Picture("Cat"));
  EXPECT_TRUE(room->IsInputLocked()) << "locked from the tap on";
  PassFade();
  EXPECT_TRUE(Drawing());
}

TEST_F(GalleryTest, AnUnfinishedPictureOpensStraightIntoColouring) {
  Prepare({{1, {"Cat", "Dog"}}});
  Start();
  const auto room = ShownRoom();
  // A place set by hand, so that the 2.5 and 0.5 expected in the save below can only come from the
  // camera as it stood when the room closed.
  room->Camera()->Transform()->SetPosition({2.5f, 0.5f, -10.0f});
  Tap(Picture("Dog"));
  // Another tap while the picture opens changes nothing.
  Tap(Picture("Cat"));
  PassFade();
  const auto drawing = Drawing();
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->PictureName(), "Dog");
  EXPECT_EQ(drawing->Room()->ID(), 1);
  EXPECT_TRUE(drawing->View) << "with its toolbar";
  // The Ref was taken before the tap and turns false when its object is destroyed, so this asks
  // about that very room and not about whichever one is shown now.
  EXPECT_FALSE(room) << "the room was closed";
  EXPECT_FALSE(Game()->RoomViewController()) << "the gallery view was closed";
  EXPECT_TRUE(GameCameraShows(*Game()));
  EXPECT_FLOAT_EQ(Saved()->CameraPos.x, 2.5f) << "the room camera's place was kept";
  EXPECT_FLOAT_EQ(Saved()->CameraPos.y, 0.5f);
  EXPECT_EQ(state->ContentName(), "Dog") << "the picture's timed event runs";
}

// Runs the full round trip: room, picture, finish, exit, room built anew. The animator's State
// tells the pictures apart: 0 for one not done, 1 for one finished in the visit just left, and 2
// (in the window test further down) for one finished earlier.
TEST_F(GalleryTest, BackFromAFinishedPictureTheRebuiltRoomCelebratesIt) {
  Prepare({{1, {"Cat", "Dog"}}});
  Start();
  Tap(Picture("Dog"));
  PassFade();
  auto drawing = Drawing();
  ASSERT_TRUE(drawing);
  // The last (here the only) step of a picture without layers finishes it.
  drawing->OnDrawingLayerComplete();
  EXPECT_TRUE(Storage()->Get("Dog")->IsCompleted);
  EXPECT_TRUE(state->HasNewSaveForServer);
  drawing->CommandExitFromDrawing();
  // The test gives up its own shared_ptr before the fade, so that it does not keep the controller
  // alive while the game closes the picture.
  drawing.reset();
  PassFade();

  const auto room = ShownRoom();
  ASSERT_TRUE(room);
  EXPECT_FALSE(Drawing());
  EXPECT_TRUE(Game()->RoomViewController()) << "the gallery view is back";
  // The start built the room once and the way back built it again, so the count goes from 1 to 2.
  EXPECT_EQ(RoomRecord(0)->LevelStartCount, 2u);
  const auto dog = Picture("Dog");
  EXPECT_EQ(dog->_animators[0]->GetInteger("State"), 1) << "just finished";
  EXPECT_EQ(Picture("Cat")->_animators[0]->GetInteger("State"), 0);
  const Platform::Vector3 camera = room->Camera()->Transform()->Position();
  EXPECT_FLOAT_EQ(camera.x, dog->Transform()->Position().x) << "the camera on the picture";
  EXPECT_FALSE(RoomRecord(0)->Complited) << "the cat is not done";
}

TEST_F(GalleryTest, TheLastPictureOfARoomCompletesItWithoutHelloOrDrawMore) {
  Prepare({{1, {"Cat"}}, {2, {"Fox"}}});
  // Marked as greeted and flushed before the start, so that the first-visit greeting is out of the
  // way and cannot be confused with the lines this test listens for.
  Saved()->IsGreeted = true;
  Storage()->FlushBuffers();
  Start();
  Tap(Picture("Cat"));
  PassFade();
  ASSERT_TRUE(Drawing());
  Drawing()->OnDrawingLayerComplete();
  Drawing()->CommandExitFromDrawing();
  // Had the room spoken, these would make it say hello and the draw-more line.
  Platform::Random::Script({1, 0});
  PassFade();
  const auto room = ShownRoom();
  ASSERT_TRUE(room);
  EXPECT_TRUE(RoomRecord(0)->Complited);
  // The strip's item carries its own state value, so this also shows that the strip was refreshed
  // after the last picture, not only that the record changed.
  EXPECT_EQ(Game()->NavigationPanel()->Items->GetByIndex(0)->State->Value(), ItemState::Completed);
  StepSeconds(1.0f);
  EXPECT_TRUE(room->_welcomingAnimator->GetBool("Celebrate")) << "celebrated after 1 s";
  // With the second before it, the room has had 6 s in which to start a line.
  StepSeconds(5.0f);
  EXPECT_NE(room->SoundInfo().Clip(), hello);
  EXPECT_NE(room->SoundInfo().Clip(), drawMore);
  EXPECT_FALSE(room->HelpHand()) << "nothing left to point at";
}

// ---- the redraw-or-view window ----------------------------------------------------------------

class GalleryFinishedPictureTest : public GalleryTest {
 protected:
  // The room with its dog finished before; the window open over it.
  void OpenWindow() {
    Prepare({{1, {"Cat", "Dog"}}});
    SetPictureCompleted("Dog");
    // The finished dog has to be written out before Start, because the room decides from the save
    // whether a tap opens the picture or the window.
    Storage()->FlushBuffers();
    Start();
    room = ShownRoom();
    ASSERT_TRUE(room);
    Tap(Picture("Dog"));
    PassFade();
    window = Picture("Dog")->Controller()->SelectModeViewController();
  }

  Platform::Ref<ArtgameRoomInformer> room;
  // Shared ownership keeps the window's controller alive after it closes, so a test can still ask
  // it IsClosed when the picture has already let go of it.
  std::shared_ptr<ArtgameSelectModeViewController> window;
};

TEST_F(GalleryFinishedPictureTest, AFinishedPictureOpensTheRedrawOrViewWindow) {
  OpenWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->Informer()->IsResetAllowed());
  EXPECT_TRUE(window->Informer()->IsViewAllowed());
  EXPECT_FALSE(Drawing());
  EXPECT_TRUE(room) << "the room stays under the window";
  EXPECT_TRUE(room->IsInputLocked());
  EXPECT_EQ(Picture("Dog")->_animators[0]->GetInteger("State"), 2) << "finished before";
  ASSERT_TRUE(room->HelpHand());
  EXPECT_FLOAT_EQ(room->HelpHand()->Transform()->Position().x,
                  Picture("Cat")->Transform()->Position().x)
      << "the hand skips the finished dog";
}

// Compares two sources that must differ here: the open drawing, which reports itself not
// completed, and the stored record, which still says completed. Leaving half way through a redraw
// therefore does not start from a lost record.
TEST_F(GalleryFinishedPictureTest, RedrawOpensThePictureEmptyAndKeepsTheOldDrawingSaved) {
  OpenWindow();
  ASSERT_TRUE(window);
  window->CommandReset();
  PassFade();
  const auto drawing = Drawing();
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->PictureName(), "Dog");
  EXPECT_FALSE(drawing->Informer()->IsPictureCompleted()) << "opened empty";
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(Picture("Dog")) << "the room was closed";
  EXPECT_TRUE(Storage()->Get("Dog")->IsCompleted) << "kept until the new one is finished";
}

TEST_F(GalleryFinishedPictureTest, ViewOpensTheSavedDrawingAndPlaysItsShow) {
  OpenWindow();
  ASSERT_TRUE(window);
  window->CommandView();
  PassFade();
  const auto drawing = Drawing();
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->PictureName(), "Dog");
  EXPECT_TRUE(drawing->Informer()->IsPictureCompleted()) << "the saved drawing loaded";
  const auto completed = drawing->Informer()->Transform()->Find("Completed");
  ASSERT_TRUE(completed);
  // The extra 0.1 s puts the check clearly past the 1 s mark, so it does not hang on how the
  // frames add up.
  StepSeconds(1.1f);
  EXPECT_TRUE(completed->GameObject()->ActiveSelf()) << "the finished background after 1 s";
}

// Checks both sides of the closing: the window's controller, which the test still holds, knows it
// was closed by command, and the picture no longer has one. The lock, the camera and a fresh tap
// then show that the room is really usable again.
TEST_F(GalleryFinishedPictureTest, ClosingTheWindowWithoutAChoiceGivesTheRoomBack) {
  OpenWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(GameCameraShows(*Game()));
  window->CommandClose();
  PassFade();
  EXPECT_TRUE(window->IsClosed());
  EXPECT_TRUE(window->IsCloseCommanded());
  EXPECT_FALSE(Picture("Dog")->Controller()->SelectModeViewController());
  EXPECT_FALSE(room->IsInputLocked());
  EXPECT_FALSE(GameCameraShows(*Game()));
  EXPECT_FALSE(Drawing());
  // The room takes taps again.
  Tap(Picture("Cat"));
  PassFade();
  EXPECT_TRUE(Drawing());
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
