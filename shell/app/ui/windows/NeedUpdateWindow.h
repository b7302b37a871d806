#pragma once
// The blocking "update needed" window, shown when the running build is too old to go on. Its
// message names the store the build is distributed through ("store" parameter) and exactly one
// store badge is shown for "Apple", "Amazon" or "GooglePlay". The go-to-shop button raises
// GoToShopClicked; the window never closes itself.

#include <memory>
#include <string>

#include "base/Event.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

class NeedUpdateWindowController;

class NeedUpdateWindowInformer final : public WindowInformer<NeedUpdateWindowController> {
 public:
  static constexpr const char* Path = "UI/Views/NeedUpdateView";

  NeedUpdateWindowInformer() = default;

  void Initialize(std::shared_ptr<NeedUpdateWindowController> controller) override;
  void OnGoToShopClicked();

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::GameObject> _appStoreShopPlate;
  Platform::Ref<Platform::GameObject> _googlePlayShopPlate;
  Platform::Ref<Platform::GameObject> _amazonShopPlate;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _messageLocalizedText;
};

class NeedUpdateWindowController final
    : public WindowController<NeedUpdateWindowInformer, NeedUpdateWindowController> {
 public:
  explicit NeedUpdateWindowController(Platform::Ref<NeedUpdateWindowInformer> informer)
      : WindowController(std::move(informer)) {}

  Base::Event<NeedUpdateWindowController&>& GoToShopClicked() { return goToShopClicked_; }
  void CommandGoToShop() { goToShopClicked_.Raise(*this); }

  // The name of the store the build is distributed through.
  static std::string StoreName();

 private:
  Base::Event<NeedUpdateWindowController&> goToShopClicked_;
};

}  // namespace Velmoor::App
