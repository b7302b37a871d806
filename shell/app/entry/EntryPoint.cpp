/*
 * Brings the app up from a scene component: Awake claims the single instance, sets up the engine,
 * makes the event system and the permanent services, and hands over to the state machine. The
 * order matters, since the sound player and the device id line look up services that
 * CreatePermanentServices adds. A missing template, sound player or state machine does not stop
 * the start-up. OnDestroy ends the two application subscriptions.
 */
#include "shell/app/entry/EntryPoint.h"

#include "framework/core/logging/ScreenLogger.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundPlayer.h"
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
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

namespace {

// Walks up to the root and puts each parent in front: a Button in a Panel in a Canvas gives
// "Canvas/Panel/Button". Used to show in the log which object lacks its template.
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

// The main bundle's player, with its mixer and source templates, becomes the app's; without it
// the sounds play through a plain player made on first use.
void CloneSoundPlayer() {
  using Brisola::Funvale::AssetBundles::AssetsManager;
  // Without an assets manager or a main bundle entry there is nothing to load from, and the
  // function leaves without a log line.
  const auto manager = Quarn::Service::IService::GetOrNull<AssetsManager>();
  if (!manager || !manager->MainBundleEntry) return;
  // Quietly: this build's main bundle ships no player template, and that is no fault.
  const Platform::Ref<Quarn::Sound::SoundPlayer> player =
      manager->MainBundleEntry->LoadAsset<Quarn::Sound::SoundPlayer>("Main/SoundPlayer.prefab",
                                                                     false, true, false);
  if (player)
    Quarn::Engine::EngineUtil::Clone(player);
  else
    Platform::Debug::Log("[EntryPoint] No sound player in the main bundle: a plain one plays");
}

}  // namespace

void EntryPoint::Awake() {
  // The early return keeps a duplicate from subscribing, making a second event system and adding
  // the services again.
  if (_instance) {
    Platform::Object::Destroy(GameObject());
    return;
  }
  // From the moment of quitting, exceptions are no longer captured, so those thrown during
  // teardown stay out of the crash reports.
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
  // Only a root object can be kept across scenes in its own right; under a parent it lives as long
  // as the parent does.
  if (!Transform()->Parent()) Platform::Object::DontDestroyOnLoad(GameObject());
  _instance = Platform::Ref<EntryPoint>(this);
  if (auto logger = Quarn::Engine::ScreenLogger::Instance()) logger->ShowLog = false;
  // A missing template is logged and the start-up goes on, with EventSystem() staying empty.
  if (_eventSystemTemplate) {
    eventSystem_ = Platform::Object::Instantiate(_eventSystemTemplate, Transform(), true);
  } else {
    Platform::Debug::LogError("[EntryPoint] " + PathOf(Transform()) +
                                  ": the event system template (_eventSystemTemplate) is missing",
                              this);
  }
  PermanentServicesCreator::CreatePermanentServices();
  CloneSoundPlayer();
  Platform::Debug::Log(DeviceIdLine());
  // Stands after the services are made, the app's state machine among them. If no machine is
  // found, nothing is scheduled and nothing is logged.
  if (ScheduleLoadingState)
    if (auto machine = AppContext::SM())
      machine->ScheduleState(std::make_shared<LoadingState>(), true);
}

// A duplicate that left Awake early arrives here with both subscriptions still empty.
void EntryPoint::OnDestroy() {
  quitting_.Dispose();
  lowMemory_.Dispose();
}

}  // namespace Velmoor::App
