#include "shell/app/EngineEventProxy.h"

#include "platform/engine/GameObject.h"

namespace Velmoor::Core {

void EngineEventProxyComponent::OnEnable() { Platform::Object::DontDestroyOnLoad(GameObject()); }

void EngineEventProxy::Initialize() {
  Platform::Ref<Platform::GameObject> object =
      Platform::GameObject::Create("EngineEventProxy_" + Layer());
  Platform::Ref<EngineEventProxyComponent> proxy =
      object->AddComponent<EngineEventProxyComponent>();
  AddDisposable(proxy->Updated().Subscribe([this] { updated_.Raise(); }));
  AddDisposable(proxy->FixedUpdated().Subscribe([this] { fixedUpdated_.Raise(); }));
  AddDisposable(proxy->LateUpdated().Subscribe([this] { lateUpdated_.Raise(); }));
  AddDisposable(proxy->ApplicationFocused().Subscribe(
      [this](bool focus) { applicationFocused_.Raise(focus); }));
  // Released newest first: Disposing is raised before the object goes.
  AddDisposable(object);
  AddDisposable([this] { disposing_.Raise(); });
}

}  // namespace Velmoor::Core
