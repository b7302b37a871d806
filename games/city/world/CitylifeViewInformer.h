#pragma once
// The city screen: an exit button (leave the game), a back button (leave a placement for the
// city) and a panel that slides up from the bottom with a row of buttons, showing one of three
// choices: the blueprints of a placement, the construction mini-games (only the first unfinished
// one active), or the looks of the block the crane is placing. Each choice arms the pointing hand
// over a button after 4 s without a choice.
//
// The panel: Hidden -> Showing -> Showed -> Hiding -> Hidden, each slide 0.5 s. A show request
// while the panel is anything but Hidden slides it out first and changes the buttons out of
// sight; buttons stop reacting as soon as the panel starts to slide out. Hiding a hidden panel
// runs no callback.
//
// Life: the root UI clones it from the city bundle; the screen's controller initialises it.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "platform/tween/Tween.h"
// The window base reaches its controller, which must be complete here.
#include "games/city/world/CitylifeViewController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Citylife {

class BuildingBlockBehaviour;
class BuildingBlockHostBase;
class BuildingPlacement;
class CitylifePanelItem;
class CraneCitylifeMinigameController;
struct MiniGameConfig;

namespace detail {
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);
}

enum class BarState : std::int32_t { Hidden = 0, Hiding = 1, Showed = 2, Showing = 3 };

class CitylifeViewInformer final : public WindowInformer<CitylifeViewController> {
 public:
  static constexpr float SlideDuration = 0.5f;
  static constexpr float HintDelay = 4.0f;

  CitylifeViewInformer() = default;

  // Bound to the buttons in the view template.
  void OnExitButtonClicked();
  void OnExitToCityButtonClicked();

  void SetMinigameMode();
  void SetCityMode();
  void SetBlueprintsMode(const Platform::Ref<BuildingPlacement>& placement);
  void DisableAllButtons();
  void ShowBlueprints(const Platform::Ref<BuildingPlacement>& placement);
  void ShowMinigames(const Platform::Ref<BuildingPlacement>& placement,
                     const std::vector<const MiniGameConfig*>& entries);
  void ShowBlockVariants(const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
                         const Platform::Ref<BuildingBlockHostBase>& host,
                         const Platform::Ref<BuildingBlockBehaviour>& block);
  void Show(Base::Action<> beforeShowing, Base::Action<> onShowed = {});
  // Slides the panel out; onEnd is queued and runs once it is out (never when already Hidden).
  Platform::Tween Hide(Base::Action<> onEnd = {});
  void HideConstructionPanel();
  // Hides the hint hand and cancels its delay.
  void HideHint();

  BarState State() const noexcept { return _barState; }
  float ConstructionPanelInitialY() const noexcept { return _constructionPanelInitialY; }
  bool IsShowingBlockVariants() const noexcept { return _showingBlockVariants; }
  const Platform::Ref<BuildingPlacement>& Placement() const noexcept { return _placement; }
  const Platform::Ref<Platform::GameObject>& TutorHand() const noexcept { return _tutorHand; }
  const Platform::Tween& HelpTween() const noexcept { return _helpTween; }
  // The buttons made for the current choice, in order (those being destroyed left out).
  std::vector<Platform::Ref<CitylifePanelItem>> Items() const;

  // Configuration.
  Platform::Ref<Platform::GameObject> _exitButton;
  Platform::Ref<Platform::GameObject> _backButton;
  Platform::Ref<Platform::RectTransform> _constructionPanel;
  Platform::Ref<Platform::Transform> _itemsContainer;
  Platform::Ref<CitylifePanelItem> _itemTemplate;
  Platform::Ref<CitylifePanelItem> _blockStyleItemTemplate;
  Platform::Ref<Platform::GameObject> _tutorHandTemplate;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<CitylifePanelItem> AddItem(const Platform::Ref<CitylifePanelItem>& itemTemplate);
  void ClearItems();
  void ArmHint(const Platform::Ref<CitylifePanelItem>& item);
  void ArmHintOnRandom(const std::vector<Platform::Ref<CitylifePanelItem>>& items);
  void MakeBlueprintButtons();
  void MakeMinigameButtons(const std::vector<const MiniGameConfig*>& entries);
  void MakeStyleButtons(const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
                        const Platform::Ref<BuildingBlockHostBase>& host,
                        const Platform::Ref<BuildingBlockBehaviour>& block);
  void SlideIn(Base::Action<> onEnd);
  void OnHidden();

  float _constructionPanelInitialY = 0.0f;
  Platform::Ref<BuildingPlacement> _placement;
  BarState _barState = BarState::Hidden;
  Platform::Tween _tween;
  std::vector<Base::Action<>> _onHidden;
  bool _showingBlockVariants = false;
  Platform::Tween _helpTween;
  Platform::Ref<Platform::GameObject> _tutorHand;
  std::vector<Platform::Ref<CitylifePanelItem>> _items;
};

}  // namespace Velmoor::App::Citylife
