/*
 * Runs whole app launches inside one test process, against the loopback server or an address the
 * test gives. A test usually attaches a backend, launches by loading the entry scene, then steps
 * frames until a condition holds, reading progress from the current state of the app's state
 * machine. A restart removes the services, kept objects and scene before launching again, while
 * the preferences stay. Several start-up flags are static and outlive a launch, so they are reset
 * by hand.
 */
#include "tests/shell/app/startup/AppStartupTest.h"

#include <thread>

#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "shell/app/Config.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/entry/EntryPoint.h"
#include "shell/app/loading/LoadingRemoteDataTask.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App::Testing {

void AppStartupTest::SetUp() {
  ShellAppTest::SetUp();
  // These values are static, so what an earlier test left in them would otherwise decide how this
  // start-up runs.
  EntryPoint::ScheduleLoadingState = true;
  LoadingState::IsFirstRunOrAfterUpdate = false;
  LoadingRemoteDataTask::ResetBadConnectionMessage();
  MenuState::WorksheetStartFromDeeplink = false;
  FunvaleNotificationService::LastReceivedActionInNotification.clear();
}

void AppStartupTest::TearDown() {
  MenuState::WorksheetStartFromDeeplink = false;
  ShellAppTest::TearDown();
}

void AppStartupTest::Online() {
  server.AttachBackend(PrefsFile().parent_path() / "devserver",
                       ContentDir() / "Server" / "ServerSettings.json", PackedBundles());
}

std::filesystem::path AppStartupTest::PackedBundles() {
  return std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles";
}

void AppStartupTest::Launch(const std::string& backend) {
  // The address has to be set before the scene loads, since the start-up begins from that scene.
  // An empty argument selects the loopback server.
  Config::Instance()->EnvConfig()->UseBackend(backend.empty() ? server.BaseUrl() : backend);
  Platform::SceneManager::LoadScene("Entry");
  Step();
}

void AppStartupTest::Restart(const std::string& backend) {
  using Quarn::Service::ServiceContainer;
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  // What a new process would not have: the kept objects and the old scene, with their routines.
  if (auto entry = EntryPoint::Instance()) Platform::Object::DestroyImmediate(entry->GameObject());
  if (Quarn::Threads::EngineMainThreadDispatcher::IsInstantiated())
    if (auto dispatcher = Quarn::Threads::EngineMainThreadDispatcher::Instance())
      Platform::Object::DestroyImmediate(dispatcher->GameObject());
  for (const auto& root : Platform::SceneManager::GetActiveScene().GetRootGameObjects())
    Platform::Object::DestroyImmediate(root);
  // Catches the windows that do not hang under a root of the active scene.
  for (const auto& ui : Platform::Object::FindObjectsOfType<UIInformer>())
    Platform::Object::DestroyImmediate(ui->GameObject());
  Step();
  // A failed assertion returns from Restart before Launch, so no second start runs on top of old
  // windows.
  ASSERT_TRUE(Platform::Object::FindObjectsOfType<UIInformer>().empty());
  LoadingState::IsFirstRunOrAfterUpdate = false;
  LoadingRemoteDataTask::ResetBadConnectionMessage();
  Launch(backend);
}

bool AppStartupTest::StepUntil(const std::function<bool()>& done, double seconds) {
  // The limit is wall clock, not simulated time, because replies from the server arrive in real
  // time however many frames are stepped.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the limit, so one that already holds returns true without a
  // step, and one met by the last step still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    Step();
    std::this_thread::yield();
  }
  return true;
}

bool AppStartupTest::AtMenu() const {
  const auto machine = AppContext::SM();
  return machine && std::dynamic_pointer_cast<MenuState>(machine->CurrentState()) != nullptr;
}

// Null before the state machine exists and again once another state, such as the menu, has taken
// over, so callers check it each time they use it.
std::shared_ptr<LoadingState> AppStartupTest::Loading() const {
  const auto machine = AppContext::SM();
  return machine ? std::dynamic_pointer_cast<LoadingState>(machine->CurrentState()) : nullptr;
}

}  // namespace Velmoor::App::Testing
