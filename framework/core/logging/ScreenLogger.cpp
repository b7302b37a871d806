/*
 * Finds or builds the one log overlay through a chain of fallbacks, each tried only when the one
 * before gave none, and keeps it in static fields.
 */
#include "framework/core/logging/ScreenLogger.h"

#include <exception>

#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Engine {

Platform::Ref<ScreenLogger> ScreenLogger::Instance() {
  // The flag is tested, not the handle, so the scene search runs only until the first success.
  if (instantiated) return instance;
  instance = Platform::Object::FindObjectOfType<ScreenLogger>();
  if (!instance) {
    try {
      Platform::Ref<ScreenLogger> prefab =
          Platform::Resources::Load<ScreenLogger>("ScreenLoggerPrefab");
      if (prefab) instance = Platform::Object::Instantiate(prefab);
    } catch (const std::exception&) {
      // A load that throws counts as a missing template, so the bare object below is still tried.
      instance = nullptr;
    }
    if (!instance) {
      Platform::Debug::Log("Failed to load default Screen Logger prefab...");
      instance = Platform::GameObject::Create("ScreenLogger")->AddComponent<ScreenLogger>();
    }
  }
  if (!instance) {
    Platform::Debug::LogError("Problem during the creation of ScreenLogger");
    return nullptr;
  }
  instantiated = true;
  return instance;
}

}  // namespace Quarn::Engine
