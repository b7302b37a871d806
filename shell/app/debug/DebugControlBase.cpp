/*
 * Keeps a debug control's title and its scene object in step, and adds clicks and highlighting for
 * buttons. Create clones the prefab and Attach binds the clone to the control. Changes to the
 * title, the per-frame flag or the visibility pass through UpdateHook, which starts or stops the
 * frame subscription and then refreshes the label. Dispose ends the subscription and destroys the
 * scene object.
 */
#include "shell/app/debug/DebugControlBase.h"

#include "framework/binding/IBindit.h"
#include "framework/core/services/IService.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App {

DebugControlBase::DebugControlBase(DebugControlGroup* group,
                                   Platform::Ref<Platform::GameObject> sceneObject)
    : engineEventProxy_(Quarn::Service::IService::GetOrNull<EngineEventProxy>()),
      sceneObject_(std::move(sceneObject)),
      group_(group) {}

// The frame handler holds a bare this, so the subscription must end before the control's members
// go.
DebugControlBase::~DebugControlBase() { frameSubscription_.Dispose(); }

void DebugControlBase::Attach(Platform::Ref<Platform::GameObject> sceneObject) {
  sceneObject_ = std::move(sceneObject);
  if (!sceneObject_) return;
  // The object's binding context shows this control.
  for (const auto& component : sceneObject_->GetComponents<Platform::Component>()) {
    if (auto* context = dynamic_cast<UIBinding::Base::IBindingContext*>(component.Get());
        context != nullptr && context->IsTargetSettable()) {
      // shared_from_this needs a control that a shared_ptr already owns, so Attach must not be
      // called from a constructor. Only the first context that accepts a target is set.
      context->SetTarget(std::static_pointer_cast<UIBinding::Base::Bindit>(shared_from_this()));
      break;
    }
  }
  ShowTitle();
}

void DebugControlBase::SetTitle(std::string title) {
  Text->SetValue(title);
  UpdateHook();
}

void DebugControlBase::SetTitle(TitleFunction titleFunction) {
  getTextFunction_ = std::move(titleFunction);
  UpdateHook();
}

void DebugControlBase::UpdateTitle() { Refresh(); }

void DebugControlBase::SetUpdateTitleEveryFrame(bool value) {
  updateTitleEveryFrame_ = value;
  UpdateHook();
}

// Subscribes only while the per-frame flag, a title function, an active scene object and the event
// proxy are all present. updateSubscribed_ keeps repeated calls from subscribing twice. The title
// is refreshed in every case, so a control without the hook still shows its current text.
void DebugControlBase::UpdateHook() {
  const bool wanted = updateTitleEveryFrame_ && getTextFunction_ && sceneObject_ &&
                      sceneObject_->ActiveSelf() && engineEventProxy_;
  if (wanted && !updateSubscribed_) {
    frameSubscription_ = engineEventProxy_->Updated().Subscribe([this] { Refresh(); });
    updateSubscribed_ = true;
  } else if (!wanted && updateSubscribed_) {
    frameSubscription_.Dispose();
    updateSubscribed_ = false;
  }
  Refresh();
}

void DebugControlBase::Refresh() {
  if (getTextFunction_) Text->SetValue(getTextFunction_(*this));
  ShowTitle();
}

void DebugControlBase::ShowTitle() {
  if (!sceneObject_) return;
  if (auto label = sceneObject_->GetComponentInChildren<Platform::RichTextUI>(true))
    label->SetText(Text->Value());
}

void DebugControlBase::SwitchVisible(bool visible) {
  // The object must be switched before UpdateHook, which reads ActiveSelf: a hidden control stops
  // its frame updates and a shown one takes them up again.
  if (sceneObject_) sceneObject_->SetActive(visible);
  visibilityChanged_.Raise(*this, visible);
  UpdateHook();
}

void DebugControlBase::Create(const Platform::Ref<Platform::Transform>& parent) {
  Attach(Quarn::Engine::EngineUtil::Clone(Prefab, parent, false));
}

void DebugControlBase::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  frameSubscription_.Dispose();
  updateSubscribed_ = false;
  if (sceneObject_) Quarn::Engine::EngineUtil::DestroyObject(sceneObject_);
}

DebugButtonController::DebugButtonController(DebugControlGroup* group,
                                             Platform::Ref<Platform::GameObject> sceneObject,
                                             std::optional<int> titleTextSize,
                                             UIBinding::Base::BinditRef bindingTarget)
    : DebugControlBase(group, std::move(sceneObject)),
      titleTextSize_(titleTextSize),
      bindingTarget_(std::move(bindingTarget)) {
  // The scene object is already known here, so it is hooked at once; the other constructor has
  // none and leaves this to Create.
  Hook();
}

DebugButtonController::DebugButtonController(DebugControlGroup* group,
                                             UIBinding::Base::BinditRef bindingTarget)
    : DebugControlBase(group, {}), bindingTarget_(std::move(bindingTarget)) {}

void DebugButtonController::Create(const Platform::Ref<Platform::Transform>& parent) {
  DebugControlBase::Create(parent);
  // Has to follow the base call, which supplies the scene object that Hook searches.
  Hook();
}

// Each run adds another click listener, so one scene object should be hooked only once.
void DebugButtonController::Hook() {
  const Platform::Ref<Platform::GameObject>& object = SceneObject();
  if (!object) return;
  backgroundImage_ = object->GetComponentInChildren<Platform::Image>(true);
  if (backgroundImage_) baseColor_ = backgroundImage_->Color();
  if (auto button = object->GetComponentInChildren<Platform::Button>(true)) {
    // The object outlives the controller until the end of the frame it was disposed in.
    button->OnClick().AddListener([this, alive = std::weak_ptr<int>(lifetime_)] {
      // The token is tested before this is touched; once lifetime_ is gone, the click is dropped.
      if (!alive.expired()) HandleButtonClick();
    });
  }
}

void DebugButtonController::HandleButtonClick() {
  if (ClickHandler) ClickHandler(*this);
}

void DebugButtonController::SetHighlight(bool highlight) {
  if (!backgroundImage_) return;
  // Starts from the colour remembered by Hook, not the current one, so repeated highlighting does
  // not add up: alpha 0.5 becomes 0.6, stays 0.6 on a second call, and returns to 0.5 when
  // switched off.
  Platform::Color color = baseColor_;
  if (highlight) color.a += 0.1f;
  backgroundImage_->SetColor(color);
}

}  // namespace Velmoor::App
