// A headless frame of the English hub once it is interactive: nine carousel tiles gliding from
// one focus to the next (each move sets every tile's alpha, preview and draw order), the avatar
// idling beside them (its animator and sprite parts) and an award view on screen (the gift box's
// animator and five item sprites). The avatar and the award view are built the way their
// templates are, so the frame's cost is the engine's and the carousel's, not the content's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/content/GeneralDescription.h"
#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuItemSwipePanel.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

// Named, so that its helpers do not meet other English benchmarks' in a unity batch.
namespace HubFrameBench {

using namespace Velmoor::App::Wordvale;
using Platform::GameObject;
using Platform::Ref;

constexpr int kTiles = 9;

std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / "funvale-hub-bench";
}

Ref<GameObject> Child(const std::string& name, const Ref<GameObject>& parent) {
  auto object = GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent->Transform(), false);
  return object;
}

// A looping idle: the model bobs.
Ref<Platform::AnimatorController> Idle(const std::string& name) {
  const nlohmann::json document = {
      {"name", name},
      {"parameters", {{{"name", "Action"}, {"type", "Trigger"}}}},
      {"clips",
       {{{"name", "Idle"},
         {"length", 1.0},
         {"wrapMode", "Loop"},
         {"events", nlohmann::json::array()},
         {"curves",
          {{{"path", ""},
            {"type", "Transform"},
            {"property", "m_LocalPosition.y"},
            {"keys", {{0, 0}, {0.5, 0.1}, {1, 0}}}}}}}}},
      {"layers",
       {{{"name", "Base Layer"},
         {"defaultState", "Idle"},
         {"states",
          {{{"name", "Idle"}, {"motion", "Idle"}, {"transitions", nlohmann::json::array()}}}}}}}};
  return Platform::AnimatorController::FromJson(document, name);
}

Ref<GameObject> Animated(const std::string& name, int sprites) {
  auto root = Child(name, {});
  auto model = Child("Model", root);
  model->AddComponent<Platform::Animator>()->SetRuntimeAnimatorController(Idle(name));
  for (int i = 0; i < sprites; ++i) {
    auto part = Child("Part" + std::to_string(i), model);
    part->AddComponent<Platform::SpriteRenderer>()->SetSortingOrder(i);
  }
  return root;
}

Ref<MainMenuItemHierarchy> Tile(const Ref<GameObject>& parent, int i) {
  auto root = Child("Tile" + std::to_string(i), parent);
  auto h = root->AddComponent<MainMenuItemHierarchy>();
  h->ItemCanvasGroup = root->AddComponent<Platform::CanvasGroup>();
  auto icon = Child("Icon", root);
  h->Icon = icon->AddComponent<Platform::Image>();
  h->Button = icon->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
  h->IconGlow = Child("Glow", root)->AddComponent<Platform::Image>();
  h->Line = Child("Line", root)->AddComponent<Platform::Image>();
  auto preview = Child("Preview", root);
  h->PreviewTransform = preview->Transform();
  h->PreviewCanvasGroup = preview->AddComponent<Platform::CanvasGroup>();
  h->PreviewImage = Child("Picture", preview)->AddComponent<Platform::Image>();
  h->PreviewActivePanel = Child("Active", preview);
  h->IconCircleIndicator = Child("Circle", icon);
  h->IconLockIndicator = Child("Lock", icon);
  h->ComingSoonPanel = Child("ComingSoon", root);
  h->LockedPanel = Child("Locked", root);
  return h;
}

struct HubWorld {
  HubWorld() {
    static const bool registered = [] {
      RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    Quarn::LogUtil::LoggingDisabled = true;
    std::filesystem::remove_all(Folder());
    auto items = Child("Items", {});
    for (int i = 0; i < kTiles; ++i) {
      auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
      header->miniGameType = static_cast<MiniGameType>(i % 9 + 1);
      auto tile = std::make_shared<MainMenuItemController>(Tile(items, i), header);
      tile->Show(static_cast<float>(kTiles + i) * 380.0f, kTiles * 380.0f, 1700.0f);
      tiles.push_back(tile);
    }
    auto root = Child("SwipePanel", {});
    auto hierarchy = root->AddComponent<MainMenuItemSwipePanelHierarchy>();
    hierarchy->PointerEventProxy =
        root->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    hierarchy->SwipePanelCanvasGroup = root->AddComponent<Platform::CanvasGroup>();
    hierarchy->SwipeLeftButton = Child("Left", root)->AddComponent<Platform::Button>();
    hierarchy->SwipeRightButton = Child("Right", root)->AddComponent<Platform::Button>();
    panel = MainMenuItemSwipePanel::Create(hierarchy, tiles);
    panel->ShowItems(0, 0.0f);
    avatar = Animated("Avatar", 8);
    award = Animated("AwardView", 6);
  }
  ~HubWorld() {
    panel->Dispose();
    Quarn::LogUtil::LoggingDisabled = false;
  }

  Platform::Engine engine{{.persistentDataPath = Folder(),
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::vector<std::shared_ptr<MainMenuItemController>> tiles;
  std::shared_ptr<MainMenuItemSwipePanel> panel;
  Ref<GameObject> avatar, award;
};

void BM_HubFrameNineTilesGliding(benchmark::State& state) {
  HubWorld world;
  int frame = 0;
  for (auto _ : state) {
    // A new glide every half second: the tiles are always on the move.
    if (frame++ % 30 == 0) world.panel->HandleSwipeButton(1);
    world.engine.Tick(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * kTiles);
}
BENCHMARK(BM_HubFrameNineTilesGliding)->Unit(benchmark::kMicrosecond);

}  // namespace HubFrameBench
