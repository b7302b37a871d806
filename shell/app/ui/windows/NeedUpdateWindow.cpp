/*
 * Fills in the store name and picks the badge when the window is initialised, and passes the
 * button click on to the controller, which raises the event.
 */
#include "shell/app/ui/windows/NeedUpdateWindow.h"

#include "framework/storage/localization/LocalizedRichText.h"
#include "shell/backend/account/StoreBuild.h"

namespace Velmoor::App {

std::string NeedUpdateWindowController::StoreName() {
  return Rarerar::Account::StoreBuild::IsAmazonStore() ? "Amazon" : "GooglePlay";
}

void NeedUpdateWindowInformer::Initialize(std::shared_ptr<NeedUpdateWindowController> controller) {
  WindowInformer::Initialize(std::move(controller));
  const std::string store = NeedUpdateWindowController::StoreName();
  if (_messageLocalizedText) _messageLocalizedText->SetParameter("store", store);
  const auto show = [](const Platform::Ref<Platform::GameObject>& plate, bool visible) {
    if (plate) plate->SetActive(visible);
  };
  // For "Amazon" the Amazon plate is switched on and the other two off, whatever the template had.
  // A name outside these three would leave the plates as the template set them.
  if (store == "Apple" || store == "Amazon" || store == "GooglePlay") {
    show(_appStoreShopPlate, store == "Apple");
    show(_amazonShopPlate, store == "Amazon");
    show(_googlePlayShopPlate, store == "GooglePlay");
  }
}

void NeedUpdateWindowInformer::OnGoToShopClicked() {
  if (auto controller = Controller()) controller->CommandGoToShop();
}

}  // namespace Velmoor::App
