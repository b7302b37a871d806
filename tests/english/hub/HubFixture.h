#pragma once
// The hub's carousel on the headless engine: tiles built in code the way the window's tile
// template is (a canvas group, the icon with its pointer proxy, glow, line, preview with its
// canvas group, the indicator and panel objects) under one parent at the carousel's centre, and
// the panel's hierarchy with its pointer proxy, swipe buttons and canvas group. Headers are made
// in code; without the app's account and asset manager a tile's state comes from its header and
// its bundles count as on the device.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/content/GeneralDescription.h"
#include "english/hub/MainMenuItemController.h"
#include "english/hub/MainMenuItemHierarchy.h"
#include "english/hub/MainMenuItemSwipePanel.h"
#include "english/state/WordvaleDebugFlags.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Wordvale::Testing {

// A child object of `parent` (none: at the scene's root).
inline Platform::Ref<Platform::GameObject> HubChild(
    const std::string& name, const Platform::Ref<Platform::GameObject>& parent) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent->Transform(), false);
  return object;
}

// A tile as the window's tile template builds it.
inline Platform::Ref<MainMenuItemHierarchy> HubTile(
    const std::string& name, const Platform::Ref<Platform::GameObject>& parent) {
  auto root = HubChild(name, parent);
  auto h = root->AddComponent<MainMenuItemHierarchy>();
  h->ItemCanvasGroup = root->AddComponent<Platform::CanvasGroup>();
  auto icon = HubChild("Icon", root);
  h->Icon = icon->AddComponent<Platform::Image>();
  h->Button = icon->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
  h->IconGlow = HubChild("Glow", root)->AddComponent<Platform::Image>();
  h->Line = HubChild("Line", root)->AddComponent<Platform::Image>();
  auto preview = HubChild("Preview", root);
  h->PreviewTransform = preview->Transform();
  h->PreviewCanvasGroup = preview->AddComponent<Platform::CanvasGroup>();
  h->PreviewImage = HubChild("Picture", preview)->AddComponent<Platform::Image>();
  h->PreviewActivePanel = HubChild("Active", preview);
  h->IconCircleIndicator = HubChild("Circle", icon);
  h->IconLockIndicator = HubChild("Lock", icon);
  h->ComingSoonPanel = HubChild("ComingSoon", root);
  h->LockedPanel = HubChild("Locked", root);
  return h;
}

// The carousel panel's hierarchy.
inline Platform::Ref<MainMenuItemSwipePanelHierarchy> HubPanel(bool flipForRtl = false) {
  auto root = HubChild("SwipePanel", {});
  auto h = root->AddComponent<MainMenuItemSwipePanelHierarchy>();
  h->PointerEventProxy =
      root->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
  h->SwipePanelCanvasGroup = root->AddComponent<Platform::CanvasGroup>();
  h->SwipeLeftButton = HubChild("Left", root)->AddComponent<Platform::Button>();
  h->SwipeRightButton = HubChild("Right", root)->AddComponent<Platform::Button>();
  h->FlipDirectionForRtlLanguages = flipForRtl;
  return h;
}

// A header made in code.
inline Platform::Ref<MiniGameHeaderDescription> HubHeader(MiniGameType type,
                                                          bool comingSoon = false) {
  auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
  header->SetName(ToString(type));
  header->MiniGameName = ToString(type);
  header->miniGameType = type;
  header->ComingSoon = comingSoon;
  return header;
}

class HubCarouselTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr float TileStep = 380.0f;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    WordvaleDebugFlags::OverrideAccessToComingSoon = Quarn::DebugFlags::OverrideBoolOption::Default;
    parent = CreateObject("Items");
  }
  void TearDown() override {
    if (panel) panel->Dispose();
    panel.reset();
    tiles.clear();
    EngineTest::TearDown();
  }

  Platform::Ref<MiniGameHeaderDescription> Header(MiniGameType type, bool comingSoon = false) {
    return HubHeader(type, comingSoon);
  }
  Platform::Ref<MainMenuItemHierarchy> TileHierarchy(const std::string& name) {
    return HubTile(name, parent);
  }

  // n tiles shown as the hub shows them: tile i at offset (n + i) x 380.
  void MakeTiles(int n, const std::vector<int>& comingSoon = {}) {
    for (int i = 0; i < n; ++i) {
      const bool soon = std::find(comingSoon.begin(), comingSoon.end(), i) != comingSoon.end();
      auto tile =
          std::make_shared<MainMenuItemController>(TileHierarchy("Tile" + std::to_string(i)),
                                                   Header(static_cast<MiniGameType>(i + 1), soon));
      tile->Show(static_cast<float>(n + i) * TileStep, static_cast<float>(n) * TileStep, 1700.0f);
      tiles.push_back(tile);
    }
  }

  void MakePanel(bool flipForRtl = false) {
    panel = MainMenuItemSwipePanel::Create(HubPanel(flipForRtl), tiles);
  }

  float X(int i) const { return tiles[static_cast<std::size_t>(i)]->LocalX(); }

  Platform::Ref<Platform::GameObject> parent;
  std::vector<std::shared_ptr<MainMenuItemController>> tiles;
  std::shared_ptr<MainMenuItemSwipePanel> panel;
};

}  // namespace Velmoor::App::Wordvale::Testing
