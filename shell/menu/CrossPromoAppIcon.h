#pragma once
// One icon of the maker's other apps on the train menu's window. Init downloads the app's icon
// into the data folder's "cross_promo_icon" and shows it; only a loaded icon blinks (its frame's
// "animation", once, skipped while the previous blink runs). An app without an icon address
// keeps a bare icon that never blinks. A tap raises OnButtonClicked with the app. The picture's
// texture goes with the icon.

#include <memory>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/backend/account/CrossPromoApp.h"

namespace Platform {
class Image;
class SkeletonGraphic;
class Texture2D;
}  // namespace Platform

namespace Velmoor::App::MainMenu {

class CrossPromoAppIcon : public Platform::MonoBehaviour {
 public:
  static constexpr const char* IconFolder = "cross_promo_icon";
  static constexpr const char* BlinkAnimation = "animation";

  // The routine that loads the picture runs on `host`.
  void Init(const Rarerar::Account::CrossPromoApp& app,
            const Platform::Ref<Platform::MonoBehaviour>& host);
  void SetIcon(const Platform::Ref<Platform::Texture2D>& texture);
  void Activate();
  void PlayAnimation();
  // Bound to the icon's button in its document.
  void OnButtonPressed() { OnButtonClicked.Raise(_data); }

  Base::Event<const Rarerar::Account::CrossPromoApp&> OnButtonClicked;
  const Rarerar::Account::CrossPromoApp& Data() const noexcept { return _data; }
  bool IconLoaded() const noexcept { return _iconLoaded; }

  // The document's fields.
  Platform::Ref<Platform::Image> _appIcon;
  Platform::Ref<Platform::SkeletonGraphic> _skeletonAnimation;

 protected:
  void OnDestroy() override;

 private:
  Rarerar::Account::CrossPromoApp _data;
  bool _iconLoaded = false;
};

}  // namespace Velmoor::App::MainMenu
