// The microphone panel and the music ducking, driven by a recognizer whose events the test raises.
#include <gtest/gtest.h>

#include <vector>

#include "english/speech/RecordingView.h"
#include "english/speech/ThemePlaybackController.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/LocalizedText.h"
#include "framework/widgets/ui/LayoutElementPreferedSizeFitter.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;

// Checks that the microphone panel and the music level follow the recording. A fake manager is
// registered in the layer, the service under test is added, and the layer is initialized, after
// which the tests raise the start, end and error events themselves. Engine time is then stepped
// and the panel's alpha, ratio and icons, or the levels handed to a callback, are read back. The
// music tests reuse the same fixture without building a panel.
class RecordingIndicatorTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "WQK";
  void SetUp() override {
    EngineTest::SetUp();
    manager = std::make_shared<FakeRecognitionManager>();
    ServiceContainer::Add<IRecognitionManager>(kLayer, manager);
  }
  void TearDown() override {
    // Tests that dispose the layer themselves set the flag, so it is disposed once.
    if (!disposed) ServiceContainer::Dispose(kLayer);
    EngineTest::TearDown();
  }
  void DisposeLayer() {
    ServiceContainer::Dispose(kLayer);
    disposed = true;
  }

  // The panel as the content authors it: a window holding the panel with its parts.
  Platform::Ref<RecordingViewHierarchy> MakePanel() {
    // Made before the window, so the window is not first among its siblings by itself; the check
    // for index 0 then proves that the view moved it.
    const auto sibling = CreateObject("Before");
    (void)sibling;
    const auto window = CreateWith<RecordingViewHierarchy>("RecordingView");
    const auto panel = CreateObject("Panel", window->Transform());
    // The parts are wired by hand. Alpha, ratio and the active flag all belong to the inner panel,
    // so the window object around it can stay active while the panel is hidden.
    window->Panel = panel;
    window->CanvasGroup = panel->AddComponent<Platform::CanvasGroup>();
    window->PreferedSizeAnimator =
        panel->AddComponent<Components::UI::LayoutElementPreferedSizeAnimator>();
    window->StandardIcon = CreateObject("StandardIcon", panel->Transform());
    window->SpeakLouderIcon = CreateObject("SpeakLouderIcon", panel->Transform());
    window->LocalizedMessage = CreateObject("Message", panel->Transform());
    window->Message =
        window->LocalizedMessage->AddComponent<Quarn::Engine::Localization::LocalizedText>();
    return window;
  }

  std::shared_ptr<RecordingView> StartView() {
    // Must be set before the layer starts, because the view gets its panel through the callback
    // that returns this field.
    panel = MakePanel();
    auto view = std::make_shared<RecordingView>([this] { return panel; });
    ServiceContainer::Add<RecordingView>(kLayer, view);
    ServiceContainer::InitializeLayer(kLayer);
    return view;
  }

  // Alpha and Ratio read through the panel, so they may be called only after StartView and while
  // the panel exists.
  float Alpha() const { return panel->CanvasGroup->Alpha(); }
  float Ratio() const { return panel->PreferedSizeAnimator->Ratio(); }

  std::shared_ptr<FakeRecognitionManager> manager;
  Platform::Ref<RecordingViewHierarchy> panel;
  bool disposed = false;
};

TEST_F(RecordingIndicatorTest, ThePanelStartsHiddenFirstAndFadesInAndOutWithTheRecording) {
  StartView();
  EXPECT_FALSE(panel->Panel->ActiveSelf());
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Ratio(), 0);
  EXPECT_EQ(panel->Transform()->GetSiblingIndex(), 0);

  manager->RecordingStarted().Raise();
  EXPECT_TRUE(ExpectLog("RecordingStarted"));
  EXPECT_TRUE(panel->Panel->ActiveSelf());
  EXPECT_TRUE(panel->StandardIcon->ActiveSelf());
  EXPECT_FALSE(panel->SpeakLouderIcon->ActiveSelf());
  EXPECT_EQ(panel->Message->Key(), "MicrophoneViewMessage");
  // 0.35 s is long enough for the whole fade, in this direction and in the other.
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(Ratio(), 1);

  manager->RecordingFinished().Raise();
  EXPECT_TRUE(ExpectLog("RecordingFinished"));
  // The panel must stay active while it fades out; it is switched off only when alpha has reached
  // 0.
  EXPECT_TRUE(panel->Panel->ActiveSelf());
  StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(Ratio(), 0);
  EXPECT_FALSE(panel->Panel->ActiveSelf());
}

TEST_F(RecordingIndicatorTest, AnEarlyEndFadesOutFromTheAlphaReachedAndTheRatioFollowsIt) {
  StartView();
  manager->RecordingStarted().Raise();
  StepSeconds(0.1f);
  const float reached = Alpha();
  // These bounds make sure that the recording ends in the middle of the fade; at either end the
  // checks below would prove little.
  ASSERT_GT(reached, 0.1f);
  ASSERT_LT(reached, 0.9f);
  manager->RecordingFinished().Raise();
  Step();
  // Both fall from the alpha reached; neither jumps back up.
  EXPECT_LE(Alpha(), reached);
  EXPECT_LE(Ratio(), reached + 1e-4f);
  // The ratio has to keep close to alpha on the way down, within 0.05, and not run a fade of its
  // own from 1.
  EXPECT_NEAR(Ratio(), Alpha(), 0.05f);
  StepSeconds(0.35f);
  EXPECT_FALSE(panel->Panel->ActiveSelf());
}

TEST_F(RecordingIndicatorTest, NoVoiceAsksToSpeakLouderUntilTheNextConversation) {
  const auto view = StartView();
  // The order of the rows matters, since one view keeps its flag from row to row. The last row is
  // true only because the row before it set the flag.
  const struct {
    RecognitionErrorType type;
    bool noVoice;
  } errors[] = {{RecognitionErrorType::Network, false},
                {RecognitionErrorType::RecordingTimeout, false},
                {RecognitionErrorType::ServiceNoVoiceDetected, true},
                {RecognitionErrorType::Service, true}};  // other errors leave the flag as it was
  for (const auto& c : errors) {
    manager->Error().Raise(FakeRecognitionManager::Outcome(c.type));
    EXPECT_EQ(view->NoVoice(), c.noVoice) << static_cast<int>(c.type);
  }
  // The error alone is checked through the flag; the louder prompt is looked for once the next
  // recording starts.
  manager->RecordingStarted().Raise();
  EXPECT_EQ(panel->Message->Key(), "MicrophoneViewMessage_SpeakLoudly");
  EXPECT_FALSE(panel->StandardIcon->ActiveSelf());
  EXPECT_TRUE(panel->SpeakLouderIcon->ActiveSelf());

  // Clears the flag. The recording is started again because that is where the text and icon are
  // chosen.
  view->ReportNewConversationStarted();
  manager->RecordingStarted().Raise();
  EXPECT_EQ(panel->Message->Key(), "MicrophoneViewMessage");
  EXPECT_TRUE(panel->StandardIcon->ActiveSelf());
}

TEST_F(RecordingIndicatorTest, DisposalDestroysThePanel) {
  StartView();
  DisposeLayer();
  // Gives the engine a frame to carry out the destruction; after it the reference tests as false.
  Step();
  EXPECT_FALSE(panel);
}

class MusicDuckingTest : public RecordingIndicatorTest {
 protected:
  std::shared_ptr<ThemePlaybackController> StartDucking() {
    // Each level the controller applies is recorded, so the value handed out can be compared with
    // the one it reports.
    auto ducking = std::make_shared<ThemePlaybackController>(
        [this](float level) { applied.push_back(level); });
    ServiceContainer::Add<ThemePlaybackController>(kLayer, ducking);
    ServiceContainer::InitializeLayer(kLayer);
    return ducking;
  }
  std::vector<float> applied;
};

TEST_F(MusicDuckingTest, RecordingSilencesAtOnceAndTheEndFadesBackOverWhatIsLeft) {
  const auto ducking = StartDucking();
  EXPECT_EQ(ducking->Level(), 1);
  manager->RecordingStarted().Raise();
  EXPECT_EQ(ducking->Level(), 0);
  // Exactly one level, 0, was applied and no frame was stepped: silencing has no fade.
  ASSERT_EQ(applied, std::vector<float>{0.0f});

  // From 0 the fade lasts the whole 0.3 s.
  manager->RecordingFinished().Raise();
  // Half of the fade time. The bounds are wide, so the test does not depend on an exact curve.
  StepSeconds(0.15f);
  const float half = ducking->Level();
  ASSERT_GT(half, 0.2f);
  ASSERT_LT(half, 0.95f);
  EXPECT_FLOAT_EQ(applied.back(), half);
  // Finished again (a failed recognition): the rest, (1 - level) x 0.3 s, from the level reached.
  manager->RecordingFinished().Raise();
  // If the level reached were 0.5, the rest would be 0.5 x 0.3 = 0.15 s. The test stops two frames
  // short of that, where the level must still be below 1, and then steps three frames to pass the
  // end.
  const float rest = (1 - half) * ThemePlaybackController::FadeSeconds;
  StepSeconds(rest - 2.0f / 60);
  EXPECT_GE(ducking->Level(), half);
  EXPECT_LT(ducking->Level(), 1.0f);
  StepSeconds(3.0f / 60);
  EXPECT_FLOAT_EQ(ducking->Level(), 1.0f);
  EXPECT_FLOAT_EQ(applied.back(), 1.0f);

  // At level 1 the fade has no length.
  const std::size_t before = applied.size();
  // Ending at full level must not divide by a zero length or dip: the level is still 1 after a
  // frame.
  manager->RecordingFinished().Raise();
  Step();
  EXPECT_FLOAT_EQ(ducking->Level(), 1.0f);
  EXPECT_GE(applied.size(), before);
}

TEST_F(MusicDuckingTest, DisposalDuringARecordingLeavesTheLevelReached) {
  const auto ducking = StartDucking();
  manager->RecordingStarted().Raise();
  DisposeLayer();
  ASSERT_FALSE(applied.empty());
  // Disposal does not bring the music back up; the last level applied stays 0.
  EXPECT_EQ(applied.back(), 0.0f);
  // The listener is gone with the layer.
  manager->RecordingFinished().Raise();
  // Longer than the whole 0.3 s fade, so a listener that was still attached would have raised the
  // level by now.
  StepSeconds(0.5f);
  EXPECT_EQ(applied.back(), 0.0f);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
