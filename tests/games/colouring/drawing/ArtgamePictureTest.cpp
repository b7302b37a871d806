// The picture view and its drawing controller: layers opened one at a time, stepping between the
// layers reached, the save of a finished picture, a finished picture reopened, the finishing
// show, and the thumbnail.

#include <gtest/gtest.h>

#include <memory>

#include "games/colouring/drawing/ModalButton.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/colouring/drawing/PictureFixture.h"

namespace Velmoor::App::Artgame::Testing {

namespace {

// The tolerance absorbs float rounding from scaling and camera moves. Z is compared too, because
// the camera and the thumbnail must keep their depth.
void ExpectPosition(const Platform::Vector3& actual, const Platform::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

// ---- layers, one at a time -------------------------------------------------------------------

TEST_F(ArtgamePictureTest, AFreshPictureOpensLayerZeroAfterItsStartDelay) {
  BuildPicture({.layers = 2, .startDelay = 0.5f});
  Enter(true);
  // An index of -1 means that no layer is current.
  EXPECT_EQ(informer->CurrentLayerIndex(), -1);
  // The camera shows the drawing box.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.0f);
  ExpectPosition(camera->Transform()->Position(), {0, 0, -10});
  // No layer is current yet: the toolbar's steps do nothing.
  controller->CommandForwardStep();
  EXPECT_EQ(informer->CurrentLayerIndex(), -1);

  // Slightly more than the delay of 0.5 s, so the result does not depend on which frame the delay
  // ends in.
  StepSeconds(0.55f);
  EXPECT_EQ(informer->CurrentLayerIndex(), 0);
  EXPECT_TRUE(Layer(0)->IsDrawingMode());
  EXPECT_FALSE(Layer(1)->IsDrawingMode());
  EXPECT_TRUE(Layer(1)->IsHidden());
  // Enabled and allowed are separate. The buttons are enabled as soon as a layer is current, while
  // allowed tells whether there is a reached layer to step to; on layer 0 of a fresh picture there
  // is none on either side.
  EXPECT_TRUE(toolbar->IsBackEnabled->Value());
  EXPECT_TRUE(toolbar->IsForwardEnabled->Value());
  EXPECT_FALSE(toolbar->IsBackAllowed->Value());
  EXPECT_FALSE(toolbar->IsForwardAllowed->Value());
}

TEST_F(ArtgamePictureTest, BackOnLayerZeroDoesNothing) {
  BuildPicture({.layers = 2});
  Enter(true);
  // No start delay is given here, so layer 0 is expected to be current as soon as Enter returns.
  controller->CommandBackStep();
  EXPECT_EQ(informer->CurrentLayerIndex(), 0);
  EXPECT_TRUE(Layer(0)->IsDrawingMode());
}

TEST_F(ArtgamePictureTest, SteppingMovesBetweenTheLayersReached) {
  BuildPicture({.layers = 3});
  Enter(true);
  Paint(0);
  EXPECT_EQ(informer->CurrentLayerIndex(), 1);
  // The furthest index rises when a layer is finished and stays when stepping back. Below, forward
  // is allowed on layer 0 because this is still 1.
  EXPECT_EQ(informer->MaxAllowedLayerIndex(), 1);
  EXPECT_TRUE(toolbar->IsBackAllowed->Value());
  EXPECT_FALSE(toolbar->IsForwardAllowed->Value());

  controller->CommandBackStep();
  EXPECT_EQ(informer->CurrentLayerIndex(), 0);
  EXPECT_TRUE(Layer(0)->IsDrawingMode());
  EXPECT_TRUE(Layer(1)->IsHidden());
  EXPECT_FALSE(toolbar->IsBackAllowed->Value());
  EXPECT_TRUE(toolbar->IsForwardAllowed->Value());
  // The strokes of the layer left are still there.
  EXPECT_EQ(Layer(0)->Lines().size(), 1u);

  // Forward goes to the furthest layer reached, not beyond it.
  controller->CommandForwardStep();
  EXPECT_EQ(informer->CurrentLayerIndex(), 1);
  EXPECT_EQ(informer->MaxAllowedLayerIndex(), 1);
  EXPECT_FALSE(Layer(1)->IsHidden());
}

// Forward on the furthest layer counts as finishing it, even though IsForwardAllowed is false
// there. With three layers the first two steps open layers 1 and 2; the third finds no further
// layer, so the index stays at 2 and the picture is finished and saved.
TEST_F(ArtgamePictureTest, ForwardOnTheFurthestLayerFinishesIt) {
  struct Case {
    int forwards;
    int currentLayer;
    bool finished;
  };
  for (const Case& c : {Case{1, 1, false}, Case{2, 2, false}, Case{3, 2, true}}) {
    SCOPED_TRACE(c.forwards);
    BuildPicture({.layers = 3});
    Enter(true);
    for (int i = 0; i < c.forwards; ++i) controller->CommandForwardStep();
    EXPECT_EQ(informer->CurrentLayerIndex(), c.currentLayer);
    EXPECT_EQ(informer->MaxAllowedLayerIndex(), c.currentLayer);
    EXPECT_EQ(completeCalls, c.finished ? 1 : 0);
    EXPECT_EQ(informer->IsCurrentDrawingCompleted(), c.finished);
    EXPECT_EQ(StoredRecord()->IsCompleted, c.finished);
    EXPECT_EQ(Layer(c.currentLayer)->IsDrawingMode(), !c.finished);
    // The picture is destroyed and one frame is run before the next round builds its own, so the
    // rounds do not share a live picture.
    controller->Destroy();
    Step();
  }
}

TEST_F(ArtgamePictureTest, TheChosenColourPaintsTheCurrentLayer) {
  BuildPicture({.layers = 2});
  Enter(true, {{1, 0, 0, 1}, {0, 1, 0, 1}});
  // The pencils have to be there before one can be picked by its index.
  WaitForPencils();
  // Index 1 is the second colour passed to Enter, green. The choice has to reach the current
  // layer, the controller and the stroke drawn next.
  toolbar->OnClicked({}, Base::Any::From(toolbar->Pencils->GetByIndex(1)));
  EXPECT_EQ(Layer(0)->CurrentDrawColor(), Platform::Color(0, 1, 0, 1));
  ASSERT_TRUE(controller->DrawingColor().has_value());
  EXPECT_EQ(*controller->DrawingColor(), Platform::Color(0, 1, 0, 1));
  Tap(Spot(0));
  ASSERT_EQ(Layer(0)->Lines().size(), 1u);
  EXPECT_EQ(Layer(0)->Lines()[0]->Color, Platform::Color(0, 1, 0, 1));
}

// ---- saving ----------------------------------------------------------------------------------

TEST_F(ArtgamePictureTest, FinishingSavesTheStrokesOfEveryLayerAndFlushes) {
  BuildPicture({.layers = 2});
  Enter(true);
  Paint(0);
  // One of two layers is done, and the stored record must not be marked finished yet.
  EXPECT_FALSE(StoredRecord()->IsCompleted);
  Paint(1);

  EXPECT_EQ(completeCalls, 1);
  EXPECT_TRUE(informer->IsCurrentDrawingCompleted());
  EXPECT_TRUE(controller->IsCompleted());
  const auto stored = StoredRecord();
  EXPECT_TRUE(stored->IsCompleted);
  // The corner of the drawing box, (-5, -4), in hundredths.
  EXPECT_EQ(stored->DrawingPosition, Vector2ShortSerializer(-500, -400));
  ASSERT_EQ(stored->Layers.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& lines = stored->Layers[static_cast<std::size_t>(i)].Lines;
    ASSERT_EQ(lines.size(), 1u);
    const Vector2ShortSerializer spot(Spot(i));
    // A painted spot is stored as the same point twice, so even a stroke without movement has a
    // start and an end.
    EXPECT_EQ(lines[0].Points, (std::vector<Vector2ShortSerializer>{spot, spot}));
    EXPECT_FALSE(lines[0].IsErasing());
  }
}

TEST_F(ArtgamePictureTest, ARedrawLeftEarlyKeepsTheOldDrawingAndItsMark) {
  // The saved drawing has two blue strokes on each layer. The colours passed to Enter are red and
  // green and Paint adds one stroke, so old and new strokes differ in both colour and number.
  SaveDrawing(2, true);
  BuildPicture({.layers = 2});
  Enter(true, {{1, 0, 0, 1}, {0, 1, 0, 1}});
  // The redraw starts empty.
  EXPECT_TRUE(Layer(0)->Lines().empty());
  Paint(0);
  controller->CommandExitFromDrawing();

  EXPECT_EQ(exitCalls, 1);
  // Painting layer 0 had made layer 1 current; leaving must take it out of drawing mode.
  EXPECT_FALSE(Layer(1)->IsDrawingMode());
  // The informer speaks of the attempt just given up and the record of the drawing kept from
  // before, so the two disagree here. Strokes reach the record when a picture is finished, not
  // layer by layer.
  EXPECT_FALSE(informer->IsCurrentDrawingCompleted());
  const auto stored = StoredRecord();
  EXPECT_TRUE(stored->IsCompleted);
  ASSERT_EQ(stored->Layers.size(), 2u);
  ASSERT_EQ(stored->Layers[0].Lines.size(), 2u);
  EXPECT_EQ(stored->Layers[0].Lines[0].Color, ColorSerializer(0, 0, 1, 1));
}

TEST_F(ArtgamePictureTest, FinishingARedrawReplacesTheStrokes) {
  SaveDrawing(2, true);
  BuildPicture({.layers = 2});
  Enter(true, {{1, 0, 0, 1}, {0, 1, 0, 1}});
  Paint(0);
  Paint(1);

  const auto stored = StoredRecord();
  EXPECT_TRUE(stored->IsCompleted);
  ASSERT_EQ(stored->Layers.size(), 2u);
  for (const LayerData& layer : stored->Layers) {
    // One stroke, not three: the new strokes replace the saved ones and are not added to them.
    ASSERT_EQ(layer.Lines.size(), 1u);
    EXPECT_NE(layer.Lines[0].Color, ColorSerializer(0, 0, 1, 1));
  }
}

// ---- a saved drawing reopened ----------------------------------------------------------------

TEST_F(ArtgamePictureTest, AFinishedPictureReopenedShowsItsStrokesAndActivatesNoLayer) {
  SaveDrawing(2, true);
  // Layer 1 stacks first when finished.
  BuildPicture({.layers = 2, .layerOrder = {1, 0}});
  Enter(false);
  informer->StartCompleteSequence(true);

  EXPECT_EQ(informer->CurrentLayerIndex(), -1);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Layer(i)->IsDrawingMode());
    EXPECT_TRUE(Layer(i)->IsCompleted());
    ASSERT_EQ(Layer(i)->Lines().size(), 2u);
  }
  // The completed order: S + 3 + e with S = (place in the order) × 1000 − 32000.
  EXPECT_EQ(Layer(0)->Lines()[0]->StrokeRenderer()->SortingOrder(), 1000 - 32000 + 3);
  EXPECT_EQ(Layer(1)->Lines()[0]->StrokeRenderer()->SortingOrder(), 0 - 32000 + 3);
  EXPECT_FALSE(toolbar->IsBackAllowed->Value());
  EXPECT_FALSE(toolbar->IsForwardAllowed->Value());
  EXPECT_FALSE(toolbar->IsBackEnabled->Value());
  EXPECT_FALSE(toolbar->IsForwardEnabled->Value());

  controller->CommandForwardStep();
  controller->CommandBackStep();
  EXPECT_EQ(informer->CurrentLayerIndex(), -1);
  // Showing a picture that is already finished does not count as finishing it, so the complete
  // callback stays silent.
  EXPECT_EQ(completeCalls, 0);
}

TEST_F(ArtgamePictureTest, AnUnfinishedSaveOpensItsLastSavedLayer) {
  struct Case {
    int savedLayers;
    int currentLayer;
  };
  // The layer opened is the last saved one, capped at the picture's last layer. One saved layer
  // gives index 0 and two give 1; five in a picture of three give 2, and the two extra layers are
  // ignored.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{5, 2}}) {
    SCOPED_TRACE(c.savedLayers);
    SaveDrawing(c.savedLayers, false);
    BuildPicture({.layers = 3});
    Enter(false);
    EXPECT_EQ(informer->CurrentLayerIndex(), c.currentLayer);
    EXPECT_EQ(informer->MaxAllowedLayerIndex(), c.currentLayer);
    // Every layer up to the current one gets its two saved strokes back, and those above it stay
    // empty.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Layer(i)->Lines().size(), i <= c.currentLayer ? 2u : 0u) << i;
    controller->Destroy();
    Step();
  }
}

// ---- the finishing show ----------------------------------------------------------------------

TEST_F(ArtgamePictureTest, TheFinishingShowFadesInZoomsToTheFrameAnimatesAndWaitsForTaps) {
  BuildPicture({.layers = 1});
  Enter(true);
  int waitEvents = 0;
  auto waiting = informer->EnteredWaitClickModeAfterComplition().Subscribe([&] { ++waitEvents; });
  Tap(Spot(0));
  StepSeconds(0.3f);  // the layer completes 0.25 s after the release: the picture is finished
  ASSERT_EQ(completeCalls, 1);
  EXPECT_TRUE(toolbar->IsPencilsHidden->Value());
  EXPECT_FALSE(toolbar->EraserButton()->GameObject()->ActiveSelf());
  EXPECT_FALSE(toolbar->IsBackEnabled->Value());

  // The show's clock starts when the picture is finished, about 0.05 s before this point. The
  // checks therefore fall at about 0.95, 1.05, 3.05, 6.05 and 9.05 s, each a little to one side of
  // a change. Altering one step moves all the later checks.
  StepSeconds(0.9f);
  EXPECT_FALSE(completedBackground->ActiveSelf());
  StepSeconds(0.1f);  // 1 s: the background fades in from transparent white
  EXPECT_TRUE(completedBackground->ActiveSelf());
  EXPECT_LT(completedSprite->Color().a, 0.2f);
  EXPECT_TRUE(character->GameObject()->ActiveSelf());
  EXPECT_FALSE(character->GetBool("Complete"));

  StepSeconds(2.0f);  // 3 s: faded in, zoomed to the frame, the animation fired
  EXPECT_EQ(completedSprite->Color(), Platform::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.0f);
  ExpectPosition(camera->Transform()->Position(), {1, 1, -10});
  EXPECT_TRUE(character->GetBool("Complete"));
  // The frame's collider stays off until the show waits for taps, so the frame cannot be tapped
  // while the first animation runs.
  EXPECT_FALSE(frame->Enabled());

  StepSeconds(3.0f);  // 6 s: waiting for taps on the frame
  EXPECT_TRUE(frame->Enabled());
  const auto trigger = frame->GetComponent<Platform::EventTrigger>();
  ASSERT_TRUE(trigger);
  EXPECT_EQ(waitEvents, 0);
  // The trigger is still set from the 3 s mark. Without this reset the check after the click would
  // pass even if the click did nothing.
  character->ResetTrigger("Complete");
  auto click = std::make_shared<Platform::PointerEventData>(nullptr);
  // The click is handed straight to the trigger, so the test needs no event system and no hit
  // test.
  trigger->OnPointerClick(*click);
  EXPECT_TRUE(character->GetBool("Complete"));

  StepSeconds(3.0f);  // 9 s
  EXPECT_EQ(waitEvents, 1);
  StepSeconds(5.0f);
  // The event is raised once and does not repeat while the show goes on waiting.
  EXPECT_EQ(waitEvents, 1);
  // A single entry shows that the click handler was not added a second time during the wait.
  EXPECT_EQ(trigger->Triggers().size(), 1u);
}

TEST_F(ArtgamePictureTest, TheShowWithoutAFrameOrACharacter) {
  struct Case {
    bool frame;
    bool character;
    int waitEvents;
  };
  // The wait event depends on the character and not on the frame: it comes without a frame, but
  // not without a character to animate.
  for (const Case& c : {Case{false, true, 1}, Case{true, false, 0}, Case{false, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", character " << c.character);
    BuildPicture({.layers = 1, .character = c.character, .completeBounds = c.frame});
    Enter(true);
    int waitEvents = 0;
    auto waiting = informer->EnteredWaitClickModeAfterComplition().Subscribe([&] { ++waitEvents; });
    // The forward step finishes the only layer at once, without the 0.25 s that follows a painted
    // stroke. The times below therefore count from here: 3.1 s is just past the fade and zoom, and
    // 6 s more is just past the 9 s mark.
    controller->CommandForwardStep();
    StepSeconds(3.1f);
    // Without a frame the camera stays on the drawing box, and the animation starts when the
    // fade has ended.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.frame ? 2.0f : 4.0f);
    if (c.character) {
      EXPECT_TRUE(character->GetBool("Complete"));
    }
    StepSeconds(6.0f);
    EXPECT_EQ(waitEvents, c.waitEvents);
    controller->Destroy();
    Step();
  }
}

TEST_F(ArtgamePictureTest, DestroyingThePictureDuringTheShowStopsItQuietly) {
  BuildPicture({.layers = 1});
  Enter(true);
  int waitEvents = 0;
  auto waiting = informer->EnteredWaitClickModeAfterComplition().Subscribe([&] { ++waitEvents; });
  controller->CommandForwardStep();
  // Two seconds in, the fade that began at 1 s is still under way, so the destruction hits running
  // steps of the show.
  StepSeconds(2.0f);
  controller->Destroy();
  Step();
  // The fixture's references to destroyed objects test as false once the frame has run.
  EXPECT_FALSE(informer);
  EXPECT_FALSE(toolbar);
  // Runs well beyond the 9 s mark at which the wait event would have come, so a step left running
  // would show up as an event or an error.
  StepSeconds(10.0f);
  EXPECT_EQ(waitEvents, 0);
  EXPECT_TRUE(ExpectNoErrors());
}

// ---- the thumbnail ---------------------------------------------------------------------------

TEST_F(ArtgamePictureTest, AThumbnailOfA10By8DrawingInA5By5SlotIsScaledByHalf) {
  BuildPicture({.layers = 2});
  // Gives the picture a depth other than zero, so the check that z is kept means something.
  picture->Transform()->SetPosition({0, 0, 3});
  informer->InitializeThumbnail(game, Record(), {20, 10}, {5, 5});

  EXPECT_TRUE(informer->IsThumbnail());
  // The smaller ratio wins, so the whole drawing fits undistorted: 5/10 is 0.5 and 5/8 is 0.625,
  // so the scale is 0.5. The drawing then measures 5 by 4 in the 5 by 5 slot.
  ExpectPosition(picture->Transform()->LocalScale(), {0.5f, 0.5f, 0.5f});
  // The drawing box's corner lands on the slot's corner; z is kept.
  ExpectPosition(picture->Transform()->Position(), {22.5f, 12.0f, 3.0f});
  EXPECT_NEAR(informer->BottomLeftCornerWorld().x, 20.0f, 1e-3f);
  EXPECT_NEAR(informer->BottomLeftCornerWorld().y, 10.0f, 1e-3f);
  EXPECT_TRUE(thumbnailBackground->GameObject()->ActiveSelf());
  EXPECT_FALSE(completedBackground->ActiveSelf());
}

TEST_F(ArtgamePictureTest, AThumbnailShowsWhetherThePictureIsFinished) {
  for (const bool finished : {false, true}) {
    SCOPED_TRACE(finished);
    SaveDrawing(2, finished);
    BuildPicture({.layers = 2});
    int completedState = 0;
    // The listener is added before InitializeThumbnail because the event is raised during that
    // call; added later, it would miss it.
    informer->OnThumbnailCompletedState().AddListener([&] { ++completedState; });
    informer->InitializeThumbnail(game, Record(), {0, 0}, {5, 5});

    EXPECT_TRUE(character->GameObject()->ActiveSelf());
    EXPECT_EQ(character->GetBool("Idle"), finished);
    EXPECT_EQ(completedState, finished ? 1 : 0);
    EXPECT_EQ(sparkles->GameObject()->ActiveSelf(), finished);
    // Enter was not called in this test, so the picture object is destroyed directly and not
    // through the controller.
    Platform::Object::Destroy(picture);
    Step();
  }
}

TEST_F(ArtgamePictureTest, AJustFinishedThumbnailFadesItsBackgroundIn) {
  SaveDrawing(1, true);
  BuildPicture({.layers = 1});
  informer->InitializeThumbnail(game, Record(), {0, 0}, {5, 5});
  informer->StartThumbnailCompleteSequence();
  // Checked before any frame has run: the call itself has to make the background transparent, or
  // the finished one would flash up first.
  EXPECT_EQ(thumbnailBackground->Color(), Platform::Color(0, 0, 0, 0));
  // A little over one second, after which the fade must have reached opaque white exactly.
  StepSeconds(1.05f);
  EXPECT_EQ(thumbnailBackground->Color(), Platform::Color(1, 1, 1, 1));
}

}  // namespace Velmoor::App::Artgame::Testing
