/*
 * Builds configuration assets from a type name or a reflected type and runs their start callbacks.
 * The name overload resolves the type and passes it to the type overload, which constructs the
 * object, hands it to AssetHost and then starts it.
 */
#include "platform/assets/ScriptableObject.h"

#include <string>

#include "base/Reflection.h"
#include "platform/assets/detail/TypeNames.h"
#include "platform/engine/AssetHost.h"
#include "platform/engine/Debug.h"

namespace Platform {

void detail::StartScriptableObject(ScriptableObject& asset) {
  Ref<Object> ref(&asset);
  try {
    asset.Awake();
  } catch (...) {
    Debug::LogException(std::current_exception(), &asset);
  }
  // The Ref turns empty if Awake destroyed the asset, and OnEnable is then skipped. An Awake that
  // merely threw does not stop OnEnable.
  if (!ref) return;
  try {
    asset.OnEnable();
  } catch (...) {
    Debug::LogException(std::current_exception(), &asset);
  }
}

Ref<ScriptableObject> ScriptableObject::CreateInstance(std::string_view typeName) {
  const Base::Reflection::Type* type =
      detail::FindTypeByName(typeName, Base::Reflection::TypeOf<ScriptableObject>());
  if (type == nullptr || type->IsAbstract() || type->DefaultConstructor() == nullptr) {
    Debug::LogError("Instance of " + std::string(typeName) +
                    " couldn't be created because there is no script with that name.");
    return nullptr;
  }
  return CreateInstance(type);
}

Ref<ScriptableObject> ScriptableObject::CreateInstance(const Base::Reflection::Type* type) {
  // The assignability test comes first because the cast below needs a ScriptableObject.
  if (type == nullptr || !Base::Reflection::TypeOf<ScriptableObject>()->IsAssignableFrom(type) ||
      type->IsAbstract() || type->DefaultConstructor() == nullptr) {
    Debug::LogError("Instance of " + (type != nullptr ? type->FullName() : std::string("null")) +
                    " couldn't be created because there is no script with that name.");
    return nullptr;
  }
  auto made = type->CreateInstance().Cast<std::shared_ptr<ScriptableObject>>();
  // Taken before the move, which leaves `made` empty.
  ScriptableObject* raw = made.get();
  AssetHost::Adopt(std::move(made));
  detail::StartScriptableObject(*raw);
  return Ref<ScriptableObject>(raw);
}

}  // namespace Platform
