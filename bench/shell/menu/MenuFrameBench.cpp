// A headless frame of the train menu: 16 wagons with their caption clouds bobbing, two stickers
// polling a download, the menu's window over them and 500 more tweens running.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/ContentDownloadProgressSticker.h"
#include "shell/menu/ContentSelectionItem.h"

namespace {

using namespace Velmoor::App::MainMenu;
using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;
using Brisola::Funvale::AssetBundles::BundleQueryState;

struct MenuWorld {
  MenuWorld() {
    App::RegisterModules();
    // Room for the 500 endless tweens and the menu's own is reserved up front, so that the tween
    // storage needn't grow during the measured frames.
    Platform::Tweens::SetTweensCapacity(1000, 100);
    // The stickers' queries are recomputed by the asset manager.
    Quarn::Service::ServiceContainer::PermanentServices()->Add(
        std::make_shared<Brisola::Funvale::AssetBundles::AssetsManager>());
    // Both stickers below watch this one entry. Nothing here moves its progress on from 0.4, so
    // the download stays unfinished.
    entry->DownloadingProgress = 0.4f;
    // Builds 16 wagons at x = 0, 6, up to 90, each with a cloud of three sprites: 80 objects in
    // all, 48 of them with a renderer.
    for (int i = 0; i < 16; ++i) {
      auto wagon = Platform::GameObject::Create("Wagon");
      wagon->Transform()->SetPosition({static_cast<float>(i) * 6.0f, 0, 0});
      auto item = wagon->AddComponent<ContentSelectionItem>();
      auto cloud = Platform::GameObject::Create("Cloud");
      cloud->Transform()->SetParent(wagon->Transform(), false);
      for (int part = 0; part < 3; ++part) {
        auto piece = Platform::GameObject::Create("Part");
        piece->Transform()->SetParent(cloud->Transform(), false);
        // The offsets 0, 1 and 2 are local to the cloud, so the parts follow it when it moves.
        piece->Transform()->SetLocalPosition({static_cast<float>(part), 0, 0});
        piece->AddComponent<Platform::SpriteRenderer>();
      }
      // The cloud is assigned by hand, ahead of the two calls on the item that follow.
      item->_cloudHint = cloud;
      item->InitWagon({});
      item->ShowCloudHint(false);
      wagons.push_back(item);
    }
    for (int i = 0; i < 2; ++i) {
      auto sticker =
          Platform::GameObject::Create("Sticker")->AddComponent<ContentDownloadProgressSticker>();
      sticker->ShowDownloadPanel(BundleQueryState::Create({entry}), true, 0.3f);
    }
    auto window = Platform::GameObject::Create("ContentSelectionView", true);
    for (int i = 0; i < 40; ++i) {
      auto child = Platform::GameObject::Create("Item", true);
      child->Transform()->SetParent(window->Transform(), false);
    }
    for (int i = 0; i < 500; ++i) {
      auto value = std::make_shared<float>(0.0f);
      values.push_back(value);
      // Endless loops keep the load constant, as none of these tweens finishes during a run. Each
      // goes from 0 to 1 in two seconds and then back, so a full cycle takes 240 frames. The
      // setter holds its own share of the value, which therefore lives as long as the tween.
      Platform::Tweens::To([value](float v) { *value = v; }, 0.0f, 1.0f, 2.0f)
          .SetLoops(-1, Platform::LoopType::Yoyo);
    }
  }
  // Each run of the benchmark builds a world of its own: the services go with it.
  ~MenuWorld() {
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  }
  // Declared first, so it exists before the other members and the constructor's body, and is
  // destroyed last, after the references in wagons.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-menu-bench",
       .extensions = App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<AssetBundleStorageDataEntry> entry =
      std::make_shared<AssetBundleStorageDataEntry>();
  std::vector<Platform::Ref<ContentSelectionItem>> wagons;
  std::vector<std::shared_ptr<float>> values;
};

void BM_MenuFrame(benchmark::State& state) {
  MenuWorld world;
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  // Counts the 500 background tweens together with those the menu itself keeps running.
  state.counters["tweens"] = Platform::Tweens::TotalActiveTweens();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
