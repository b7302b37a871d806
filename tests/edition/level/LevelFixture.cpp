/*
 * Provides the doubles and the common set-up on which level tests run. SetUp hands a recording
 * host to a context provider, gives the provider an in-memory pack and a description, and
 * registers it as a service layer; TearDown undoes this in turn. Packs requested from the host are
 * created from their bundle names and kept, so a test can fill or inspect them later. Their
 * signals are raised inside the calls, so a test must subscribe or set a failure beforehand. The
 * test activity's types are handed over for registration during static initialisation.
 */
#include "tests/edition/level/LevelFixture.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Marwen::Core::Testing {

// ---- the test activity
// ---------------------------------------------------------------------------

void TestActivityState::Start() {
  // Sent before the check below, so listeners hear that even a broken activity has started.
  MarwenContext()->Signals().SendActivityStarted(ActivityRef(Description));
  // Thrown before a controller is made, which lets a test see how a level copes with an activity
  // that fails on entry.
  if (Description->Broken) throw Base::InvalidOperationException("a broken activity");
  // The controller is handed to the state's disposables before Init runs, so it is disposed with
  // the state even if Init throws.
  controller = AddDisposable(std::make_shared<TestActivityController>());
  controller->Init(Description, *LevelContext, this);
}

namespace {

void RegisterLevelTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global, so a repeated call must not add the module a second time.
  if (registry.FindModule("MarwenLevelTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "MarwenLevelTest_Assembly"});
  m.Class<TestActivity>("Velmoor.Marwen.Core.Testing.TestActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor();
  // Links the state to the activity type, so that the level's factory can create it from a
  // description.
  DeclareMarwenActivityState<TestActivityState>(m, "Velmoor.Marwen.Core.Testing.TestActivityState");
}

// The value is not used; initialising it is what hands the function over, before a test runs.
[[maybe_unused]] const bool kLevelTestTypes =
    Velmoor::App::Testing::AddShellTestTypes(&RegisterLevelTestTypes);

}  // namespace

// ---- FakePack ---------------------------------------------------------------------------------

void FakePack::Download() {
  // Counted before the outcome is decided, so failed attempts are included and a test can check
  // retries.
  ++downloads;
  if (failDownload) {
    // A failed download raises the error alone. The return keeps the success signal from following
    // it.
    downloadError_.Raise();
    return;
  }
  downloaded_.Raise();
}

// Reports success at once and does not ask whether the pack was downloaded first.
void FakePack::Load() { loaded_.Raise(); }

void FakePack::Put(const std::string& path, Platform::Ref<Platform::Object> asset,
                   const std::string& bundle) {
  // A named bundle wins, then the pack's first bundle, then "pack". The common pack is created
  // with "marwen-common", so an asset put there without a bundle lands under that name.
  const std::string name = !bundle.empty()        ? bundle
                           : bundleNames_.empty() ? std::string("pack")
                                                  : bundleNames_.front();
  // Putting the same path into the same bundle again replaces the earlier asset.
  assets_[name][path] = std::move(asset);
}

Platform::Ref<Platform::Object> FakePack::LoadAssetObject(std::string_view path,
                                                          const Base::Reflection::Type*,
                                                          const BundleNames& bundleNames) {
  std::string searched;
  for (const auto& [bundle, assets] : assets_) {
    // Without a list of names every bundle is searched; with one, the others are skipped and also
    // left out of the error text.
    if (bundleNames &&
        std::find(bundleNames->begin(), bundleNames->end(), bundle) == bundleNames->end())
      continue;
    searched += "\n" + bundle;
    if (const auto found = assets.find(std::string(path)); found != assets.end())
      return found->second;
  }
  // The message lists the bundles that were searched, so a failing test shows whether the path or
  // the choice of bundles was wrong.
  throw Base::ArgumentOutOfRangeException(
      "path", "Asset at path " + std::string(path) + " not found in bundles:" + searched);
}

bool FakePack::TryLoadAssetObject(std::string_view path, const Base::Reflection::Type*,
                                  Platform::Ref<Platform::Object>& asset) {
  for (const auto& [bundle, assets] : assets_)
    if (const auto found = assets.find(std::string(path)); found != assets.end()) {
      asset = found->second;
      return true;
    }
  // Cleared on a miss so that the caller does not go on with a value it held before.
  asset = nullptr;
  return false;
}

// ---- FakeHost ---------------------------------------------------------------------------------

void FakeHost::BeginCreateFormObject(Base::Action<Platform::Ref<Platform::GameObject>> action,
                                     FormShowParams formShowParams,
                                     const std::shared_ptr<IResourcePack>& commonResources,
                                     const std::string& windowPath) {
  // Recorded first, so a test can see which window was asked for even when it cannot be made.
  windowPaths.push_back(windowPath);
  Platform::Ref<Platform::GameObject> found;
  if (commonResources) commonResources->TryLoadAsset<Platform::GameObject>(windowPath, found);
  const auto ui = Quarn::Service::IService::GetOrNull<Velmoor::App::IUIController>();
  if (!found || !ui) {
    // The caller still gets its answer, an empty reference, and does not wait for a window that
    // will not come.
    if (action) action({});
    return;
  }
  // A copy goes on the panel, so the stored template stays unchanged for the next window.
  const Platform::Ref<Platform::GameObject> copy =
      Platform::Object::Instantiate(found, ui->PanelOf(formShowParams), false);
  // The parameters are applied before the caller receives the window, so it finds the window
  // already laid out.
  ui->ApplyShowParams(copy->Transform(), formShowParams);
  if (action) action(copy);
}

std::shared_ptr<IResourcePack> FakeHost::CreateResourcesPack(
    const std::vector<std::string>& bundleNames) {
  auto pack = std::make_shared<FakePack>(bundleNames);
  // One failing name is enough to fail the whole pack. With "a" and "b" requested and "b" listed
  // as failing, the download of both reports an error.
  for (const std::string& name : bundleNames)
    if (std::find(failing.begin(), failing.end(), name) != failing.end()) pack->failDownload = true;
  packs.push_back(pack);
  return pack;
}

// ---- LevelTest --------------------------------------------------------------------------------

void LevelTest::SetUp() {
  ShellAppTest::SetUp();
  LoadEntry();
  // The host must exist before the provider, which receives it on construction.
  host = std::make_shared<FakeHost>();
  provider =
      std::make_shared<MarwenContextProvider>(MarwenContextProvider::ConfigReference(), host);
  commonPack = std::make_shared<FakePack>(std::vector<std::string>{"marwen-common"});
  provider->SetCommonResources(commonPack);
  description = Platform::Object::CreateAsset<MarwenDescription>();
  description->Common.LevelWindow =
      TemplateReference("Assets/AssetBundle/Marwen/LevelWindow.prefab");
  // Handed over once its level window is set, and before the provider is registered for others to
  // find.
  provider->SetMarwenDescription(description);
  Quarn::Service::ServiceContainer::Add(MarwenLayerId, provider);
  // The real player view is stored under the path that MakeVideoActivity writes into its
  // activities, so video tests run on the actual prefab.
  commonPack->Put(VideoViewPath,
                  Platform::Resources::Load<Platform::GameObject>("Prefabs/UI/VideoUIView"));
}

void LevelTest::TearDown() {
  // The layer may already have been removed by a test, so it is looked for first.
  if (Quarn::Service::ServiceContainer::HasLayer(MarwenLayerId))
    Quarn::Service::ServiceContainer::Dispose(MarwenLayerId);
  // Disposing of the layer may already have disposed of the provider; the check avoids doing it
  // twice.
  if (provider && !provider->IsDisposed()) provider->Dispose();
  provider = nullptr;
  host = nullptr;
  ShellAppTest::TearDown();
}

Platform::Ref<MarwenLevelDescription> LevelTest::MakeLevel(
    std::vector<Platform::Ref<MarwenActivityDescription>> activities, std::string id) {
  auto level = Platform::Object::CreateAsset<MarwenLevelDescription>();
  level->Id = std::move(id);
  level->Activities = std::move(activities);
  return level;
}

Platform::Ref<MarwenSectionDescription> LevelTest::MakeSection(
    std::vector<Platform::Ref<MarwenLevelDescription>> levels) {
  auto section = Platform::Object::CreateAsset<MarwenSectionDescription>();
  // The id is fixed, so two sections made here share it. A test that needs to tell them apart must
  // change one.
  section->Id = "section_1";
  section->Bundle = BundleReference("Assets/AssetBundles/section-bundle.asset");
  section->LevelResultView = TemplateReference("Assets/AssetBundle/Marwen/ResultView.prefab");
  section->Levels = std::move(levels);
  return section;
}

Platform::Ref<MarwenVideoActivity> LevelTest::MakeVideoActivity(
    std::vector<MarwenVideoActivityLocalizedItem> videos) {
  auto activity = Platform::Object::CreateAsset<MarwenVideoActivity>();
  activity->Id = "video_1";
  // Refers to the view by path alone; SetUp has put the prefab there.
  activity->VideoView = Quarn::Engine::AssetReference<Platform::GameObject>(VideoViewPath);
  activity->Videos = std::move(videos);
  return activity;
}

MarwenVideoActivityLocalizedItem LevelTest::English(std::string subtitles) {
  // The order is language, low, SD and HD file, then subtitles. All are plain strings, so a
  // swapped pair would still compile.
  return {"English", "episode1_Low.mp4", "episode1_SD.mp4", "episode1_HD.mp4",
          std::move(subtitles)};
}

}  // namespace Velmoor::Marwen::Core::Testing
