/*
 * Carries out the basic operations of a view on the scene object it sits on. Per-frame and physics
 * subscriptions are passed to reporter components on that object, while showing, hiding, closing
 * and cloning go through the engine.
 */
#include "shell/app/ui/MonoInformerBase.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/Reporter.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

using Lib::MonoEventReporters::FixedUpdateReporter;
using Lib::MonoEventReporters::UpdateRepoter;

Base::Subscription MonoInformerBase::SubscribeUpdate(Base::Action<> handler) {
  return UpdateRepoter::Get(GameObject())->UpdateEvent.Subscribe(std::move(handler));
}

Base::Subscription MonoInformerBase::SubscribeFixedUpdate(Base::Action<> handler) {
  return FixedUpdateReporter::Get(GameObject())->FixedUpdateEvent.Subscribe(std::move(handler));
}

Platform::Ref<Platform::Transform> MonoInformerBase::Transform() const {
  // The qualified name picks the engine's accessor; an unqualified call would find this override
  // again and recurse without end.
  return Platform::MonoBehaviour::Transform();
}

Platform::Ref<Platform::GameObject> MonoInformerBase::SceneObject() const { return GameObject(); }

Platform::Ref<Platform::MonoBehaviour> MonoInformerBase::Component() const {
  return Platform::Ref<Platform::MonoBehaviour>(const_cast<MonoInformerBase*>(this));
}

void MonoInformerBase::Show() { GameObject()->SetActive(true); }

void MonoInformerBase::Hide() { GameObject()->SetActive(false); }

void MonoInformerBase::Close() {
  // The hook runs while the object is still active. Hiding comes before the destroy because that
  // is deferred, and the view would otherwise stay visible until it happens.
  OnClose();
  Hide();
  Quarn::Engine::EngineUtil::DestroyObject(GameObject());
}

Platform::Ref<Platform::GameObject> MonoInformerBase::SpawnChild(
    const Platform::Ref<Platform::GameObject>& templateObject) {
  return Quarn::Engine::EngineUtil::Clone(templateObject, Transform(), false);
}

void MonoInformerBase::PlaySound(const Platform::Ref<Platform::AudioClip>& clip) {
  // A missing clip means silence, not an error, and the test must come first because the clip's
  // length is read below.
  if (!clip) return;
  Quarn::Sound::SoundPlayer::PlayInstance(clip, Transform()->Position(), clip->Length(), false,
                                          std::nullopt, 1.0f, 0.0f);
}

}  // namespace Velmoor::App
