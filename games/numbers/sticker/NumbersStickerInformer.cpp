/*
 * Rebuilds the background meshes of a sticker from its line sprite and silhouette collider.
 * RegenerateMeshes checks its inputs, lays a quad over the sprite's bounds for the lines, and then
 * turns the silhouette's world points into the paper and shadow meshes. Each mesh builder also
 * receives the transform of the object that will carry the mesh. Apart from that, the code numbers
 * outlines by index and has a manual check that intersects one mask with the silhouette and logs
 * problems.
 */
#include "games/numbers/sticker/NumbersStickerInformer.h"

#include <string>
#include <vector>

#include <clipper.hpp>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/math/geometry/MeshHelper.h"
#include "games/numbers/sticker/NumbersStickerBackgroundInformer.h"
#include "games/numbers/sticker/StickerMaskBuilder.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Mesh.h"

namespace Velmoor::App::Numbers {

namespace {

using Quarn::LogUtil;
using Quarn::Engine::MeshHelper;

constexpr float kStickerShadowScale = 0.98f;
const Platform::Vector2 kStickerShadowOffset{0.03f, -0.03f};

// The collider's first path in world space; with `addOffset` its offset is added first.
std::vector<Platform::Vector2> ColliderWorldPoints(const Platform::PolygonCollider2D& collider,
                                           bool addOffset) {
  const auto transform = collider.Transform();
  const Platform::Vector2 offset = addOffset ? collider.Offset() : Platform::Vector2(0.0f, 0.0f);
  std::vector<Platform::Vector2> points;
  for (const Platform::Vector2& p : collider.Points()) {
    // The offset is added in local space, so it is scaled and rotated along with the point: at
    // scale 2, point 2 with offset 1 ends up at 6, not 5. The z value is dropped afterwards.
    const Platform::Vector3 world = transform->TransformPoint({p.x + offset.x, p.y + offset.y, 0});
    points.emplace_back(world.x, world.y);
  }
  return points;
}

// The coordinates printed are the integers of the clipping library, as converted by ToPolygon, not
// world units.
void LogTestPolygon(const StickerMaskBuilder::Path& polygon) {
  LogUtil::Log(LogUtil::Colored(std::to_string(polygon.size()), "fuchsia"));
  for (const auto& p : polygon) LogUtil::Log(Base::Format("{0}:{1}", p.X, p.Y));
}

}  // namespace

// With startNumber 5, indices 0, 1, 2 give 5, 6, 7. With excludeFirst they give 0, 5, 6, because
// the first outline takes the number 0 and counting starts at the second.
std::int32_t StickerOutlineConfig::GetNumberByIndex(std::int32_t index, std::int32_t startNumber,
                                                    bool excludeFirst) {
  if (excludeFirst) return index == 0 ? 0 : index + startNumber - 1;
  return index + startNumber;
}

void NumbersStickerInformer::RegenerateInvoke() { RegenerateMeshes(false); }

// The required parts are checked before anything is changed, so a missing one leaves the old
// meshes in place. With fromUpdate set, these errors are not logged and the lines material is left
// alone.
void NumbersStickerInformer::RegenerateMeshes(bool fromUpdate) {
  const auto missing = [this, fromUpdate](std::string_view what) {
    if (!fromUpdate) LogUtil::LogError(*this, what);
  };
  if (!_backgroundLinesSpriteRenderer) return missing("BackgroundLinesSpriteRenderer == null");
  // The configuration is a record held by value: it is never missing itself.
  if (!_backgroundConfig.LinesMaterial()) return missing("BackgroundConfig.LinesMaterial == null");
  if (!_silhouetteCollider2D) return missing("SilhouetteCollider2D == null");
  const auto background =
      GameObject()->GetComponentInChildren<NumbersStickerBackgroundInformer>(true);
  if (!background) return;

  if (const auto& lines = background->LinesMeshFilter()) {
    lines->SetMesh(MeshHelper::CreateQuadMesh2D(lines->Transform(),
                                                _backgroundLinesSpriteRenderer->Bounds(), true));
  }
  if (const auto& renderer = background->LinesMeshRenderer(); renderer && !fromUpdate) {
    const auto& material = _backgroundConfig.LinesMaterial();
    renderer->SetSharedMaterial(material);
    const auto sprite = _backgroundLinesSpriteRenderer->Sprite();
    // The texture is written to the configuration's own material, so it shows wherever that
    // material is used. Without a sprite the texture is cleared.
    material->SetMainTexture(sprite ? Platform::Ref<Platform::Texture>(sprite->Texture())
                                    : Platform::Ref<Platform::Texture>());
  }

  // The collider's offset is included here, unlike in the mask polygons.
  const std::vector<Platform::Vector2> silhouette = ColliderWorldPoints(*_silhouetteCollider2D, true);
  if (const auto& paper = background->PaperMeshFilter()) {
    const auto mesh = MeshHelper::CreatePolygonMesh2D(paper->Transform(), silhouette, true);
    paper->SetMesh(mesh);
    // Paper and burn background share one mesh object, so a change to it affects both. The burn
    // mesh is set only when there is a paper filter.
    if (const auto& burn = background->BurnBackgroundMeshFilter()) burn->SetSharedMesh(mesh);
  }
  if (const auto& shadow = background->ShadowMeshFilter()) {
    shadow->SetMesh(MeshHelper::CreateInnerShadowPolygonMesh2D(shadow->Transform(), silhouette,
                                                               kStickerShadowScale, kStickerShadowOffset));
  }
}

// Checks the second outline, at index 1, so at least two are needed. The intersection is examined
// for failure or emptiness and then discarded; no mesh is built.
void NumbersStickerInformer::Test() {
  if (_stickerOulines.size() < 2 || !_stickerOulines[1].Mask() || !_silhouetteCollider2D) {
    LogUtil::LogError(*this, "Test needs a second outline with a mask and a silhouette");
    return;
  }
  const auto collider =
      _stickerOulines[1].Mask()->GameObject()->GetComponent<Platform::PolygonCollider2D>();
  if (!collider) {
    LogUtil::LogError(*this, "Test needs a polygon collider on the second outline's mask");
    return;
  }
  // The collider stays disabled after the check.
  collider->SetEnabled(false);
  const auto maskPoints = ColliderWorldPoints(*collider, false);
  const auto silhouettePoints = ColliderWorldPoints(*_silhouetteCollider2D, false);
  const auto mask = StickerMaskBuilder::ToPolygon(maskPoints);
  const auto silhouette = StickerMaskBuilder::ToPolygon(silhouettePoints);
  if (!mask || !silhouette) return;
  LogTestPolygon(*mask);
  LogTestPolygon(*silhouette);

  ClipperLib::Clipper clipper;
  clipper.AddPath(*mask, ClipperLib::ptSubject, true);
  clipper.AddPath(*silhouette, ClipperLib::ptClip, true);
  ClipperLib::Paths result;
  // Execute can succeed and still find no common area, so an empty result is reported separately
  // from a failure.
  if (!clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd,
                       ClipperLib::pftEvenOdd)) {
    LogUtil::LogError("Ошибка при формировании обводки");
  } else if (result.empty()) {
    LogUtil::LogError("Ошибка при формировании обводки result.Count == 0");
  }
}

}  // namespace Velmoor::App::Numbers
