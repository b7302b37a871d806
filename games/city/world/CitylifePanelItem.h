#pragma once
// One button of the city screen's panel: a mini-game entry (its icon), a blueprint (its icon
// through the asset provider) or a look of the block the crane is placing (a sprite made from the
// style's whole texture). A disabled button is drawn with the greyscale material and a tap on it
// does nothing; an enabled one raises Clicked, then passes its choice on.
// Main thread only.

#include <memory>

#include "base/Event.h"
// The window base reaches its controller, which must be complete here.
#include "games/city/world/CitylifeViewController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Button;
class Image;
class Material;
}  // namespace Platform

namespace Velmoor::App::Citylife {

class CitylifeSelectableLevel;
class CraneCitylifeMinigameController;
struct BlockStyle;
struct MiniGameConfig;

namespace detail {
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);
}

class CitylifePanelItem final : public WindowInformer<CitylifeViewController> {
 public:
  enum class ContentKind { None, MiniGame, Blueprint, BlockStyle };

  CitylifePanelItem() = default;

  Base::Event<CitylifePanelItem&> Clicked;

  void Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                  const MiniGameConfig& entry, bool enabled);
  void Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                  const Platform::Ref<CitylifeSelectableLevel>& blueprint, bool enabled);
  // `style` stays owned by the crane's block host, which outlives the panel's buttons.
  void Initialize(const std::shared_ptr<CitylifeViewController>& viewController,
                  const std::shared_ptr<CraneCitylifeMinigameController>& craneGame,
                  const BlockStyle* style, bool enabled);
  using WindowInformer::Initialize;

  void SetEnabled(bool enabled);
  bool IsEnabled() const noexcept { return _isEnabled; }
  // Off once the panel starts to slide out: taps do nothing from then on.
  void SetReacting(bool reacting);
  bool IsReacting() const noexcept { return _isReacting; }
  // Bound to the button in the template.
  void OnClicked();

  ContentKind Kind() const noexcept { return _kind; }
  const MiniGameConfig* MiniGame() const noexcept { return _miniGame; }
  const Platform::Ref<CitylifeSelectableLevel>& Blueprint() const noexcept { return _blueprint; }
  const BlockStyle* Style() const noexcept { return _style; }
  const Platform::Ref<Platform::Image>& Image() const noexcept { return _image; }

  // Configuration.
  Platform::Ref<Platform::Image> _image;
  Platform::Ref<Platform::Material> _grayScaleMaterial;

 private:
  friend void detail::RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);

  std::weak_ptr<CitylifeViewController> _viewController;
  ContentKind _kind = ContentKind::None;
  const MiniGameConfig* _miniGame = nullptr;
  Platform::Ref<CitylifeSelectableLevel> _blueprint;
  const BlockStyle* _style = nullptr;
  std::weak_ptr<CraneCitylifeMinigameController> _craneMinigameController;
  bool _isEnabled = false;
  bool _isReacting = true;
};

}  // namespace Velmoor::App::Citylife
