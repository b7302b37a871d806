#pragma once
// A control of the debug menu: a binding source (its Text, Backcolor and Frontcolor) shown by a
// scene object made from a template. Its title is fixed or computed by a title function; the
// function runs again whenever the control is shown or hidden and, with UpdateTitleEveryFrame,
// every frame while the control is active. The title is also written into the first rich-text
// label of the control's object. Disposing the control destroys its object.
//
// DebugButtonController: a control whose click (the first button in its object) runs its
// ClickHandler with the button; SetHighlight brightens its background image.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/Property.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Image;
}

namespace Velmoor::App {

class DebugControlGroup;
class EngineEventProxy;

class DebugControlBase : public UIBinding::Base::Bindit, public Base::IDisposable {
 public:
  using TitleFunction = Base::Func<std::string, DebugControlBase&>;

  ~DebugControlBase() override;

  const std::shared_ptr<UIBinding::Base::Property<std::string>> Text =
      std::make_shared<UIBinding::Base::Property<std::string>>();
  const std::shared_ptr<UIBinding::Base::Property<Platform::Color>> Backcolor =
      std::make_shared<UIBinding::Base::Property<Platform::Color>>(
          Platform::Color(0.3f, 0.3f, 0.3f, 1.0f));
  const std::shared_ptr<UIBinding::Base::Property<Platform::Color>> Frontcolor =
      std::make_shared<UIBinding::Base::Property<Platform::Color>>(
          Platform::Color(0.3f, 0.3f, 0.3f, 1.0f));
  Platform::Ref<Platform::GameObject> Prefab;

  DebugControlGroup* Group() const noexcept { return group_; }
  const Platform::Ref<Platform::GameObject>& SceneObject() const noexcept { return sceneObject_; }
  Base::Event<DebugControlBase&, bool>& VisibilityChanged() { return visibilityChanged_; }

  void SetTitle(std::string title);
  void SetTitle(TitleFunction titleFunction);
  // Runs the title function again.
  void UpdateTitle();
  bool UpdateTitleEveryFrame() const noexcept { return updateTitleEveryFrame_; }
  void SetUpdateTitleEveryFrame(bool value);
  void SwitchVisible(bool visible);

  // Clones Prefab under the parent and shows the control with it.
  virtual void Create(const Platform::Ref<Platform::Transform>& parent);
  void Dispose() override;
  bool IsDisposed() const noexcept { return disposed_; }

 protected:
  DebugControlBase(DebugControlGroup* group, Platform::Ref<Platform::GameObject> sceneObject);
  void Attach(Platform::Ref<Platform::GameObject> sceneObject);

 private:
  void UpdateHook();
  void Refresh();
  void ShowTitle();

  std::shared_ptr<EngineEventProxy> engineEventProxy_;
  Platform::Ref<Platform::GameObject> sceneObject_;
  DebugControlGroup* group_;
  Base::Event<DebugControlBase&, bool> visibilityChanged_;
  TitleFunction getTextFunction_;
  bool updateTitleEveryFrame_ = false;
  Base::Subscription frameSubscription_;
  bool updateSubscribed_ = false;
  bool disposed_ = false;
};

class DebugButtonController final : public DebugControlBase {
 public:
  using ClickHandlerType = Base::Action<DebugButtonController&>;

  // Over an existing object: its first image is the background, whose colour is the base colour.
  DebugButtonController(DebugControlGroup* group, Platform::Ref<Platform::GameObject> sceneObject,
                        std::optional<int> titleTextSize = std::nullopt,
                        UIBinding::Base::BinditRef bindingTarget = nullptr);
  // For an object made later by Create.
  explicit DebugButtonController(DebugControlGroup* group,
                                 UIBinding::Base::BinditRef bindingTarget = nullptr);

  ClickHandlerType ClickHandler;

  void Create(const Platform::Ref<Platform::Transform>& parent) override;
  void HandleButtonClick();
  // Base colour with alpha + 0.1, or the base colour again.
  void SetHighlight(bool highlight);

 private:
  void Hook();

  std::optional<int> titleTextSize_;
  Platform::Ref<Platform::Image> backgroundImage_;
  Platform::Color baseColor_;
  UIBinding::Base::BinditRef bindingTarget_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

// A text-only control (nothing in the app makes one).
class DebugTextController final : public DebugControlBase {
 public:
  DebugTextController(DebugControlGroup* group, Platform::Ref<Platform::GameObject> sceneObject)
      : DebugControlBase(group, std::move(sceneObject)) {}
  explicit DebugTextController(DebugControlGroup* group) : DebugControlBase(group, {}) {}
};

}  // namespace Velmoor::App
