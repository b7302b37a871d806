// The tracing mini-game: layers in turn with pencil colours, the win effect, the delayed
// completion with its state slot twice, the controller's events.
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/games/alphabet/drawing/TracingFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

using Platform::Vector2;

// Keeps the callbacks of the controller, the informer and every layer in one list, so a test can
// check the order between objects and not just that each callback fired.
class TracingGameTest : public TracingTest {
 protected:
  // Needs the controller and a built template, since it subscribes to both and to each layer that
  // exists at this moment. Entries appear in `log` in the order the callbacks run.
  void Record() {
    controller->Started().Subscribe(
        [this](AlphabetDrawingController&) { log.push_back("Started"); });
    controller->Complete().Subscribe(
        [this](AlphabetDrawingController&) { log.push_back("Complete"); });
    controller->Ended().Subscribe([this](AlphabetDrawingController&) { log.push_back("Ended"); });
    controller->OnCompleteAnimationsEnded().Subscribe(
        [this](AlphabetDrawingController&) { log.push_back("AnimationsEnded"); });
    informer->OnStartState().AddListener([this] { log.push_back("_onStartState"); });
    // The frame number goes into the entry so that two calls can be proved to fall in the same
    // frame: their strings are then equal.
    informer->OnCompletedState().AddListener([this] {
      log.push_back("_onCompletedState " + std::to_string(Platform::Time::FrameCount()));
    });
    for (int i = 0; i < static_cast<int>(informer->DrawingLayers().size()); ++i) {
      // Reads the informer and the layer while the callback runs, not afterwards. This makes the
      // handover visible: whether the next layer was already current, and whether the completed
      // one was still in drawing mode.
      Layer(i)->OnCompleted().AddListener([this, i] {
        log.push_back("layer " + std::to_string(i) + " done, current " +
                      std::to_string(informer->CurrentLayerIndex()) + ", drawing " +
                      (Layer(i)->IsDrawingMode() ? "yes" : "no"));
      });
    }
  }
  // Repeats the steps of Start() with Record() put in before StartDrawing(). With no start delay
  // the first events are raised inside StartDrawing(), so subscribing after it would miss them.
  void StartRecorded() {
    controller = std::make_shared<AlphabetDrawingController>(config, informer, nullptr, "ALevel");
    informer->Initialize(controller);
    informer->SetCamera(camera);
    Record();
    controller->StartDrawing();
  }

  std::vector<std::string> log;
};

TEST_F(TracingGameTest, LayersRunInTurnAndTheGameCompletesTwoSecondsAfterTheLast) {
  // The order {1, 0} puts layer 1 at place 0 and layer 0 at place 1. The order after completion is
  // -32000 + 1000 * place, giving -32000 for layer 1 and -31000 for layer 0.
  Build({Spec({kTop}), Spec({kBottom})}, {1, 0});
  ASSERT_FALSE(informer->WinTubesRoot()->ActiveSelf());
  StartRecorded();
  // With no start delay the first layer is active in the same step.
  EXPECT_EQ(informer->CurrentLayerIndex(), 0);
  EXPECT_TRUE(Layer(0)->IsDrawingMode());
  EXPECT_FALSE(Layer(1)->IsDrawingMode());
  EXPECT_EQ(log, (std::vector<std::string>{"Started", "_onStartState"}));
  EXPECT_EQ(Layer(0)->StartingSortingOrderAfterCompletion(), -31000);
  EXPECT_EQ(Layer(1)->StartingSortingOrderAfterCompletion(), -32000);
  EXPECT_EQ(controller->DrawingColor(), Layer(0)->CurrentDrawColor());

  Drag(kTop);
  // Just longer than the 0.5 second completion delay that Spec() gives a layer by default.
  StepSeconds(0.6f);
  // The next layer is active (and coloured) before the completed one leaves drawing mode.
  ASSERT_EQ(informer->CurrentLayerIndex(), 1);
  EXPECT_EQ(informer->MaxAllowedLayerIndex(), 1);
  EXPECT_EQ(log.back(), "layer 0 done, current 1, drawing yes");
  EXPECT_FALSE(Layer(0)->IsDrawingMode());
  EXPECT_TRUE(Layer(1)->IsDrawingMode());
  EXPECT_EQ(controller->DrawingColor(), Layer(1)->CurrentDrawColor());

  Drag(kBottom);
  StepSeconds(0.6f);
  // The last layer was taken out of drawing mode by the game before its own slot ran.
  EXPECT_EQ(log.back(), "layer 1 done, current 1, drawing no");
  EXPECT_TRUE(informer->WinTubesRoot()->ActiveSelf());
  // The wait of two seconds began when the last layer completed, roughly 0.1 seconds before the
  // end of the previous wait. This brings it to about 1.9 seconds, and the next 0.3 takes it past
  // 2.
  StepSeconds(1.8f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Complete"), 0);
  StepSeconds(0.3f);
  ASSERT_EQ(std::count(log.begin(), log.end(), "Complete"), 1);
  // _onCompletedState twice in one step, then Complete.
  ASSERT_GE(log.size(), 3u);
  const auto end = log.end();
  EXPECT_EQ(*(end - 1), "Complete");
  // Equal text means an equal frame number too, which is what proves that both calls came in one
  // step.
  EXPECT_EQ(*(end - 2), *(end - 3));
  EXPECT_EQ((end - 2)->rfind("_onCompletedState", 0), 0u);
}

TEST_F(TracingGameTest, AStartDelayHoldsTheFirstLayerBack) {
  Build({Spec({kTop})}, {0}, 0.5f);
  StartRecorded();
  EXPECT_EQ(informer->CurrentLayerIndex(), -1);
  EXPECT_FALSE(Layer(0)->IsDrawingMode());
  // The two waits bracket the 0.5 second start delay: 0.4 is short of it, 0.6 in total is past it.
  StepSeconds(0.4f);
  EXPECT_EQ(informer->CurrentLayerIndex(), -1);
  StepSeconds(0.2f);
  EXPECT_EQ(informer->CurrentLayerIndex(), 0);
  EXPECT_TRUE(Layer(0)->IsDrawingMode());
}

TEST_F(TracingGameTest, ALayerMissingFromTheOrderSitsAtMinusOne) {
  Build({Spec({kTop}), Spec({kBottom})}, {1});
  StartRecorded();
  // Layer 0 is not in the order list, so its place is -1: -32000 + 1000 * -1 = -33000.
  EXPECT_EQ(Layer(0)->StartingSortingOrderAfterCompletion(), -33000);
  EXPECT_EQ(Layer(1)->StartingSortingOrderAfterCompletion(), -32000);
}

TEST_F(TracingGameTest, ColoursComeFromThePencilsAndNothingChangesWithoutACurrentLayer) {
  Build({Spec({kTop})}, {0}, 0.5f);
  StartRecorded();
  const Platform::Color before = Layer(0)->CurrentDrawColor();
  // The start delay is still running, so no layer is current. The controller stores the colour,
  // but there is no layer to hand it to.
  controller->CommandSetDrawColor({0.1f, 0.2f, 0.3f, 1}, false);
  EXPECT_EQ(Layer(0)->CurrentDrawColor(), before);
  EXPECT_EQ(controller->DrawingColor(), (Platform::Color{0.1f, 0.2f, 0.3f, 1}));
  StepSeconds(0.6f);
  const Platform::Color picked = Layer(0)->CurrentDrawColor();
  // The colour commanded earlier is not among the pencils, so finding this one there shows that
  // activation picked afresh and did not reuse the stored colour.
  EXPECT_NE(std::find(pencils.begin(), pencils.end(), picked), pencils.end());
  controller->CommandSetDrawColor({0.1f, 0.2f, 0.3f, 1}, true);
  EXPECT_EQ(Layer(0)->CurrentDrawColor(), (Platform::Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(TracingGameTest, DestroyingTheTemplateEndsTheGameAndStopsItsTimers) {
  Build({Spec({kTop})}, {0});
  StartRecorded();
  Drag(kTop);
  StepSeconds(0.6f);
  ASSERT_TRUE(informer->WinTubesRoot()->ActiveSelf());
  controller->Destroy();
  // The informer reference is checked only after a further frame has run following Destroy().
  Step();
  EXPECT_FALSE(informer);
  EXPECT_EQ(log.back(), "Ended");
  // Longer than the two seconds between the win effect and Complete, so a timer that outlived the
  // template would have added its entry by now.
  StepSeconds(2.5f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Complete"), 0);
}

TEST_F(TracingGameTest, TheControllerPassesTheAnimationsEndOn) {
  Build({Spec({kTop})}, {0});
  StartRecorded();
  controller->OnCompleteAnimatonsEnded();
  EXPECT_EQ(log.back(), "AnimationsEnded");
  EXPECT_EQ(controller->PictureName(), "ALevel");
  EXPECT_EQ(informer->Config()->MeshPointStep(), 0.25f);
  EXPECT_EQ(informer->Settings().LineMaterial, inkMaterial);
}

TEST_F(TracingGameTest, ATemplateWithoutLayersCompletesWhenStarted) {
  Build({});
  StartRecorded();
  EXPECT_TRUE(ExpectLog("holds no tracing layer"));
  // With no layer to wait for, the two second wait for completion runs from the start itself.
  StepSeconds(2.1f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Complete"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
