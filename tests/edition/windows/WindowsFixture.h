#pragma once
// The windows' fixture: the app shell's fixture with the edition's context in "MarwenLayer" (over
// a host that opens nothing), its camera (orthographic, 5 units half height), a template
// provider that answers references by path, descriptions made in code, and the shipped
// templates from the packed edition bundles.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "platform/engine/Object.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Platform {
class AssetBundle;
class Camera;
class GameObject;
}  // namespace Platform

namespace Velmoor::Marwen::Core {
class MarwenContextProvider;
class MarwenDescription;
class MarwenLevelDataController;
class MarwenLevelDescription;
class MarwenSectionDescription;
}  // namespace Velmoor::Marwen::Core

namespace Velmoor::Marwen::Core::Testing {

// Templates by path.
class TemplateProvider final : public Quarn::Service::ServiceBase,
                               public Quarn::Engine::IAssetProviderService {
 public:
  std::map<std::string, Platform::Ref<Platform::Object>> Assets;
  Platform::Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override;
  Platform::Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                           const Base::Reflection::Type*) override;
  Platform::Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                                 const Base::Reflection::Type*) override;
  Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                              const Base::Reflection::Type*) override;
};

class MarwenWindowsTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A level with `activities` activities, the first a video activity when `video`.
  Platform::Ref<MarwenLevelDescription> MakeLevel(const std::string& id, int activities = 1,
                                                  bool video = false, bool comingSoon = false);
  Platform::Ref<MarwenSectionDescription> MakeSection(
      const std::string& id, std::vector<Platform::Ref<MarwenLevelDescription>> levels = {},
      bool comingSoon = false);
  // n levels "l0" … of one activity each.
  Platform::Ref<MarwenSectionDescription> MakeSectionOf(int levels);
  // The root description of the context, with these sections.
  void SetSections(std::vector<Platform::Ref<MarwenSectionDescription>> sections);

  // A template of a shipped bundle ("Assets/AssetBundle/Marwen/" + name).
  Platform::Ref<Platform::GameObject> Shipped(const std::string& bundle, const std::string& name);
  // The progress store over the fixture's data folder.
  std::shared_ptr<MarwenLevelDataController> Progress();
  // Marks levels completed with that many successful activities.
  void Complete(const std::string& levelId, int activitiesCompleted);

  std::shared_ptr<MarwenContextProvider> context;
  std::shared_ptr<TemplateProvider> templates;
  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<MarwenDescription> root;

 private:
  std::map<std::string, Platform::Ref<Platform::AssetBundle>> bundles_;
  std::shared_ptr<MarwenLevelDataController> progress_;
};

}  // namespace Velmoor::Marwen::Core::Testing
