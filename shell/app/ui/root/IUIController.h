#pragma once
// The root UI controller's operations, reached through AppContext::UI(). Forms are views created
// from a template (a resource path, a registered source of the informer type, or a template
// object), parented under one of the root view's three panels and handed to the caller's
// callback before the call returns. A failed creation is a Base::NotSupportedException and makes
// no callback; the copy it had instantiated is destroyed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"

namespace Platform {
class Camera;
class CanvasScaler;
}  // namespace Platform

namespace Velmoor::App {

class ConfirmWindowController;
enum class ConfirmWindowButton : std::int32_t;
enum class WindowIconType : std::int32_t;

// The panel a form is put in: Usual the HUD panel, Foreground above it, Front above both.
enum class FormShowMode : std::int32_t { Usual = 0, Foreground = 1, Front = 2 };

struct FormShowParams {
  App::FormShowMode FormShowMode = FormShowMode::Usual;
};

// Named message parameters of a confirm window, replaced in this order.
using MessageParams = std::vector<std::pair<std::string, std::string>>;

class IUIController : public virtual Quarn::Service::IService {
 public:
  using ModalCreated = Base::Action<std::shared_ptr<ConfirmWindowController>>;

  virtual Platform::Ref<Platform::Camera> UICamera() const = 0;

  // By resource path; without one, the template registered for T (portrait or landscape by the
  // orientation).
  template <class T>
  void BeginCreateForm(const Base::Action<Platform::Ref<T>>& callback, FormShowParams params,
                       std::optional<std::string> path = std::nullopt) {
    const std::string name = NameOf<T>();
    Platform::Ref<Platform::GameObject> copy =
        InstantiateFormTemplate(Base::Reflection::TypeOf<T>(), name, path, params);
    Platform::Ref<T> form = copy->template GetComponent<T>();
    if (!form) {
      Platform::Object::Destroy(copy);
      throw Base::NotSupportedException("Can not find component of type " + name +
                                        " in prefab:" + path.value_or(""));
    }
    ApplyShowParams(form->Transform(), params);
    if (callback) callback(form);
  }
  // By template object: the copy's T (none when the template has none) goes to the callback.
  template <class T>
  void BeginCreateForm(const Base::Action<Platform::Ref<T>>& callback, FormShowParams params,
                       const Platform::Ref<Platform::GameObject>& templateObject) {
    Platform::Ref<Platform::GameObject> copy =
        Platform::Object::Instantiate(templateObject, PanelOf(params), false);
    ApplyShowParams(copy->Transform(), params);
    if (callback) callback(copy->template GetComponent<T>());
  }

  // The panel of the mode; a mode outside the three is a Base::ArgumentOutOfRangeException.
  virtual Platform::Ref<Platform::Transform> PanelOf(FormShowParams params) const = 0;
  // Parents the form under the mode's panel as its last child, its local layout kept. A mode
  // outside the three is a Base::ArgumentOutOfRangeException.
  virtual void ApplyShowParams(const Platform::Ref<Platform::Transform>& form,
                               FormShowParams params) = 0;
  void ChangeShowMode(const Platform::Ref<Platform::Transform>& form, FormShowMode mode) {
    ApplyShowParams(form, FormShowParams{mode});
  }
  // The confirm window in Front mode, its controller initialised with the texts and icon, all
  // buttons hidden, then the given ones shown in order; onCreated gets the controller.
  virtual void BeginShowModal(std::string titleTid, std::optional<std::string> messageTid,
                              const std::vector<ConfirmWindowButton>* buttons,
                              const ModalCreated& onCreated,
                              std::optional<std::string> resourcePath, WindowIconType icon,
                              const MessageParams* messageParams) = 0;
  // The check-connection window (OK only); OK calls onClosed, then closes the window.
  virtual std::shared_ptr<ConfirmWindowController> ShowCheckConnection(
      const ModalCreated& onCreated, const ModalCreated& onClosed) = 0;
  // The copy's T (none when absent), parented by the mode.
  template <class T>
  Platform::Ref<T> CreateWindow(const Platform::Ref<Platform::GameObject>& templateObject,
                                FormShowMode mode) {
    Platform::Ref<Platform::GameObject> copy =
        Platform::Object::Instantiate(templateObject, PanelOf(FormShowParams{mode}), false);
    ApplyShowParams(copy->Transform(), FormShowParams{mode});
    return copy->template GetComponent<T>();
  }

  // Covers the screen (touches blocked) and calls back; uncovers it and calls back.
  virtual void FadeInAll(Base::Action<> callback = {}, bool independent = false) = 0;
  virtual void FadeOutAll(Base::Action<> callback = {}, bool independent = false) = 0;
  virtual Platform::Bounds GetWorldBounds() const = 0;
  virtual Platform::Ref<Platform::CanvasScaler> CanvasScaler() const = 0;
  virtual void EnableBackgroundSound(float volume) = 0;
  virtual void DisableBackgroundSound() = 0;

  template <class T>
  static std::string NameOf() {
    return Base::Reflection::Registry::Global().TypeOf<T>()->Name();
  }

 protected:
  // The template of `informerType` (at `path`, else its registered source), instantiated under
  // the panel of `params` (a template with a canvas of its own, made without a parent, would take
  // the screen's size as a root canvas); the texts of the failures name the informer.
  virtual Platform::Ref<Platform::GameObject> InstantiateFormTemplate(
      const Base::Reflection::Type* informerType, const std::string& informerName,
      const std::optional<std::string>& path, FormShowParams params) = 0;
};

}  // namespace Velmoor::App
