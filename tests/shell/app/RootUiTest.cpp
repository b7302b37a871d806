/*
 * Exercises the root UI of the loaded entry scene: creating forms and modal windows, covering and
 * uncovering the screen, and the background music. Calls go to the UI controller, and the results
 * are read from the root informer's panels, fade image and audio source. Forms are created inside
 * the call, whereas fades and volume changes run as tweens and need stepped time. Several tests
 * interrupt one fade with another to pin down when the first callback runs.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshFilter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/content/FunvaleConfig.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

class RootUiTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    ui = AppContext::UI();
    root = Platform::Object::FindObjectOfType<UIInformer>();
  }
  float FadeAlpha() const { return root->FadeoutImage()->Color().a; }
  bool Blocking() const { return root->FadeoutImage()->RaycastTarget(); }
  // Returns the message of the expected exception, or "no failure" if nothing was thrown, so one
  // comparison checks both the throw and its text. Exceptions of another type pass through and
  // fail the test.
  template <class F>
  std::string NotSupported(F&& call) {
    try {
      call();
    } catch (const Base::NotSupportedException& e) {
      return e.Message();
    }
    return "no failure";
  }

  std::shared_ptr<UIController> ui;
  Platform::Ref<UIInformer> root;
};

TEST_F(RootUiTest, AFormCallsBackBeforeTheCallReturnsUnderItsPanel) {
  struct Case {
    FormShowMode mode;
    Platform::Ref<Platform::RectTransform> panel;
  };
  for (const Case& c : {Case{FormShowMode::Usual, root->HUDPanel()},
                        Case{FormShowMode::Foreground, root->ForegroundPanel()},
                        Case{FormShowMode::Front, root->FrontPanel()}}) {
    // Declared inside the loop so that each mode starts with an empty reference and cannot pass on
    // the form of the mode before.
    Platform::Ref<ConfirmWindowInformer> form;
    ui->BeginCreateForm<ConfirmWindowInformer>(
        [&](const Platform::Ref<ConfirmWindowInformer>& created) { form = created; },
        FormShowParams{c.mode});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Transform()->Parent(), Platform::Ref<Platform::Transform>(c.panel));
    // The new form is the last child of its panel, after whatever was there already.
    EXPECT_EQ(form->Transform()->GetSiblingIndex(), c.panel->ChildCount() - 1);
    EXPECT_EQ(form->GameObject()->Name(), "ConfirmViewLandscape");
  }
  // 7 is outside the modes tried above and stands for an unknown value, which must throw rather
  // than fall back to some panel.
  EXPECT_THROW(ui->ApplyShowParams(root->HUDPanel(), FormShowParams{static_cast<FormShowMode>(7)}),
               Base::ArgumentOutOfRangeException);
}

TEST_F(RootUiTest, TheConfirmWindowOpensFromThePortraitTemplateWhilePortrait) {
  // Set before the window is requested, since the template is chosen when the window is created.
  // SetCurrentOrientation takes effect without the delay of SwitchOrientation.
  Quarn::Service::IService::Get<UiOrientationService>()->SetCurrentOrientation(
      UiOrientationService::Orientation::Portrait);
  std::shared_ptr<ConfirmWindowController> window;
  ui->BeginShowModal(
      "", "", nullptr, [&](auto controller) { window = controller; }, std::nullopt,
      WindowIconType::None, nullptr);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Informer()->GameObject()->Name(), "ConfirmViewPortrait");
  EXPECT_EQ(window->Informer()->Transform()->Parent(),
            Platform::Ref<Platform::Transform>(root->FrontPanel()));
}

// Covers three ways to fail: no path registered for the type, a path with no prefab, and a prefab
// that lacks the component. Each has its own message, and none may call back.
TEST_F(RootUiTest, AFailedFormMakesNoCallbackAndLeavesNoCopy) {
  bool called = false;
  auto mark = [&](const Platform::Ref<LonelyInformer>&) { called = true; };
  EXPECT_EQ(NotSupported([&] { ui->BeginCreateForm<LonelyInformer>(mark, FormShowParams{}); }),
            "Не зарегистрирован путь до хранилища окна");
  EXPECT_EQ(NotSupported(
                [&] { ui->BeginCreateForm<LonelyInformer>(mark, FormShowParams{}, "UI/Nothing"); }),
            "Can not find prefab LonelyInformer путь UI/Nothing");
  EXPECT_EQ(NotSupported([&] {
              ui->BeginCreateForm<LonelyInformer>(mark, FormShowParams{}, "Prefabs/EventSystem");
            }),
            "Can not find component of type LonelyInformer in prefab:Prefabs/EventSystem");
  EXPECT_FALSE(called);
  // Lets a destruction deferred to the end of the frame take place. A copy of Prefabs/EventSystem
  // left behind would then show up as a second event system.
  Step();
  EXPECT_EQ(Platform::Object::FindObjectsOfType<Platform::EventSystem>().size(), 1u);
}

TEST_F(RootUiTest, CheckConnectionShowsOnlyOkWhichClosesIt) {
  std::shared_ptr<ConfirmWindowController> closedWith;
  auto window = ui->ShowCheckConnection({}, [&](auto controller) { closedWith = controller; });
  ASSERT_TRUE(window);
  const auto& informer = window->Informer();
  EXPECT_TRUE(informer->ButtonOf(ConfirmWindowButton::Ok)->GameObject()->ActiveSelf());
  for (auto button :
       {ConfirmWindowButton::Confirm, ConfirmWindowButton::Cancel, ConfirmWindowButton::Close})
    EXPECT_FALSE(informer->ButtonOf(button)->GameObject()->ActiveSelf());
  // The window shows just the OK button, and closing goes through the same handler as a
  // confirmation. The callback receives the controller that ShowCheckConnection returned.
  informer->OnConfirmButtonClicked();
  EXPECT_EQ(closedWith, window);
  EXPECT_TRUE(window->IsClosed());
}

// Being invisible and letting touches through are separate states of the fade image. At start it
// has alpha 0 yet takes the touches, until a fade-out turns that off.
TEST_F(RootUiTest, TheScreenStartsTransparentButBlockingAndAFadeOutLetsTouchesThrough) {
  EXPECT_EQ(FadeAlpha(), 0.0f);
  EXPECT_TRUE(Blocking());
  bool out = false;
  ui->FadeOutAll([&] { out = true; });
  StepSeconds(0.6f);
  EXPECT_TRUE(out);
  EXPECT_FALSE(Blocking());
}

TEST_F(RootUiTest, FadeInCoversTheScreenAndCallsBackOnceCovered) {
  // The permanent services' own timers (the notification poll) run beside the fades.
  const int background = Platform::Tweens::TotalActiveTweens();
  int calls = 0;
  ui->FadeInAll([&] { ++calls; });
  // Partway through the fade: the image is visibly darker, but the callback has to wait until the
  // cover is complete.
  StepSeconds(0.25f);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(FadeAlpha(), 0.2f);
  StepSeconds(0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FadeAlpha(), 1.0f);
  EXPECT_TRUE(ui->IsFadedIn());
  // Covered already: at once, no tween.
  ui->FadeInAll([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), background);
}

TEST_F(RootUiTest, ASecondPlainFadeInIsIgnoredAndOneWithACallbackCompletesTheFirst) {
  ui->FadeInAll();
  StepSeconds(0.2f);
  ui->FadeInAll();
  // 0.55 s after the first call. Had the second call restarted the fade, it would have had just
  // 0.35 s to finish.
  StepSeconds(0.35f);
  EXPECT_TRUE(ui->IsFadedIn()) << "the first went on unchanged";
  ui->FadeOutAll();
  StepSeconds(0.6f);
  int first = 0, second = 0;
  ui->FadeInAll([&] { ++first; });
  StepSeconds(0.1f);
  // A fade-in with a callback is not ignored. It completes the running fade, calling `first`
  // inside this call, and then runs a fade of its own before calling `second`.
  ui->FadeInAll([&] { ++second; });
  EXPECT_EQ(first, 1) << "completed before the new fade";
  EXPECT_EQ(second, 0) << "then it fades again";
  StepSeconds(0.55f);
  EXPECT_EQ(second, 1);
}

TEST_F(RootUiTest, AFadeOutDuringAFadeInCompletesItThenUncovers) {
  int in = 0, out = 0;
  ui->FadeInAll([&] { ++in; });
  StepSeconds(0.2f);
  // The interrupted fade-in counts as completed, so its callback runs once inside this call. The
  // screen stops being faded in right away, before the image has cleared.
  ui->FadeOutAll([&] { ++out; });
  EXPECT_EQ(in, 1);
  EXPECT_FALSE(ui->IsFadedIn());
  StepSeconds(0.6f);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(RootUiTest, TheMusicResumesAsIfItHadPlayedOn) {
  const auto source = root->BackgroundSound();
  // 60,000 samples on one channel at 1,000 samples per second make a clip of 60 s.
  source->SetClip(Platform::AudioClip::Create("Music", 60 * 1000, 1, 1000));
  // Stopped 10 s into the 60 s clip (the fade-out takes 3 s), then enabled `later` seconds on.
  for (const auto& [later, resumedAt] : {std::pair{25.0f, 35.0f}, std::pair{55.0f, 5.0f}}) {
    // The fade-out of the pass before lowered the volume, so each pass restores it.
    source->SetVolume(1.0f);
    source->Play();
    // Starting at 7 s, the three-second fade-out stops the music at 10 s. Enabling 25 s later
    // resumes at 35 s; after 55 s the position would be 65 s, which wraps around the 60 s clip to
    // 5 s.
    source->SetTime(7.0f);
    ui->DisableBackgroundSound();
    StepSeconds(3.02f);
    ASSERT_FALSE(source->IsPlaying());
    StepSeconds(later);
    ui->EnableBackgroundSound(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    // The tolerance absorbs the extra 0.02 s and the rounding to whole frames.
    EXPECT_NEAR(source->Time(), resumedAt, 0.1f) << later;
    source->Stop();
  }
}

TEST_F(RootUiTest, EnablingAtTheCurrentVolumeStartsWithoutAVolumeTween) {
  const auto source = root->BackgroundSound();
  source->SetClip(Platform::AudioClip::Create("Music", 60 * 1000, 1, 1000));
  source->SetVolume(0.5f);
  const int background = Platform::Tweens::TotalActiveTweens();
  // The difference of 0.0005 counts as no change, so playback starts without a tween. The later
  // call to 1.0 does need one and adds exactly one to the background count.
  ui->EnableBackgroundSound(0.5005f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), background);
  ui->EnableBackgroundSound(1.0f);
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), background + 1);
}

TEST_F(RootUiTest, TheCircleZoomRunsTheConfiguredStepsThenLeavesTheScreenCovered) {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  ASSERT_TRUE(config);
  const std::vector<UIZoomStep>& steps = config->UISettings().ZoomSteps;
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(ui->ZoomSteps(), steps);
  float total = 0.0f;
  // The expected length comes from the configuration, so changed step durations do not break the
  // test.
  for (const UIZoomStep& step : steps) total += step.Duration;
  int calls = 0;
  ui->FadeInAllWithCircleEffect(Platform::Bounds({0, 0, 0}, {2, 2, 0}), [&] { ++calls; });
  EXPECT_TRUE(root->CircleEffectMeshFilter()->GameObject()->ActiveSelf());
  // At nine tenths of the total the callback must still be waiting. The next step brings the sum
  // to 1.1 times the total plus 0.1 s, which leaves room for frame rounding.
  StepSeconds(total * 0.9f);
  EXPECT_EQ(calls, 0);
  StepSeconds(total * 0.2f + 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FadeAlpha(), 1.0f);
  EXPECT_TRUE(Blocking());
}

}  // namespace
}  // namespace Velmoor::App::Testing
