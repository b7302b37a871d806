#pragma once
// Creates the English game's windows from their templates through the app's root UI.

#include <memory>
#include <optional>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App::Wordvale {

class UiManager final : public Quarn::Service::ServiceBase {
 public:
  UiManager() = default;

  // Takes the root UI controller.
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "UiManager"; }

  // The clone's T; none (logged) without a template or root UI.
  template <class T>
  Platform::Ref<T> CreateWindow(const Platform::Ref<Platform::GameObject>& windowTemplate,
                                FormShowMode mode) {
    if (!windowTemplate || !_uiController) {
      Quarn::LogUtil::LogError(*this, "No window template or root UI for an English window");
      return {};
    }
    return _uiController->CreateWindow<T>(windowTemplate, mode);
  }
  // The template at the content path ("Assets/AssetBundle/Wordvale/....prefab") from the app's
  // asset provider.
  template <class T>
  Platform::Ref<T> CreateWindow(const std::string& contentPath, FormShowMode mode) {
    return CreateWindow<T>(TemplateAt(contentPath), mode);
  }

  const std::shared_ptr<IUIController>& UIController() const noexcept { return _uiController; }

 private:
  Platform::Ref<Platform::GameObject> TemplateAt(const std::string& contentPath);

  std::shared_ptr<IUIController> _uiController;
};

}  // namespace Velmoor::App::Wordvale
