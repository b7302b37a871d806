/*
 * Looks up custom templates by name and switches the templates' container off on waking.
 */
#include "shell/app/debug/DebugMenuHierarchy.h"

#include "platform/engine/GameObject.h"

namespace Velmoor::App {

const CustomPrefabsSetting* DebugMenuHierarchy::GetCustomPrefabs(const std::string& name) const {
  // The result points into CustomPrefabs, so changing that vector can invalidate it.
  for (const CustomPrefabsSetting& setting : CustomPrefabs)
    if (setting.Name == name) return &setting;
  return nullptr;
}

void DebugMenuHierarchy::Awake() {
  if (Prefabs) Prefabs->SetActive(false);
}

}  // namespace Velmoor::App
