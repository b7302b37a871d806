#pragma once
// The generated background of a sticker (a component under the sticker view): the paper and the
// burnt paper sharing one mesh from the silhouette, its inner shadow, and the background lines
// drawn on a quad with the lines material.

#include "platform/engine/MonoBehaviour.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Numbers {

class NumbersStickerBackgroundInformer final : public Platform::MonoBehaviour {
 public:
  NumbersStickerBackgroundInformer() = default;

  const Platform::Ref<Platform::MeshFilter>& BurnBackgroundMeshFilter() const noexcept {
    return _burnBackgroundMeshFilter;
  }
  const Platform::Ref<Platform::MeshFilter>& LinesMeshFilter() const noexcept {
    return _linesMeshFilter;
  }
  const Platform::Ref<Platform::MeshFilter>& PaperMeshFilter() const noexcept {
    return _paperMeshFilter;
  }
  const Platform::Ref<Platform::MeshFilter>& ShadowMeshFilter() const noexcept {
    return _shadowMeshFilter;
  }
  const Platform::Ref<Platform::MeshRenderer>& LinesMeshRenderer() const noexcept {
    return _linesMeshRenderer;
  }

  // The document's fields.
  Platform::Ref<Platform::MeshFilter> _burnBackgroundMeshFilter;
  Platform::Ref<Platform::MeshFilter> _linesMeshFilter;
  Platform::Ref<Platform::MeshFilter> _paperMeshFilter;
  Platform::Ref<Platform::MeshFilter> _shadowMeshFilter;
  Platform::Ref<Platform::MeshRenderer> _linesMeshRenderer;
};

}  // namespace Velmoor::App::Numbers
