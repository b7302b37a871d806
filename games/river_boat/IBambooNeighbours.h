#pragma once
// What the river boat module asks of the rest of the app beyond its game-content base: the asset
// manager (the difficulty asset of the content bundle, unloading the game's bundles), the root
// UI (the screen from the bundle, the fades, the background sound, the audio listener, the UI
// camera) and the app configuration's load-time level override. The state finds it in the
// service container's Permanent layer, where the start-up puts the app's, BambooNeighbours.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App::Bamboo {

class BambooDifficulty;
class BambooGameContent;
class BambooViewInformer;

// The test override of the saved levels (the app configuration's load-time parameters).
struct BambooLevelOverride {
  std::int32_t CurrentLevelId = 0;
  std::int32_t MaxLevelId = 0;
};

class IBambooNeighbours : public virtual Quarn::Service::IService {
 public:
  using Entry = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;

  ~IBambooNeighbours() override = default;

  // The asset `name` of the bundle as a difficulty; none when it is not one.
  virtual Platform::Ref<BambooDifficulty> LoadDifficulty(const std::shared_ptr<Entry>& bundle,
                                                         const std::string& name) = 0;
  virtual void UnloadGameContentBundles(BambooGameContent& content) = 0;
  // The override when the app configuration enables it.
  virtual std::optional<BambooLevelOverride> LevelOverride() = 0;

  // The view at `path` of the bundle in the root UI; `onCreated` gets it (none when the bundle
  // lacks it or the template holds no view).
  virtual void CreateView(const std::shared_ptr<Entry>& bundle, const std::string& path,
                          std::function<void(const Platform::Ref<BambooViewInformer>&)>
                              onCreated) = 0;
  virtual void FadeOutAll() = 0;
  // Covers the screen, runs `whileCovered`, uncovers it (at once without the root UI).
  virtual void FadeInAndOut(Base::Action<> whileCovered) = 0;
  virtual void DisableBackgroundSound() = 0;
  virtual void SetAudioListenerTarget(const Platform::Ref<Platform::Transform>& target) = 0;
  // The root UI's camera; none without it.
  virtual Platform::Ref<Platform::Camera> UICamera() = 0;
};

}  // namespace Velmoor::App::Bamboo
