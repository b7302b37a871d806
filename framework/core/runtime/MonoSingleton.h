#pragma once
// MonoSingleton<T>: the base of scene components that exist once for the whole app and survive
// scene changes (the sound player, the scene loader, the main-thread dispatcher, …). The instance
// is found in the loaded scenes, cloned from a template, or made on a new scene object named
// "[Singleton] " + the class name; a second instance destroys its scene object when it is
// created. A destroyed instance counts as absent. T derives from MonoSingleton<T>; derived
// classes put their start-up code in OnAwake. Main thread only.
//
//   class SoundPlayer final : public Quarn::MonoSingleton<SoundPlayer> { ... };
//   SoundPlayer::Instance()->Play(...);

#include <string>
#include <string_view>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/engine/EngineUtil.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace Quarn {

template <class T>
class MonoSingleton : public Platform::MonoBehaviour {
 public:
  static Platform::Ref<T> Instance() {
    EnsureInstance(Platform::Ref<T>{});
    return instance_;
  }
  static bool IsInstantiated() { return static_cast<bool>(instance_); }

  // When no instance exists: loads a T from the resources at the path and, when one was found,
  // makes the instance from it as a template; otherwise no instance is made.
  static void EnsureInstance(std::string_view resourcePath) {
    if (instance_) return;
    Platform::Ref<T> loaded = Platform::Resources::Load<T>(resourcePath);
    if (loaded) EnsureInstance(loaded);
  }
  // When no instance exists: the one in the loaded scenes, else a clone of the template, else a
  // new one.
  static void EnsureInstance(const Platform::Ref<T>& templateObject) {
    if (instance_) return;
    instance_ = Platform::Object::FindObjectOfType<T>();
    if (!instance_) {
      if (templateObject) {
        instance_ = Engine::EngineUtil::Clone(templateObject);
      } else {
        instance_ = Platform::GameObject::Create()->AddComponent<T>();
      }
      instance_->GameObject()->SetName("[Singleton] " + ShortClassName());
      if (Platform::Application::IsPlaying()) Platform::Object::DontDestroyOnLoad(instance_);
      return;
    }
    if (Platform::Application::IsPlaying() && !instance_->Transform()->Parent()) {
      Platform::Object::DontDestroyOnLoad(instance_);
    }
  }
  // Destroys the instance's scene object when there is one (the destroyed object then counts as
  // absent).
  static void DestoyWithGameObjectIfExists() {
    if (instance_) Engine::EngineUtil::DestroyWithGameObject(instance_);
  }

 protected:
  MonoSingleton() = default;

  // For the surviving instance, at the end of its creation step.
  virtual void OnAwake() {}

  void Awake() final {
    Platform::Ref<T> self(static_cast<T*>(this));
    if (instance_ && instance_ != self) {
      Engine::EngineUtil::DestroyWithGameObject(self);
      return;
    }
    instance_ = self;
    if (!Transform()->Parent()) Platform::Object::DontDestroyOnLoad(self);
    OnAwake();
  }

 private:
  static std::string ShortClassName() {
    std::string name = Base::Reflection::Registry::Global().TypeOf(typeid(T))->Name();
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
    return name;
  }

  static inline Platform::Ref<T> instance_;
};

}  // namespace Quarn
