/*
 * Makes one window from a template reference and switches its game object on and off. Initialize
 * resolves the reference and passes the template to the UI controller, whose callback wraps the
 * created informer in a controller that the presenter keeps. Until that callback has run, and
 * again after the window is closed, Show and Hide have no effect; an early Show is not remembered.
 */
#include "edition/core/MarwenWaitWindowPresenter.h"

#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Marwen::Core {

void MarwenWaitWindowController::Show() {
  if (informer_) informer_->GameObject()->SetActive(true);
}

void MarwenWaitWindowController::Hide() {
  if (informer_) informer_->GameObject()->SetActive(false);
}

void MarwenWaitWindowPresenter::Initialize(const Quarn::Engine::AssetReference<>& windowReference) {
  // Shown before any bundle is there: the template is one of the app's resources, unless the
  // reference names a bundle.
  Platform::Ref<Platform::Object> found;
  // A null reference leaves found empty and ends in the logged error below.
  if (windowReference.IsNotNull())
    found = windowReference.BundleName().empty()
                ? Platform::Resources::Load<Platform::GameObject>(
                      windowReference.GetResourceRelativePath())
                : Quarn::Engine::AssetProvider::Get(windowReference);
  Platform::Ref<Platform::GameObject> windowTemplate = found.As<Platform::GameObject>();
  // The reference may lead to a component instead of an object; the form is created from an
  // object, so the component's owner is taken.
  if (!windowTemplate)
    if (const Platform::Ref<Platform::Component> component = found.As<Platform::Component>())
      windowTemplate = component->GameObject();
  const auto ui = Quarn::Service::IService::GetOrNull<Velmoor::App::IUIController>();
  if (!windowTemplate || !ui) {
    Quarn::LogUtil::LogError("[MarwenWaitWindowPresenter] No wait window at \"" +
                             windowReference.Path() + "\"");
    return;
  }
  ui->BeginCreateForm<MarwenWaitWindowInformer>(
      [this](const Platform::Ref<MarwenWaitWindowInformer>& informer) {
        if (!informer) {
          Quarn::LogUtil::LogError("[MarwenWaitWindowPresenter] The wait window has no informer");
          return;
        }
        _waitWindowController = std::make_shared<MarwenWaitWindowController>(informer);
        _waitWindowController->Initialize();
        // The disposal action holds the controller weakly, so it does not prolong its life and
        // closes the window only if the controller still exists.
        const std::weak_ptr<MarwenWaitWindowController> controller = _waitWindowController;
        AddDisposable([controller] {
          if (const auto held = controller.lock()) held->Close();
        });
      },
      Velmoor::App::FormShowParams{Velmoor::App::FormShowMode::Foreground}, windowTemplate);
}

void MarwenWaitWindowPresenter::Show() {
  // The window can be closed while the presenter still holds its controller, so holding the
  // pointer is not enough.
  if (_waitWindowController && !_waitWindowController->IsClosed()) _waitWindowController->Show();
}

void MarwenWaitWindowPresenter::Hide() {
  if (_waitWindowController && !_waitWindowController->IsClosed()) _waitWindowController->Hide();
}

bool MarwenWaitWindowPresenter::IsShown() const {
  // The order matters: each test guards the next, down to the informer whose object is asked for
  // its active flag.
  return _waitWindowController && !_waitWindowController->IsClosed() &&
         _waitWindowController->Informer() &&
         _waitWindowController->Informer()->GameObject()->ActiveSelf();
}

}  // namespace Velmoor::Marwen::Core
