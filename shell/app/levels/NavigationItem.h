#pragma once
// One entry of a level strip as its view binds it: whether it is the centred one, what the game
// says of its level (available, completed, locked), its picture, whether the level's bundles
// are on the device and the download's progress. Data holds the level.

#include <cstdint>

#include "framework/binding/Property.h"
#include "framework/binding/sources/TextBindit.h"
#include "platform/assets/Sprite.h"
#include "shell/app/levels/ITrackingItemInformer.h"

namespace Velmoor::App {

enum class ItemState : std::int32_t { Available = 0, Completed = 1, Locked = 2 };
enum class LoadedState : std::int32_t { Loaded = 0, Loading = 1, NotLoaded = 2 };

class NavigationItem : public UIBinding::Sources::SelectableBindit, public ITrackingItemInformer {
 public:
  template <class V>
  using Property = std::shared_ptr<UIBinding::Base::Property<V>>;

  NavigationItem() = default;

  const Property<bool> IsCentered = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Property<ItemState> State =
      std::make_shared<UIBinding::Base::Property<ItemState>>(ItemState::Available);
  const Property<Platform::Ref<Platform::Sprite>> Image =
      std::make_shared<UIBinding::Base::Property<Platform::Ref<Platform::Sprite>>>();
  const Property<LoadedState> IsLoading =
      std::make_shared<UIBinding::Base::Property<LoadedState>>(LoadedState::Loaded);
  const Property<float> LoadingProgress = std::make_shared<UIBinding::Base::Property<float>>(0.0f);

  void SetDownLoadFill(float progress) override { LoadingProgress->SetValue(progress); }
  void SetDownloading(bool isDownloading) override {
    IsLoading->SetValue(isDownloading ? LoadedState::Loading : LoadedState::Loaded);
  }
};

}  // namespace Velmoor::App
