#pragma once
// MonoInformerBase: the engine component at the root of a view. Show and Hide switch the view's
// scene object; Close runs OnClose, hides the view and hands its object to the deferred destroy.
// Update and FixedUpdate subscriptions go to the object's per-frame and per-step reporters,
// added on first use.

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App {

class MonoInformerBase : public Platform::MonoBehaviour, public virtual IMonoInformer {
 public:
  Base::Subscription SubscribeUpdate(Base::Action<> handler) override;
  Base::Subscription SubscribeFixedUpdate(Base::Action<> handler) override;
  Platform::Ref<Platform::Transform> Transform() const override;
  Platform::Ref<Platform::GameObject> SceneObject() const override;
  Platform::Ref<Platform::MonoBehaviour> Component() const override;

  virtual void Show();
  virtual void Hide();
  virtual void Close();
  // Clones a template under the view's transform (the clone keeps its own placement).
  virtual Platform::Ref<Platform::GameObject> SpawnChild(
      const Platform::Ref<Platform::GameObject>& templateObject);
  // Once on a pooled instance at the view's position, for the clip's length, volume 1.
  virtual void PlaySound(const Platform::Ref<Platform::AudioClip>& clip);

 protected:
  MonoInformerBase() = default;
  virtual void OnClose() {}
  // Runs when the component is created.
  virtual void OnCreated() {}
  void Awake() override { OnCreated(); }
};

}  // namespace Velmoor::App
