// Permission tasks in a start queue and saving pictures to the gallery, against the recording
// device fakes and the app's confirm windows and parental gate.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/services/ServiceBase.h"
#include "framework/core/tasks/ProgressQueue.h"
#include "framework/core/tasks/SimpleActionTask.h"
#include "platform/device/DeviceGallery.h"
#include "platform/device/DevicePermissions.h"
#include "platform/engine/Application.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/gallery/SaveToGallery.h"
#include "shell/app/permissions/PermissionTasks.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountBase.h"
#include "tests/shell/app/gamestates/GameKitFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Platform::Device::GalleryPermission;

// Exists only to host a coroutine: RunQueue creates one and starts the queue's Process on it.
class Runner final : public Platform::MonoBehaviour {};

// Answers as told: solved, wrong or not at all.
class ScriptedGate final : public Quarn::Service::ServiceBase, public IParentalGate {
 public:
  enum class Answer { Solved, Wrong, None };
  // Answers inside the call, so the outcome is known before ShowParentalGate returns. With None no
  // callback runs and the gate stays unanswered; the third callback is ignored for every answer.
  void ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer, Base::Action<>,
                        CallParentsReference reference) override {
    // The count and the reference are stored before a callback runs, so unanswered calls are
    // recorded as well.
    ++Shown;
    LastReference = reference;
    if (answer == Answer::Solved && onSolved) onSolved();
    if (answer == Answer::Wrong && onWrongAnswer) onWrongAnswer();
  }
  void CloseParentalGate() override {}
  Answer answer = Answer::None;
  int Shown = 0;
  // Starts at Settings so that a later check for None can pass only if the gate was really shown
  // with None.
  CallParentsReference LastReference = CallParentsReference::Settings;
};

class PermissionsAndGalleryTest : public GameKitTest {
 protected:
  // The gate is registered before Start, while the device fakes are swapped in after it.
  void SetUp() override {
    GameKitTest::SetUp();
    gate = std::make_shared<ScriptedGate>();
    PermanentServicesCreator::Add<IParentalGate>(gate);
    Start({});
    permissions = std::make_shared<Platform::Device::RecordingDevicePermissions>();
    // The setter hands back the instance it replaces. It is kept because the setting is global and
    // TearDown has to put it back.
    previousPermissions = Platform::Device::SetPermissions(permissions);
    gallery = std::make_shared<Platform::Device::RecordingDeviceGallery>();
    previousGallery = Platform::Device::SetGallery(gallery);
    // The flag is static and outlives a test, so it is cleared both here and in TearDown.
    SaveToGalleryDebugFlags::OverrideAccessToGalleryPermission = false;
  }
  void TearDown() override {
    // The push welcome test installs an opener that captures a local vector by reference. Dropping
    // it here keeps a later call from writing to a vector that is gone.
    ExternalLinks::Opener = nullptr;
    Platform::Device::SetPermissions(previousPermissions);
    Platform::Device::SetGallery(previousGallery);
    SaveToGalleryDebugFlags::OverrideAccessToGalleryPermission = false;
    GameKitTest::TearDown();
  }
  // The task, then a step that notes that the queue went on.
  void RunQueue(const std::shared_ptr<Quarn::Engine::Tasks::ProgressTaskBase>& task) {
    // Held by the fixture because the coroutine can still be waiting inside the queue after
    // RunQueue returns, for example on an open window.
    queue = std::make_shared<Quarn::Engine::Tasks::ProgressQueue>("Start");
    queue->Add(task);
    // Runs only once the task has let the queue pass. RunQueue does not clear wentOn, so a test
    // that runs several queues must reset it before each one.
    queue->Add(std::make_shared<Quarn::Engine::Tasks::SimpleActionTask>("After",
                                                                        [this] { wentOn = true; }));
    CreateWith<Runner>("Runner")->StartCoroutine(queue->Process());
    // Gives the task time either to complete or to put up its window, which the tests look for
    // right after this call.
    StepSeconds(0.5f);
  }
  // Returns the first window that is not closed, or null. Skipping closed controllers lets a test
  // confirm one window and then find the one that followed it.
  std::shared_ptr<ConfirmWindowController> OpenWindow() {
    for (const auto& informer : Platform::Object::FindObjectsOfType<ConfirmWindowInformer>())
      if (auto controller = informer->Controller(); controller && !controller->IsClosed())
        return controller;
    return nullptr;
  }

  std::shared_ptr<ScriptedGate> gate;
  std::shared_ptr<Platform::Device::RecordingDevicePermissions> permissions;
  std::shared_ptr<Platform::Device::IDevicePermissions> previousPermissions;
  std::shared_ptr<Platform::Device::RecordingDeviceGallery> gallery;
  std::shared_ptr<Platform::Device::IDeviceGallery> previousGallery;
  std::shared_ptr<Quarn::Engine::Tasks::ProgressQueue> queue;
  bool wentOn = false;
};

TEST_F(PermissionsAndGalleryTest, AGrantedMicrophoneShowsNothingAndTheQueueGoesOn) {
  // Granted before the queue runs, so the checker has nothing to ask: the event stays silent and
  // the task completes by itself.
  permissions->Granted = {"android.permission.RECORD_AUDIO"};
  auto checker = std::make_shared<AndroidMicrophonePermissionChecker>();
  int raised = 0;
  checker->PermissionRequested().Subscribe([&](bool) { ++raised; });
  RunQueue(checker);
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(checker->IsCompleted());
  EXPECT_TRUE(wentOn);
  // The name is the fixed prefix joined to the permission id with no separator.
  EXPECT_EQ(checker->Name, "AndroidPermissionCheckerandroid.permission.RECORD_AUDIO");
}

// Granted stays empty here, so the fake refuses. The confirm leads to one device request, the
// answer false and then a second window, at which the queue stays.
TEST_F(PermissionsAndGalleryTest, ARefusedRequiredMicrophoneStopsTheQueueAtTheNoPermissionWindow) {
  auto checker = std::make_shared<AndroidMicrophonePermissionChecker>();
  std::vector<bool> answers;
  // Subscribed before the queue starts so that no answer can be missed.
  checker->PermissionRequested().Subscribe([&](bool granted) { answers.push_back(granted); });
  RunQueue(checker);
  auto request = OpenWindow();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->ConfirmMessageTid, "General_MicrophoneNeed");
  request->CommandConfirm();
  StepSeconds(1.5f);
  EXPECT_EQ(permissions->Requests, (std::vector<std::string>{"android.permission.RECORD_AUDIO"}));
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  // The confirmed request window is closed by now, so this finds the follow-up; the message id
  // tells the two apart.
  const auto refused = OpenWindow();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->ConfirmMessageTid, "General_MicrophoneFail");
  EXPECT_FALSE(wentOn);
}

TEST_F(PermissionsAndGalleryTest, ARefusedStoragePermissionThatIsNotRequiredLetsTheQueueGoOn) {
  // The argument false makes the permission optional. The refusal is still reported as false, but
  // it no longer holds the queue.
  auto checker = std::make_shared<AndroidReadWritePermissionChecker>(false);
  std::vector<bool> answers;
  checker->PermissionRequested().Subscribe([&](bool granted) { answers.push_back(granted); });
  RunQueue(checker);
  auto request = OpenWindow();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->ConfirmMessageTid, "Popup_Permission_PhoneData");
  request->CommandConfirm();
  StepSeconds(1.5f);
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_TRUE(wentOn);
}

// ---- the push welcome ----------------------------------------------------------------------

TEST_F(PermissionsAndGalleryTest, APromptedPushWelcomeCompletesOnItsFirstFrameWithoutAWindow) {
  // The flag is set through a temporary task and read by another instance, so the test relies on
  // the value being kept outside the task object.
  FakePushNotificationCheckPermissionTask().PushNotificationPrompted().SetValue(true);
  auto task = std::make_shared<FakePushNotificationCheckPermissionTask>();
  RunQueue(task);
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(task->Name, "FakePushNotificationCheckPermissionTask");
}

TEST_F(PermissionsAndGalleryTest, ThePushWelcomeEndsWithItsWindowAndOnlyAConfirmIsRemembered) {
  std::vector<std::string> opened;
  ExternalLinks::Opener = [&](const std::string& url) { opened.push_back(url); };
  const auto account = Quarn::Service::IService::Get<Rarerar::Account::AccountBase>();
  const auto analytics = Brisola::Analytics::AnalyticService::Instance();
  ASSERT_TRUE(analytics);
  // One round: the button pressed, the gate's answer, the expected prompted flag and the expected
  // number of opened pages. That number is a running total, since the list is not cleared between
  // rounds.
  struct Case {
    bool confirm;
    ScriptedGate::Answer answer;
    bool prompted;
    std::size_t pagesOpened;
  };
  // The first round has a gate that would solve, yet a cancel opens nothing. The second confirms
  // with a gate that never answers, and the task must still complete.
  for (const Case c : {Case{false, ScriptedGate::Answer::Solved, false, 0},
                       Case{true, ScriptedGate::Answer::None, true, 0},
                       Case{true, ScriptedGate::Answer::Solved, true, 1}}) {
    // The second round leaves the flag true; without this reset the third task would complete
    // without showing a window.
    FakePushNotificationCheckPermissionTask().PushNotificationPrompted().SetValue(false);
    // Starting from -1 lets the later comparison with the session counter show that this round
    // wrote the number.
    account->PushNotificationLastSessionShowNumber().SetValue(-1);
    gate->answer = c.answer;
    wentOn = false;
    auto task = std::make_shared<FakePushNotificationCheckPermissionTask>();
    RunQueue(task);
    const auto window = OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ConfirmCaptionTid, "PushNotification_Welcome_Title");
    EXPECT_EQ(window->ConfirmMessageTid, "PushNotification_Welcome_Message");
    EXPECT_FALSE(wentOn) << "the queue waits for the window";
    if (c.confirm)
      window->CommandConfirm();
    else
      window->CommandCancel();
    StepSeconds(0.5f);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(task->IsCompleted()) << "whatever the gate answers, or before it does";
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(task->PushNotificationPrompted().Value(), c.prompted);
    // The session number is written after a cancel too, unlike the prompted flag.
    EXPECT_EQ(account->PushNotificationLastSessionShowNumber().Value(),
              analytics->SessionCounter().Value());
    EXPECT_EQ(opened.size(), c.pagesOpened);
  }
  EXPECT_EQ(gate->LastReference, CallParentsReference::None);
  EXPECT_EQ(opened, (std::vector<std::string>{ExternalLinks::HelpPageUrl}));
}

// ---- the gallery -------------------------------------------------------------------------

TEST_F(PermissionsAndGalleryTest, AGrantedGallerySavesAtOnceWithoutAWindow) {
  int saved = 0;
  // The callback has run by the time the call returns, so saved is checked without stepping any
  // frames.
  SaveToGallery::TrySaveBytesToGallery({1, 2, 3}, "Funvale", "one.png", [&] { ++saved; });
  EXPECT_EQ(saved, 1);
  ASSERT_EQ(gallery->SavedImages.size(), 1u);
  EXPECT_EQ(gallery->SavedImages[0].album, "Funvale");
  EXPECT_EQ(OpenWindow(), nullptr);
}

TEST_F(PermissionsAndGalleryTest, AskedAndGrantedItSavesThenClosesTheWindow) {
  gallery->Permission = GalleryPermission::ShouldAsk;
  int saved = 0;
  SaveToGallery::TrySaveBytesToGallery({1}, "Funvale", "two.png", [&] { ++saved; });
  auto window = OpenWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->ConfirmMessageTid, "MediaLibrary_PermissionRequest_Worksheet_Message");
  EXPECT_EQ(saved, 0);
  // The permission answer, the save and the closing of the window all happen within this call; no
  // frame is stepped before the checks.
  window->CommandConfirm();
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(window->IsClosed());
}

TEST_F(PermissionsAndGalleryTest, ARefusedGalleryOpensTheSettingsOnlyBehindASolvedGate) {
  // With the override on, the flag below decides instead of the fake gallery, whose own permission
  // is left at its default.
  SaveToGalleryDebugFlags::OverrideAccessToGalleryPermission = true;
  SaveToGalleryDebugFlags::GalleryPermission = GalleryPermission::Denied;
  for (const auto answer : {ScriptedGate::Answer::Wrong, ScriptedGate::Answer::Solved}) {
    gate->answer = answer;
    int saved = 0;
    SaveToGallery::TrySaveBytesToGallery({1}, "Funvale", "three.png", [&] { ++saved; });
    auto window = OpenWindow();
    ASSERT_TRUE(window) << "the override refuses what the gallery would allow";
    window->CommandConfirm();
    // Even a solved gate saves nothing: it only leads to the settings, and the picture is dropped
    // with the window.
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(window->IsClosed());
  }
  // Totals over both rounds: the gate was shown for the wrong and the solved answer, but the
  // settings opened once.
  EXPECT_EQ(gate->Shown, 2);
  EXPECT_EQ(gallery->SettingsOpened, 1) << "only after the solved gate";
  EXPECT_TRUE(gallery->SavedImages.empty());
}

TEST_F(PermissionsAndGalleryTest, TheLocalGalleryKeepsPicturesUnderTheDataFolderAndRefusesPaths) {
  Platform::Device::LocalDeviceGallery local(GalleryPermission::Granted);
  EXPECT_TRUE(local.SaveImage({0x89, 'P', 'N', 'G'}, "Funvale", "four.png"));
  EXPECT_TRUE(std::filesystem::exists(Platform::Application::PersistentDataPath() / "Gallery" /
                                      "Funvale" / "four.png"));
  // Album and file must each be one plain name: a parent folder, a separator in either part and an
  // empty file name are all refused.
  for (const auto& [album, file] : std::vector<std::pair<std::string, std::string>>{
           {"..", "x.png"}, {"Funvale", "../x.png"}, {"a/b", "x.png"}, {"Funvale", ""}})
    EXPECT_FALSE(local.SaveImage({1}, album, file)) << album << " / " << file;
  Platform::Device::LocalDeviceGallery asking(GalleryPermission::ShouldAsk);
  // Starts as Denied, so the check passes only if the callback ran, and ran before the request
  // returned.
  GalleryPermission answer = GalleryPermission::Denied;
  asking.RequestWritePermission([&](GalleryPermission given) { answer = given; });
  EXPECT_EQ(answer, GalleryPermission::Granted);
}

}  // namespace
}  // namespace Velmoor::App::Testing
