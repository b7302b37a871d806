/*
 * Sets up and takes down the surroundings of the edition's window tests: a service layer holding
 * the context, an orthographic camera, and descriptions built in memory. SetUp registers a
 * path-keyed template provider with the permanent services before it makes the context, which then
 * receives the camera and the root description. The Make helpers only build description trees;
 * tests hand these over by passing them to SetSections, which writes into the shared root. Shipped
 * and Progress work on demand and keep their results for the rest of the test, until TearDown
 * drops them.
 */
#include "tests/edition/windows/WindowsFixture.h"

#include <filesystem>
#include <utility>

#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/windows/MarwenUiDebugFlags.h"
#include "edition/kit/MarwenVideoActivity.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/edition/host/QuietHost.h"

namespace Velmoor::Marwen::Core::Testing {

Platform::Ref<Platform::Object> TemplateProvider::Get(
    const Quarn::Engine::AssetReference<>& reference) {
  // Uses find instead of operator[], so asking for an unregistered path gives null and leaves no
  // empty entry in the map.
  const auto found = Assets.find(reference.Path());
  return found == Assets.end() ? nullptr : found->second;
}

// The requested type is ignored: the caller gets whatever object is stored under the path, and a
// missing one gives null here just as in GetAssetOrNull.
Platform::Ref<Platform::Object> TemplateProvider::GetAsset(
    Quarn::Engine::AssetReference<>& reference, const Base::Reflection::Type*) {
  return Get(reference);
}

Platform::Ref<Platform::Object> TemplateProvider::GetAssetOrNull(
    Quarn::Engine::AssetReference<>& reference, const Base::Reflection::Type*) {
  return Get(reference);
}

Platform::Ref<Platform::Object> TemplateProvider::GetFromPath(std::string_view path,
                                                              const Base::Reflection::Type*) {
  // The map's default comparison cannot look up a string_view, hence the temporary string.
  const auto found = Assets.find(std::string(path));
  return found == Assets.end() ? nullptr : found->second;
}

void MarwenWindowsTest::SetUp() {
  ShellAppTest::SetUp();
  // The flag is static and outlives the fixture, so it is reset at both ends; a test that sets it
  // cannot affect the next one.
  MarwenUiDebugFlags::DisableHud = false;
  templates = std::make_shared<TemplateProvider>();
  Quarn::Service::ServiceContainer::PermanentServices()->Add<Quarn::Engine::IAssetProviderService>(
      templates);
  context = std::make_shared<MarwenContextProvider>(MarwenContextProvider::ConfigReference(),
                                                    std::make_shared<QuietHost>());
  Quarn::Service::ServiceContainer::Add(MarwenLayerId, context);
  const Platform::Ref<Platform::GameObject> cameraObject = CreateObject("MarwenCamera");
  cameraObject->Transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, -10.0f));
  camera = cameraObject->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  // The size is half the visible height: 5 gives 10 units over 1000 pixels, so a point at world x
  // = 1 lands at pixel x = 600.
  camera->SetOrthographicSize(5.0f);
  // 100 pixels a world unit, the origin at pixel (500, 500).
  camera->SetPixelRect(Platform::Rect(0, 0, 1000, 1000));
  context->SetCamera(camera);
  root = Platform::Object::CreateAsset<MarwenDescription>();
  context->SetMarwenDescription(root);
}

void MarwenWindowsTest::TearDown() {
  MarwenUiDebugFlags::DisableHud = false;
  progress_.reset();
  // Entries can be null, because Shipped leaves an empty one behind for a bundle it did not find.
  for (auto& [name, bundle] : bundles_)
    if (bundle) bundle->Unload(true);
  bundles_.clear();
  if (Quarn::Service::ServiceContainer::HasLayer(MarwenLayerId))
    Quarn::Service::ServiceContainer::Dispose(MarwenLayerId);
  context.reset();
  templates.reset();
  ShellAppTest::TearDown();
}

Platform::Ref<MarwenLevelDescription> MarwenWindowsTest::MakeLevel(const std::string& id,
                                                                   int activities, bool video,
                                                                   bool comingSoon) {
  auto level = Platform::Object::CreateAsset<MarwenLevelDescription>();
  level->Id = id;
  level->LabelText = id;
  level->IsComingSoon = comingSoon;
  for (int i = 0; i < activities; ++i) {
    Platform::Ref<MarwenActivityDescription> activity;
    // MakeLevel("a", 2, true) gives a video activity "a_0" and a plain one "a_1"; with zero
    // activities the video flag has no effect.
    if (video && i == 0)
      activity = Platform::Object::CreateAsset<MarwenVideoActivity>();
    else
      activity = Platform::Object::CreateAsset<MarwenActivityDescription>();
    activity->Id = id + "_" + std::to_string(i);
    level->Activities.push_back(activity);
  }
  return level;
}

Platform::Ref<MarwenSectionDescription> MarwenWindowsTest::MakeSection(
    const std::string& id, std::vector<Platform::Ref<MarwenLevelDescription>> levels,
    bool comingSoon) {
  auto section = Platform::Object::CreateAsset<MarwenSectionDescription>();
  section->Id = id;
  section->NameTid = "Marwen_Section_" + id;
  section->IsComingSoon = comingSoon;
  section->Levels = std::move(levels);
  return section;
}

Platform::Ref<MarwenSectionDescription> MarwenWindowsTest::MakeSectionOf(int levels) {
  std::vector<Platform::Ref<MarwenLevelDescription>> made;
  // For 2 this makes levels "l0" and "l1", holding activities "l0_0" and "l1_0".
  for (int i = 0; i < levels; ++i) made.push_back(MakeLevel("l" + std::to_string(i)));
  return MakeSection("section", std::move(made));
}

void MarwenWindowsTest::SetSections(std::vector<Platform::Ref<MarwenSectionDescription>> sections) {
  root->Sections = std::move(sections);
}

Platform::Ref<Platform::GameObject> MarwenWindowsTest::Shipped(const std::string& bundle,
                                                               const std::string& name) {
  const auto load = [this](const std::string& wanted) -> Platform::Ref<Platform::AssetBundle>& {
    // Creates an empty entry on first request. A failed search leaves it empty, so the next call
    // searches again. References into a std::map survive later insertions, so the returned one
    // stays valid.
    Platform::Ref<Platform::AssetBundle>& loaded = bundles_[wanted];
    if (!loaded) {
      // The underscore ends the bundle's name: "marwen" matches "marwen_<hash>.bundle" but not
      // "marwen-common_<hash>.bundle".
      for (const auto& entry :
           std::filesystem::recursive_directory_iterator(FUNVALE_PACKED_CONTENT_DIR))
        if (entry.path().extension() == ".bundle" &&
            entry.path().filename().string().starts_with(wanted + "_"))
          loaded = Platform::AssetBundle::LoadFromFile(entry.path());
    }
    return loaded;
  };
  // The edition keeps its common bundle loaded while it is open; the sections' windows draw
  // its characters and things.
  if (!load("marwen-common")) return {};
  const Platform::Ref<Platform::AssetBundle>& loaded = load(bundle);
  if (!loaded) return {};
  return loaded->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Marwen/" + name);
}

std::shared_ptr<MarwenLevelDataController> MarwenWindowsTest::Progress() {
  // Later calls return this same store, so what Complete writes is seen by whoever got it from
  // here.
  if (!progress_) {
    progress_ = std::make_shared<MarwenLevelDataController>();
    progress_->Initialize((TempFolder() / "marwen.json").string(), nullptr);
  }
  return progress_;
}

void MarwenWindowsTest::Complete(const std::string& levelId, int activitiesCompleted) {
  const auto record = (*Progress())[levelId];
  record->Complited = true;
  record->ActivitiesCompleted = activitiesCompleted;
}

}  // namespace Velmoor::Marwen::Core::Testing
