/*
 * Gives a view its binding source and its close notifications. Both close paths, OnClosePressed
 * and the inherited Close, meet in OnClose.
 */
#include "shell/app/ui/ViewInformer.h"

#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App {

UIBinding::Base::BinditRef ViewInformer::Target() const {
  // Covers a read of the target before the component's creation hook has run.
  if (!handler_) {
    handler_ = std::make_shared<UIBinding::Base::BinditHandler>(
        Platform::Ref<ViewInformer>(const_cast<ViewInformer*>(this)));
  }
  return handler_;
}

void ViewInformer::SetTarget(BinditRef) {
  targetChanged_.Raise(*this, UIBinding::Base::TargetChange{});
}

void ViewInformer::OnCreated() {
  handler_ = std::make_shared<UIBinding::Base::BinditHandler>(Platform::Ref<ViewInformer>(this));
  MonoInformerBase::OnCreated();
}

void ViewInformer::OnEnable() {
  if (OnShowed.GetPersistentEventCount() > 0) OnShowed.Invoke();
}

void ViewInformer::OnDisable() {
  if (OnHidden.GetPersistentEventCount() > 0) OnHidden.Invoke();
}

void ViewInformer::OnClosePressed() {
  closePressed_.Raise(*this);
  // This calls the hook directly, so the Hide step of Close is not part of this path.
  OnClose();
}

void ViewInformer::OnClose() {
  MonoInformerBase::OnClose();
  closed_.Raise(*this);
  // With the handlers gone, a Close that follows OnClosePressed runs OnClose again but notifies
  // none of them twice.
  closed_.Clear();
  Quarn::Engine::EngineUtil::DestroyObject(GameObject());
}

void InformerUtil::SafeClose(const Platform::Ref<MonoInformerBase>& view) {
  if (view) view->Close();
}

}  // namespace Velmoor::App
