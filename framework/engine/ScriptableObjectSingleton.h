#pragma once
// ScriptableObjectSingleton<T>: the one instance of a configuration-asset kind T, loaded on first
// use from the app's resources under the file name of T's CreateAssetMenuAttribute and kept.
// None when T declares no file name or no such resource exists; a missing one is looked for again
// on the next access. T must be registered with the reflection core. Main thread only.

#include "base/reflection/Type.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn::Engine {

template <class T>
class ScriptableObjectSingleton : public Platform::ScriptableObject {
 public:
  static Platform::Ref<T> Instance() {
    if (!instance_) {
      const auto* attribute =
          Base::Reflection::TypeOf<T>()->template GetAttribute<CreateAssetMenuAttribute>(false);
      if (attribute != nullptr && !attribute->FileName().empty()) {
        instance_ = Platform::Resources::Load<T>(attribute->FileName());
      }
    }
    return instance_;
  }

 protected:
  ScriptableObjectSingleton() = default;

 private:
  static inline Platform::Ref<T> instance_;
};

}  // namespace Quarn::Engine
