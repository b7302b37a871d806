#pragma once
// BetterBehaviour: the base of most of the safari game's scene components. It fires a global
// event by its name (for editor slots and animation events) and sets layers by number or name.

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Safari {

class BetterBehaviour : public Platform::MonoBehaviour {
 public:
  // The exact, case-sensitive enumeration name, fired with a plain record and this component as
  // sender. Other text is a Base::FormatException; nothing is fired.
  void FireGlobalEvent(const std::string& eventName);

  // Render and physics layer of the target (this component's object when none is given); a
  // layer named that is not in the engine's table is a logged error and changes nothing.
  void SetLayer(const Platform::Ref<Platform::GameObject>& target, int layer);
  void SetLayer(const Platform::Ref<Platform::GameObject>& target, std::string_view layerName);
  void SetLayer(int layer);
  void SetLayer(std::string_view layerName);
  // The same for the object and every descendant, inactive ones included.
  void SetLayerRecursively(const Platform::Ref<Platform::GameObject>& target, int layer);
  void SetLayerRecursively(const Platform::Ref<Platform::GameObject>& target,
                           std::string_view layerName);
  void SetLayerRecursively(int layer);
  void SetLayerRecursively(std::string_view layerName);

 protected:
  BetterBehaviour() = default;
};

}  // namespace Velmoor::App::Safari
