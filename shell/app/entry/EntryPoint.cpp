#include "shell/app/entry/EntryPoint.h"

#include "framework/core/logging/ScreenLogger.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/Resources.h"
#include "platform/device/CrashReports.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/InputSettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "shell/app/Config.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/states/LoadingState.h"
#include "shell/backend/account/AuthInfoProvider.h"

namespace Velmoor::App {

namespace {

std::string PathOf(const Platform::Ref<Platform::Transform>& transform) {
  std::string path = transform->GameObject()->Name();
  for (auto parent = transform->Parent(); parent; parent = parent->Parent())
    path = parent->GameObject()->Name() + "/" + path;
  return path;
}

// The id only where testers may see it; stored in the clear nowhere else.
std::string DeviceIdLine() {
  if (!Config::DebugButtonsEnabled()) return "DeviceId: hidden";
  const auto auth = Quarn::Service::IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  return "DeviceId:" + (auth ? auth->DeviceId() : std::string("unknown"));
}

}  // namespace

void EntryPoint::Awake() {
  if (_instance) {
    Platform::Object::Destroy(GameObject());
    return;
  }
  quitting_ = Platform::Application::Quitting().Subscribe(
      [] { Platform::Device::CrashReports().SetCaptureExceptions(false); });
  Platform::Tweens::SetTweensCapacity(500, 250);
  Quarn::Engine::Localization::Localizator::Reset();
  Platform::Screen::SetSleepTimeout(Platform::SleepTimeout::NeverSleep);
  Platform::Application::SetRunInBackground(true);
  Platform::Application::SetTargetFrameRate(60);
  lowMemory_ = Platform::Application::LowMemory().Subscribe([] {
    // Dropping the unreferenced resources is all there is to reclaim here.
    Platform::Resources::UnloadUnusedAssets();
  });
  Platform::Input::SetMultiTouchEnabled(false);
  if (!Transform()->Parent()) Platform::Object::DontDestroyOnLoad(GameObject());
  _instance = Platform::Ref<EntryPoint>(this);
  if (auto logger = Quarn::Engine::ScreenLogger::Instance()) logger->ShowLog = false;
  if (_eventSystemTemplate) {
    eventSystem_ = Platform::Object::Instantiate(_eventSystemTemplate, Transform(), true);
  } else {
    Platform::Debug::LogError("[EntryPoint] " + PathOf(Transform()) +
                                  ": the event system template (_eventSystemTemplate) is missing",
                              this);
  }
  PermanentServicesCreator::CreatePermanentServices();
  Platform::Debug::Log(DeviceIdLine());
  if (ScheduleLoadingState)
    if (auto machine = AppContext::SM())
      machine->ScheduleState(std::make_shared<LoadingState>(), true);
}

void EntryPoint::OnDestroy() {
  quitting_.Dispose();
  lowMemory_.Dispose();
}

}  // namespace Velmoor::App
