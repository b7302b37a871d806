#pragma once
// The activity tests' fixture: the headless engine with a configured sound player, a recording
// classroom service that hands out silent clips by phrase name, a root UI that records its
// fades, the level screen (informer with its hands, touch blocker and effect holder, and its
// controller), an activity configuration with a rewind overlay, and a scripted pointer for taps.
// The shared phrase queue is emptied before and after each test.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/IUIController.h"

namespace Platform::Device {
class IDeviceAudio;
}

namespace Velmoor::App::Classroom::Testing {

// What the fakes and the probe activity did, in order.
std::vector<std::string>& ActivityJournal();

class RecordingActivityService final : public Quarn::Service::ServiceBase,
                                       public IClassroomService {
 public:
  std::string LanguageName() override { return "english"; }
  std::string SectionName() override { return "math"; }
  bool HasSavedData() override { return false; }
  bool CanSkipActivity() override { return false; }
  bool CanStartWorkOnMistakes() override { return canStartWorkOnMistakes; }
  Platform::Ref<ClassroomActivityConfig> ActivityConfig() override { return config; }
  Platform::Ref<Platform::GameObject> VideoView() override { return {}; }
  std::string VideoServerUrl() override { return {}; }
  std::string VideoTutorialServerUrl() override { return {}; }
  void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>& activity) override {
    tutorialVideos.push_back(activity);
  }
  bool IsLevelCompleted(const std::string&) override { return false; }
  // The phrase's clip (or sound asset); none for a name it does not know.
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string& assetName,
                                                     bool isSoundObject) override;
  void PlaySound(const std::string&) override {}
  void ResetProgress() override {}
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    return completed_;
  }

  bool canStartWorkOnMistakes = true;
  Platform::Ref<ClassroomActivityConfig> config;
  std::map<std::string, Platform::Ref<Platform::Object>> phrases;
  std::vector<Platform::Ref<ClassroomActivityBase>> tutorialVideos;

 private:
  Base::Event<const std::string&, std::int32_t, bool> completed_;
};

class RecordingRootUI final : public Quarn::Service::ServiceBase, public IUIController {
 public:
  Platform::Ref<Platform::Camera> UICamera() const override { return {}; }
  Platform::Ref<Platform::Transform> PanelOf(FormShowParams) const override { return {}; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>&, FormShowParams) override {}
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, WindowIconType, const MessageParams*) override {}
  std::shared_ptr<ConfirmWindowController> ShowCheckConnection(const ModalCreated&,
                                                               const ModalCreated&) override {
    return nullptr;
  }
  // The cover is in at once.
  void FadeInAll(Base::Action<> callback, bool independent) override;
  void FadeOutAll(Base::Action<> callback, bool independent) override;
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

 protected:
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(const Base::Reflection::Type*,
                                                              const std::string&,
                                                              const std::optional<std::string>&,
                                                              FormShowParams) override {
    return {};
  }
};

// An activity that journals its hooks; its answer and tutorial switches are set by the test.
class ProbeActivity : public ClassroomActivityBase {
 public:
  ResultType CheckResult() override { return answer; }
  void UpdateResult(Base::Action<> onComplete) override;

  ResultType answer = ResultType::Failed;
  bool tutorialAfterWorkOnMistakes = false;
  // Hint routines last this long.
  float hintSeconds = 0.5f;
  bool useBaseTutorial = true;

  using ClassroomActivityBase::DuringRewindRoutine;
  using ClassroomActivityBase::IsTutorialAfterWorkOnMistakes;
  using ClassroomActivityBase::WaitingForPlayerCorrectActionRoutine;

 protected:
  void Activate() override { ActivityJournal().push_back("Activate"); }
  void Deactivate() override { ActivityJournal().push_back("Deactivate"); }
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  void ResetStateInternal() override { ActivityJournal().push_back("ResetStateInternal"); }
  void OnFirstPlay() override { ActivityJournal().push_back("OnFirstPlay"); }
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialAfterWorkOnMistakes() const override { return tutorialAfterWorkOnMistakes; }
  void OnTaskExplanationCompleted() override {
    ActivityJournal().push_back("OnTaskExplanationCompleted");
  }
  void OnCloseAndDestroy() override { ActivityJournal().push_back("OnCloseAndDestroy"); }
};

class ActivityTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A silent clip of `seconds` that the service hands out under `name`.
  Platform::Ref<Platform::AudioClip> Phrase(const std::string& name, float seconds);
  // The name of the clip the phrase queue plays now; empty when none plays.
  static std::string Speaking();
  // A press and release of the primary pointer: the release frame is a tap.
  void Tap();
  template <class T>
  Platform::Ref<T> MakeActivity(const std::string& name = "Activity") {
    auto activity = CreateWith<T>(name);
    activity->_camera = camera;
    return activity;
  }
  // The data of an activity with these parameters.
  static ClassroomActivityData DataWith(
      std::vector<std::pair<std::string, std::string>> properties = {});
  bool FaqHandShown() const;
  bool NextHandShown() const;
  bool ScreenLocked() const;

  std::shared_ptr<RecordingActivityService> service;
  std::shared_ptr<RecordingRootUI> ui;
  std::shared_ptr<ClassroomLevelViewController> screen;
  Platform::Ref<ClassroomLevelViewInformer> screenView;
  Platform::Ref<ClassroomActivityConfig> config;
  Platform::Ref<Platform::GameObject> rewindEffect;
  Platform::Ref<Platform::Camera> camera;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;

 private:
  std::shared_ptr<Platform::Device::IDeviceAudio> previousDevice_;
};

}  // namespace Velmoor::App::Classroom::Testing
