#pragma once
// The app's side of the river boat module: the asset manager, the root UI controller and the app
// configuration. Each step does nothing (or gives none) when its service is missing. The one file
// of the module that reaches the shell's singletons; made at start-up into the Permanent layer
// (its StartAttribute) under IBambooNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/river_boat/IBambooNeighbours.h"

namespace Velmoor::App::Bamboo {

class BambooNeighbours final : public Quarn::Service::ServiceBase, public IBambooNeighbours {
 public:
  BambooNeighbours() = default;

  Platform::Ref<BambooDifficulty> LoadDifficulty(const std::shared_ptr<Entry>& bundle,
                                                 const std::string& name) override;
  void UnloadGameContentBundles(BambooGameContent& content) override;
  std::optional<BambooLevelOverride> LevelOverride() override;
  void CreateView(const std::shared_ptr<Entry>& bundle, const std::string& path,
                  std::function<void(const Platform::Ref<BambooViewInformer>&)> onCreated) override;
  void FadeOutAll() override;
  void FadeInAndOut(Base::Action<> whileCovered) override;
  void DisableBackgroundSound() override;
  void SetAudioListenerTarget(const Platform::Ref<Platform::Transform>& target) override;
  Platform::Ref<Platform::Camera> UICamera() override;
};

}  // namespace Velmoor::App::Bamboo
