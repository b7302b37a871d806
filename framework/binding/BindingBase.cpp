/*
 * Drives a binding's life from the engine's callbacks and from its context's target changes. Every
 * attach runs through BindAndUpdateValue and every detach through Unbind, while SwitchContext
 * alone replaces the runtime context and its subscription.
 */
#include "framework/binding/BindingBase.h"

#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/detail/LiveHandler.h"

namespace UIBinding::Base {

namespace {

ContextRef ContextOf(const Platform::Ref<Platform::Component>& component) {
  return ContextRef::OfEngineObject(component);
}

}  // namespace

void BindingBase<void>::SetContext(ContextRef context) {
  // ReInitialization runs Init, which switches to the stored component again; storing the new one
  // first keeps that step from going back to the previous context.
  if (auto* component = dynamic_cast<Platform::Component*>(context.Get())) {
    contextComponent_ = Platform::Ref<Platform::Component>(component);
  }
  SwitchContext(std::move(context));
  if (IsActiveAndEnabled()) ReInitialization();
}

BinditRef BindingBase<void>::Source() const {
  if (IBindingContext* context = runtimeContext_.Get()) return context->Target();
  return nullptr;
}

void BindingBase<void>::Init() {
  if (isInitialized_) return;
  isInitialized_ = true;
  if (contextComponent_) SwitchContext(ContextOf(contextComponent_));
  // A context collects when it wakes; one that has not woken yet (it sits below or after this
  // binding) collects now, so that the binding finds its properties.
  if (auto* own = dynamic_cast<BinditAndContextBehaviour<>*>(runtimeContext_.Get())) {
    if (!own->HasWoken()) own->Init();
  }
}

void BindingBase<void>::BindAndUpdateValue() {
  // The order matters: Init chooses the context and finds the property, Bind subscribes to it, and
  // UpdateValue shows a value only once it is there.
  Init();
  Bind();
  UpdateValue();
  Initialized.Raise(*this);
}

void BindingBase<void>::ReInitialization() {
  Unbind();
  isInitialized_ = false;
  BindAndUpdateValue();
}

void BindingBase<void>::FindProperty(PropertyPtr& slot, const PropertyID& id, int index) {
  const BinditRef source = Source();
  if (!source) return;
  PropertyPtr found = source->GetProperty(id);
  if (found && CanBindToProperty(found, index)) slot = std::move(found);
}

void BindingBase<void>::Awake() {
  if (contextComponent_) SwitchContext(ContextOf(contextComponent_));
}

void BindingBase<void>::Start() {
  if (AttachedWhenDisabled()) BindAndUpdateValue();
}

void BindingBase<void>::OnEnable() {
  if (!AttachedWhenDisabled()) BindAndUpdateValue();
}

void BindingBase<void>::OnDisable() {
  if (!AttachedWhenDisabled()) Detach();
}

void BindingBase<void>::OnDestroy() { Detach(); }

void BindingBase<void>::Detach() {
  Unbind();
  SwitchContext(nullptr);
  isInitialized_ = false;
}

void BindingBase<void>::SwitchContext(ContextRef context) {
  // Awake and Init may both pass the same context; returning here keeps the existing subscription.
  if (context == runtimeContext_) return;
  targetChanged_.Dispose();
  runtimeContext_ = std::move(context);
  IBindingContext* current = runtimeContext_.Get();
  if (current != nullptr && current->IsTargetSettable()) {
    targetChanged_ = current->TargetChanged().Subscribe(
        detail::LiveHandler(this, &BindingBase::OnTargetChanged));
  }
}

void BindingBase<void>::OnTargetChanged(IBindingContext& context, const TargetChange& change) {
  (void)context;
  (void)change;
  // After Awake the context is already followed but nothing is attached yet, so a target change is
  // ignored until Init has run.
  if (isInitialized_ && (IsActiveAndEnabled() || AttachedWhenDisabled())) ReInitialization();
}

}  // namespace UIBinding::Base
