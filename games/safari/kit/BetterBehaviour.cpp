/*
 * Turns an event name into a fired global event and writes layers onto objects. The layer
 * overloads funnel into two integer versions: names are first resolved by LayerByName, and the
 * overloads without a target pass null, which the integer versions replace with the component's
 * own object. The recursive one then walks the tree through SetLayerTree. No state is kept between
 * calls.
 */
#include "games/safari/kit/BetterBehaviour.h"

#include <vector>

#include "games/safari/kit/EventsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Safari {

namespace {

int LayerByName(std::string_view layerName) {
  // A negative result is logged but still returned, so callers must test it before setting a
  // layer.
  const int layer = Platform::LayerMask::NameToLayer(layerName);
  if (layer < 0) Platform::Debug::LogError("No layer named \"" + std::string(layerName) + "\"");
  return layer;
}

void SetLayerTree(Platform::Transform& transform, int layer) {
  transform.GameObject()->SetLayer(layer);
  // Depth first: a child's whole subtree is done before the next child, and the call depth equals
  // the tree's depth.
  for (int i = 0; i < transform.ChildCount(); ++i) SetLayerTree(*transform.GetChild(i), layer);
}

}  // namespace

void BetterBehaviour::FireGlobalEvent(const std::string& eventName) {
  const GlobalEvents parsed = ParseGlobalEvent(eventName);
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), EventsManagerArgs::Make(parsed));
}

void BetterBehaviour::SetLayer(const Platform::Ref<Platform::GameObject>& target, int layer) {
  Platform::Ref<Platform::GameObject> object = target ? target : GameObject();
  object->SetLayer(layer);
}

void BetterBehaviour::SetLayer(const Platform::Ref<Platform::GameObject>& target,
                               std::string_view layerName) {
  const int layer = LayerByName(layerName);
  if (layer >= 0) SetLayer(target, layer);
}

void BetterBehaviour::SetLayer(int layer) { SetLayer(nullptr, layer); }

void BetterBehaviour::SetLayer(std::string_view layerName) { SetLayer(nullptr, layerName); }

void BetterBehaviour::SetLayerRecursively(const Platform::Ref<Platform::GameObject>& target,
                                          int layer) {
  Platform::Ref<Platform::GameObject> object = target ? target : GameObject();
  SetLayerTree(*object->Transform(), layer);
}

void BetterBehaviour::SetLayerRecursively(const Platform::Ref<Platform::GameObject>& target,
                                          std::string_view layerName) {
  // Resolved once before the walk, so an unknown name logs a single error however large the tree
  // is.
  const int layer = LayerByName(layerName);
  if (layer >= 0) SetLayerRecursively(target, layer);
}

void BetterBehaviour::SetLayerRecursively(int layer) { SetLayerRecursively(nullptr, layer); }

void BetterBehaviour::SetLayerRecursively(std::string_view layerName) {
  SetLayerRecursively(nullptr, layerName);
}

}  // namespace Velmoor::App::Safari
