/*
 * Cuts one horizontal band out of a letter's text bounds and builds the mask quad from it.
 */
#include "games/alphabet/minigames/AlphabetCraneLetterPart.h"

#include <algorithm>

#include "framework/math/geometry/MeshHelper.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet {

void AlphabetCraneLetterPart::Init(const std::string& letter, int maskIndex, int totalMasks,
                                   int sortingOrder) {
  // Without a label the bounds stay as they were.
  if (!_letter) return;
  _letter->SetText(letter);
  _letter->ForceMeshUpdate();
  const Platform::Bounds text = _letter->TextBounds();
  const Platform::Vector3 c = text.Center();
  const Platform::Vector3 e = text.Extents();
  _letter->SetSortingOrder(sortingOrder);

  // Bands are counted from the upper edge down: text from y 0 to 3 cut in three gives h = 1, with
  // index 0 centred at 2.5 and index 2 at 0.5. The max keeps a total of 0 from dividing by zero.
  const float h = 2.0f * e.y / static_cast<float>(std::max(totalMasks, 1));
  _maskBounds = Platform::Bounds();
  _maskBounds.SetCenter({c.x, c.y + e.y - h / 2.0f - h * static_cast<float>(maskIndex), c.z});
  _maskBounds.SetExtents({e.x, h / 2.0f, e.z});

  const Platform::Ref<Platform::Mesh> quad =
      Quarn::Engine::MeshHelper::CreateQuadMesh2D(_maskBounds);
  for (const Platform::Ref<Platform::MeshFilter>& filter : _maskMeshFilters)
    if (filter) filter->SetSharedMesh(quad);
  if (_maskMeshRenderer) _maskMeshRenderer->SetSortingOrder(sortingOrder - 1);
  if (_clearMaskMeshRender) _clearMaskMeshRender->SetSortingOrder(sortingOrder + 1);
}

}  // namespace Velmoor::App::Alphabet
