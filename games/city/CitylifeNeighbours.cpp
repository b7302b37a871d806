/*
 * Links the city game to the app's root UI and asset manager through a service that may be absent.
 * City code calls the free functions, which look the service up on each call and fall back when it
 * is not there. The service methods fetch their own target each time too, so nothing is cached and
 * a missing UI or manager turns the call into a no-op or an empty result.
 */
#include "games/city/CitylifeNeighbours.h"

#include "framework/core/services/ServiceContainer.h"
#include "games/city/CitylifeGameContent.h"
#include "platform/render/Camera.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Citylife {

std::shared_ptr<ICitylifeNeighbours> FindCitylifeNeighbours() {
  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  return layer ? layer->TryGetService<ICitylifeNeighbours>() : nullptr;
}

Platform::Ref<Platform::GameObject> CreateCitylifeForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  if (!formTemplate) return {};
  // Falls through to the plain clone in two cases: there is no service, or the service gave back
  // no form.
  if (const auto neighbours = FindCitylifeNeighbours())
    if (Platform::Ref<Platform::GameObject> form = neighbours->CreateForm(formTemplate))
      return form;
  return Platform::Object::Instantiate(formTemplate);
}

Platform::Ref<Platform::GameObject> CitylifeNeighbours::CreateForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  const auto ui = AppContext::UI();
  if (!ui || !formTemplate) return {};
  Platform::Ref<Platform::GameObject> form;
  // The callback writes into a local by reference and the result is read straight after, so this
  // relies on BeginCreateForm running the callback before it returns.
  ui->BeginCreateForm<Platform::Transform>(
      [&form](const Platform::Ref<Platform::Transform>& made) {
        if (made) form = made->GameObject();
      },
      FormShowParams{}, formTemplate);
  return form;
}

void CitylifeNeighbours::DisableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
}

void CitylifeNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = AppContext::UI()) ui->EnableBackgroundSound(volume);
}

Platform::Ref<Platform::Camera> CitylifeNeighbours::UICamera() {
  const auto ui = AppContext::UI();
  return ui ? ui->UICamera() : Platform::Ref<Platform::Camera>();
}

void CitylifeNeighbours::UnloadGameContentBundles(CitylifeGameContent& content) {
  using Brisola::Funvale::AssetBundles::AssetsManager;
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

}  // namespace Velmoor::App::Citylife
