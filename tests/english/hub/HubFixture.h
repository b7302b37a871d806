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
    auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->MiniGameName = ToString(type);
    header->miniGameType = type;
    header->ComingSoon = comingSoon;
    return header;
  }

  Platform::Ref<Platform::GameObject> Child(const std::string& name,
                                            const Platform::Ref<Platform::GameObject>& under) {
    return CreateObject(name, under->Transform());
  }

  Platform::Ref<MainMenuItemHierarchy> TileHierarchy(const std::string& name) {
    auto root = Child(name, parent);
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

  // n tiles shown as the hub shows them: tile i at offset (n + i) x 380.
  void MakeTiles(int n, const std::vector<int>& comingSoon = {}) {
    for (int i = 0; i < n; ++i) {
      const bool soon = std::find(comingSoon.begin(), comingSoon.end(), i) != comingSoon.end();
      auto tile = std::make_shared<MainMenuItemController>(
          TileHierarchy("Tile" + std::to_string(i)),
          Header(static_cast<MiniGameType>(i + 1), soon));
      tile->Show(static_cast<float>(n + i) * TileStep, static_cast<float>(n) * TileStep, 1700.0f);
      tiles.push_back(tile);
    }
  }

  Platform::Ref<MainMenuItemSwipePanelHierarchy> PanelHierarchy(bool flipForRtl = false) {
    auto root = CreateObject("SwipePanel");
    auto h = root->AddComponent<MainMenuItemSwipePanelHierarchy>();
    h->PointerEventProxy =
        root->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    h->SwipePanelCanvasGroup = root->AddComponent<Platform::CanvasGroup>();
    h->SwipeLeftButton = Child("Left", root)->AddComponent<Platform::Button>();
    h->SwipeRightButton = Child("Right", root)->AddComponent<Platform::Button>();
    h->FlipDirectionForRtlLanguages = flipForRtl;
    return h;
  }

  void MakePanel(bool flipForRtl = false) {
    panel = MainMenuItemSwipePanel::Create(PanelHierarchy(flipForRtl), tiles);
  }

  float X(int i) const { return tiles[static_cast<std::size_t>(i)]->LocalX(); }

  Platform::Ref<Platform::GameObject> parent;
  std::vector<std::shared_ptr<MainMenuItemController>> tiles;
  std::shared_ptr<MainMenuItemSwipePanel> panel;
};

}  // namespace Velmoor::App::Wordvale::Testing
