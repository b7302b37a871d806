#pragma once
// One slice of the crane's letter: a label showing the whole letter, drawn through a mask quad
// that keeps only its slice (slice 0 is the top one). The mask renderer draws just before the
// label, the clearing quad just after it, so each slice masks only itself.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class MeshFilter;
class Renderer;
class RichTextWorld;
}  // namespace Platform

namespace Velmoor::App::Alphabet {

namespace detail {
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetCraneLetterPart : public Platform::MonoBehaviour {
 public:
  AlphabetCraneLetterPart() = default;

  void Init(const std::string& letter, int maskIndex, int totalMasks, int sortingOrder);

  // In the label's space.
  const Platform::Bounds& MaskBounds() const noexcept { return _maskBounds; }
  void SetMaskBounds(const Platform::Bounds& bounds) noexcept { _maskBounds = bounds; }

  const Platform::Ref<Platform::RichTextWorld>& Letter() const noexcept { return _letter; }

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  // Serialized.
  Platform::Ref<Platform::RichTextWorld> _letter;
  std::vector<Platform::Ref<Platform::MeshFilter>> _maskMeshFilters;
  Platform::Ref<Platform::Renderer> _maskMeshRenderer;
  Platform::Ref<Platform::Renderer> _clearMaskMeshRender;

  Platform::Bounds _maskBounds;
};

}  // namespace Velmoor::App::Alphabet
