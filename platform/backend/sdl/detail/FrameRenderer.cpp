/*
 * Draws a camera's items or the overlay canvases as triangles through SDL_RenderGeometry.
 * DrawCamera and DrawOverlay each build a Projection and refill list_, and DrawList then walks the
 * items in order. It picks the clip rectangles for an item from the sprite masks or from
 * CanvasClip, and DrawItem projects the vertices and submits them once per rectangle. The list,
 * the scratch vectors and the clip caches are members reused by every pass, so one pass must
 * finish before the next begins. Boxes are in target pixels with y running down, while the
 * engine's rectangles have y running up.
 */
#include "platform/backend/sdl/detail/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/detail/TextureCache.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"

namespace Platform::Sdl {

namespace {

// Bounds start inside out, with the low corner at +kFar and the high one at -kFar, so the first
// point added sets both.
constexpr float kFar = 1e9f;

int Round(float value) { return static_cast<int>(std::lround(value)); }

// The clamp is needed because a tint may exceed 1: 200 times 1.5 is 300 and becomes 255 instead of
// wrapping round.
std::uint8_t Times(std::uint8_t a, float b) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(a * b), 0L, 255L));
}

// An item without a material or shader blends by alpha, so its transparency still shows.
SDL_BlendMode BlendOf(const Material* material) {
  if (material == nullptr || !material->Shader()) return SDL_BLENDMODE_BLEND;
  switch (material->Shader()->Blend()) {
    case ShaderBlend::Opaque:
      return SDL_BLENDMODE_NONE;
    case ShaderBlend::Additive:
      return SDL_BLENDMODE_ADD;
    case ShaderBlend::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// (layer, order) after (backLayer, backOrder) and up to (frontLayer, frontOrder).
bool InRange(int layer, int order, int backLayer, int backOrder, int frontLayer, int frontOrder) {
  // The layer decides and the order only breaks ties. With back (0, 5) and front (1, 2), items at
  // (0, 6) and (1, 2) are in, while (0, 5) and (1, 3) are out.
  const bool afterBack = layer != backLayer ? layer > backLayer : order > backOrder;
  const bool upToFront = layer != frontLayer ? layer < frontLayer : order <= frontOrder;
  return afterBack && upToFront;
}

}  // namespace

// Boxes that do not meet give an inverted result, not one of zero size, so callers test Empty()
// before they use it.
FrameRenderer::Box FrameRenderer::Box::Intersect(const Box& other) const {
  return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
          std::min(y1, other.y1)};
}

bool FrameRenderer::Projection::Project(const Vector3& world, SDL_FPoint& out) const {
  if (overlay) {
    // Overlay positions are already pixels, so only y is turned over.
    out = {world.x, height - world.y};
    return true;
  }
  const Vector3 v = worldToCamera.MultiplyPoint3x4(world);
  // The camera looks down its negative z axis, so depth is positive in front of it.
  const float depth = -v.z;
  float nx = v.x * scaleX, ny = v.y * scaleY;
  if (!orthographic) {
    // A point at or behind the eye has no place on the screen, and the divide below would blow up
    // or mirror it. DrawItem drops the triangles that use such a point.
    if (depth <= 1e-4f) return false;
    nx /= depth;
    ny /= depth;
  }
  // Maps -1..1 onto the camera's pixel rectangle. For a full 1280 x 720 target, (0.5, 0.5) lands
  // at x = 960 and y = 720 - 540 = 180.
  out = {rectX + (nx + 1.0f) * 0.5f * rectW, height - (rectY + (ny + 1.0f) * 0.5f * rectH)};
  return std::isfinite(out.x) && std::isfinite(out.y);
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, TextureCache& textures)
    : renderer_(renderer), textures_(textures) {
  SDL_RendererInfo info{};
  // Vertices are rounded to whole pixels only for SDL's software renderer. If the query fails,
  // rounding stays off.
  snapToPixels_ =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void FrameRenderer::DrawCamera(const Camera& camera, int width, int height) {
  Projection projection;
  projection.overlay = false;
  projection.orthographic = camera.Orthographic();
  projection.worldToCamera = camera.WorldToCameraMatrix();
  const float aspect = camera.Aspect();
  if (projection.orthographic) {
    // A size of 0 would divide by zero, so it counts as 1. With size 5, scaleY is 0.2, and a point
    // 5 units above the centre reaches 1, the top edge.
    const float size = camera.OrthographicSize() != 0.0f ? camera.OrthographicSize() : 1.0f;
    projection.scaleX = 1.0f / (size * aspect);
    projection.scaleY = 1.0f / size;
  } else {
    // t is half the view's height at depth 1; a 90 degree field of view gives 1.
    const float t = std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    projection.scaleX = 1.0f / (t * aspect);
    projection.scaleY = 1.0f / t;
  }
  const Rect pixels = camera.PixelRect();
  projection.rectX = pixels.X();
  projection.rectY = pixels.Y();
  projection.rectW = pixels.Width();
  projection.rectH = pixels.Height();
  projection.height = static_cast<float>(height);
  const Box whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  // Flips the rectangle to y down: a camera on the lower half of a 720 high target has y from 0 to
  // 360, which becomes 360 to 720 here.
  const Box viewport =
      whole.Intersect({pixels.X(), height - pixels.YMax(), pixels.XMax(), height - pixels.Y()});
  // Reset before the early return, so a camera with nothing in view reports 0 items. The count
  // covers this pass only.
  drawnItems_ = 0;
  if (viewport.Empty()) return;
  const CameraClearFlags flags = camera.ClearFlags();
  // With any other flag the target keeps what was drawn before, which lets cameras stack.
  if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) {
    const Color32 background = RenderSettings::ClearColor(camera);
    // The fill obeys the clip rectangle, so one left over would cut it short. Blending is off so
    // that the background's alpha is written as it is.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    // The size comes from the rounded edges, not from a rounded size. Viewports that meet at 360.5
    // both use 361, which leaves no gap or overlap between them.
    const SDL_Rect rect{Round(viewport.x0), Round(viewport.y0),
                        Round(viewport.x1) - Round(viewport.x0),
                        Round(viewport.y1) - Round(viewport.y0)};
    SDL_RenderFillRect(renderer_, &rect);
  }
  list_.Gather(camera);
  DrawList(list_, projection, viewport);
}

void FrameRenderer::DrawOverlay(int width, int height) {
  Projection projection;
  projection.height = static_cast<float>(height);
  drawnItems_ = 0;
  // Nothing is cleared, so the canvases go on top of what the target already holds.
  list_.GatherOverlay();
  DrawList(list_, projection, {0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void FrameRenderer::DrawList(const RenderList& list, const Projection& projection,
                             const Box& viewport) {
  // Both caches hold pixels of one list under one projection, and the canvas clips also keep a
  // running position, so neither may carry over to another pass.
  spriteMasks_.clear();
  batchClips_.clear();
  // Masks are gathered in a pass of their own, because a sprite may come before its mask in the
  // list.
  for (const RenderItem& item : list.Items()) {
    if (item.kind != RenderItemKind::SpriteMask) continue;
    spriteMasks_.push_back({BoundsOf(list, item, projection), item.maskBackLayerValue,
                            item.maskBackOrder, item.maskFrontLayerValue, item.maskFrontOrder});
  }
  for (const RenderItem& item : list.Items()) {
    switch (item.kind) {
      case RenderItemKind::SpriteMask:
        continue;  // masks draw nothing; their rectangles clip the sprites they mask
      case RenderItemKind::Canvas: {
        Box clip;
        // CanvasClip moves on to the batch's next entry with each call, so it must be asked once
        // for each canvas item, in list order.
        DrawItem(list, item, projection,
                 CanvasClip(list, item, projection, clip) ? viewport.Intersect(clip) : viewport);
        continue;
      }
      default:
        break;
    }
    if (item.maskInteraction == SpriteMaskInteraction::None) {
      DrawItem(list, item, projection, viewport);
      continue;
    }
    bool any = false;
    Box around{kFar, kFar, -kFar, -kFar};
    for (const SpriteMaskBox& mask : spriteMasks_) {
      if (!InRange(item.sortingLayerValue, item.sortingOrder, mask.backLayer, mask.backOrder,
                   mask.frontLayer, mask.frontOrder))
        continue;
      any = true;
      if (item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        DrawItem(list, item, projection, viewport.Intersect(mask.box));
      } else {
        around = {std::min(around.x0, mask.box.x0), std::min(around.y0, mask.box.y0),
                  std::max(around.x1, mask.box.x1), std::max(around.y1, mask.box.y1)};
      }
    }
    // The loop above has drawn the sprite in each mask that applies. If none did, it stays hidden.
    if (item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) continue;
    // With no mask in range, the whole sprite lies outside and is drawn in one go.
    if (!any || around.Empty()) {
      DrawItem(list, item, projection, viewport);
      continue;
    }
    // Outside the masks' rectangle: the bands above, below, left and right of it.
    const Box& v = viewport;
    // With a hole from (100, 50) to (300, 250) in a 1280 x 720 viewport, the upper band has y 0 to
    // 50 and the lower one 250 to 720, both at full width. The side bands cover only y 50 to 250,
    // with x 0 to 100 and 300 to 1280. The bands never overlap, so a translucent sprite is not
    // blended twice.
    const Box bands[] = {{v.x0, v.y0, v.x1, around.y0},
                         {v.x0, around.y1, v.x1, v.y1},
                         {v.x0, around.y0, around.x0, around.y1},
                         {around.x1, around.y0, v.x1, around.y1}};
    for (const Box& band : bands) DrawItem(list, item, projection, v.Intersect(band));
  }
  // The clip stays set on the renderer and would cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::DrawItem(const RenderList& list, const RenderItem& item,
                             const Projection& projection, const Box& clip) {
  if (clip.Empty() || item.indexCount < 3 || item.vertexCount == 0) return;
  // The name is looked up once, on the first draw.
  static const int kColorId = Shader::PropertyToID("_Color");
  const Material* material = item.material.Get();
  Color tint = Color::White();
  if (material != nullptr && material->HasProperty(kColorId)) tint = material->GetColor(kColorId);
  // No shader runs here to apply the material's colour, so it is multiplied into the vertex
  // colours, and white skips that work.
  const bool tinted = tint != Color::White();
  Vector2 uvScale{1, 1}, uvOffset{0, 0};
  // Only these kinds take the material's tiling; sprites and canvas items keep their UVs as they
  // come.
  const bool tiles = item.kind == RenderItemKind::Mesh || item.kind == RenderItemKind::Line ||
                     item.kind == RenderItemKind::Trail || item.kind == RenderItemKind::Particles;
  if (tiles && material != nullptr) {
    uvScale = material->MainTextureScale();
    uvOffset = material->MainTextureOffset();
  }
  SDL_Texture* texture = textures_.Get(item.texture);
  int texW = 1, texH = 1;
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  // SDL's software renderer draws rectangles by blitting whole texels, truncating the rect it
  // derives from the UVs: a UV a hair below a texel edge (1 - v rounds so) would start a texel
  // early. UVs that close to an edge go onto it.
  auto snap = [](float uv, int size) {
    // With 256 texels, a UV of 0.4999999 is texel 127.99997, which is within 0.001 of 128 and
    // becomes exactly 0.5.
    const float texels = uv * static_cast<float>(size);
    const float edge = std::round(texels);
    return std::fabs(texels - edge) < 1e-3f ? edge / static_cast<float>(size) : uv;
  };

  vertices_.clear();
  valid_.clear();
  const auto& source = list.Vertices();
  for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
    const RenderVertex& v = source[item.firstVertex + i];
    SDL_Vertex out;
    // A vertex that fails to project still takes its slot, so valid_ and vertices_ stay aligned
    // and the item's indices need no renumbering.
    valid_.push_back(projection.Project(v.position, out.position));
    Color32 c = v.color;
    if (tinted)
      c = {Times(c.r, tint.r), Times(c.g, tint.g), Times(c.b, tint.b), Times(c.a, tint.a)};
    out.color = {c.r, c.g, c.b, c.a};
    // SDL's rows run top to bottom.
    out.tex_coord = {std::clamp(snap(v.uv.x * uvScale.x + uvOffset.x, texW), 0.0f, 1.0f),
                     std::clamp(snap(1.0f - (v.uv.y * uvScale.y + uvOffset.y), texH), 0.0f, 1.0f)};
    if (snapToPixels_) out.position = {std::round(out.position.x), std::round(out.position.y)};
    vertices_.push_back(out);
  }
  indices_.clear();
  const auto& indices = list.Indices();
  // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
  for (std::uint32_t i = 0; i + 2 < item.indexCount; i += 3) {
    const std::uint32_t a = indices[item.firstIndex + i], b = indices[item.firstIndex + i + 1],
                        c = indices[item.firstIndex + i + 2];
    // Indices count from the item's own first vertex. A triangle that points past the item's
    // vertices is dropped alone, and the rest still draws.
    if (a >= item.vertexCount || b >= item.vertexCount || c >= item.vertexCount) continue;
    if (!valid_[a] || !valid_[b] || !valid_[c]) continue;
    indices_.push_back(static_cast<int>(a));
    indices_.push_back(static_cast<int>(b));
    indices_.push_back(static_cast<int>(c));
  }
  if (indices_.empty()) return;
  // SDL takes the blend mode from the texture when there is one and from the renderer's draw state
  // otherwise, so it is set where it will be read.
  const SDL_BlendMode blend = BlendOf(material);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  Submit(texture, clip);
}

void FrameRenderer::Submit(SDL_Texture* texture, const Box& clip) {
  SetClip(clip);
  // Counts successful submissions, not list items: a sprite drawn in four bands adds four.
  if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) == 0) {
    ++drawnItems_;
  }
}

void FrameRenderer::SetClip(const Box& clip) {
  // Edges are rounded, not sizes, so neighbouring bands share the same pixel edge. The max turns
  // an inverted box into an empty one.
  const int x0 = Round(clip.x0), y0 = Round(clip.y0);
  const SDL_Rect rect{x0, y0, std::max(0, Round(clip.x1) - x0), std::max(0, Round(clip.y1) - y0)};
  SDL_RenderSetClipRect(renderer_, &rect);
}

FrameRenderer::Box FrameRenderer::BoundsOf(const RenderList& list, const RenderItem& item,
                                           const Projection& projection) const {
  Box box{kFar, kFar, -kFar, -kFar};
  for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
    SDL_FPoint p;
    // Points that cannot be projected are left out. If none can be, the box stays inside out.
    if (!projection.Project(list.Vertices()[item.firstVertex + i].position, p)) continue;
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  }
  return box;
}

// Finds an item's clip by its position among the batch's drawn entries. When it returns false,
// clip is left untouched and the caller uses the whole viewport.
bool FrameRenderer::CanvasClip(const RenderList& list, const RenderItem& item,
                               const Projection& projection, Box& clip) {
  // A canvas batch is one group whose tie is the batch's place (from 1) in the last build; its
  // items are the batch's colour-drawing entries in order.
  if (item.group < 0 || static_cast<std::size_t>(item.group) >= list.Groups().size()) return false;
  const std::vector<CanvasBatch>& batches = CanvasBatchBuilder::LastBatches();
  const std::uint64_t tie = list.Groups()[static_cast<std::size_t>(item.group)].tie;
  // A tie of 3 means batches[2], and 0 means the group has no batch.
  if (tie == 0 || tie > batches.size()) return false;
  const int batch = static_cast<int>(tie - 1);
  const CanvasBatch& source = batches[static_cast<std::size_t>(batch)];
  BatchClips& clips = ClipsOf(batch, source, projection);
  if (clips.next >= static_cast<int>(clips.drawnEntries.size())) return false;
  const int entry = clips.drawnEntries[static_cast<std::size_t>(clips.next++)];
  // Checks that the list and the batch are still in step: an item with another vertex count gets
  // no clip rather than a wrong one.
  if (source.entries[static_cast<std::size_t>(entry)].vertexCount != item.vertexCount) return false;
  if (!clips.clipped[static_cast<std::size_t>(entry)]) return false;
  clip = clips.clip[static_cast<std::size_t>(entry)];
  return true;
}

// Works out the clips of a whole batch at its first item, because an entry's clip depends on the
// masks opened and closed before it. The result is returned by reference so that CanvasClip can
// advance next in the cache.
FrameRenderer::BatchClips& FrameRenderer::ClipsOf(int batch, const CanvasBatch& source,
                                                  const Projection& projection) {
  auto found = batchClips_.find(batch);
  if (found != batchClips_.end()) return found->second;
  BatchClips& clips = batchClips_[batch];
  const std::size_t count = source.entries.size();
  clips.clip.assign(count, Box{});
  clips.clipped.assign(count, false);
  auto project = [&](const Vector3& world, Box& box) {
    SDL_FPoint p;
    if (!projection.Project(world, p)) return;
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
           std::max(box.y1, p.y)};
  };
  // The masks' rectangles, outermost first: an entry that tests the stencil at reference n
  // draws inside the first n of them.
  std::vector<Box> masks;
  for (std::size_t i = 0; i < count; ++i) {
    const CanvasBatchEntry& entry = source.entries[i];
    Box clip{-kFar, -kFar, kFar, kFar};
    bool clipped = false;
    if (entry.hasClipRect) {
      const Rect& r = entry.clipRect;
      Box box{kFar, kFar, -kFar, -kFar};
      // All four corners are projected, since a rotated canvas turns the rectangle and only the
      // box around it can serve as a clip.
      for (const Vector3& corner : {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0},
                                    Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.YMin(), 0}})
        project(source.rootCanvasToWorld.MultiplyPoint3x4(corner), box);
      clip = clip.Intersect(box);
      clipped = true;
    }
    if (entry.stencil.test) {
      // With three masks open, a reference of 2 clips to masks[0] and masks[1] only. A negative
      // reference counts as 0, and one above the open masks uses all of them.
      const std::size_t depth =
          std::min(masks.size(), static_cast<std::size_t>(std::max(0, entry.stencil.reference)));
      for (std::size_t k = 0; k < depth; ++k) clip = clip.Intersect(masks[k]);
      clipped = clipped || depth > 0;
    }
    clips.clip[i] = clip;
    clips.clipped[i] = clipped;
    // The mask is pushed after its own clip is worked out, so it limits the entries that follow
    // and not itself.
    if (entry.stencil.operation == StencilOperation::Increment) {
      Box own{kFar, kFar, -kFar, -kFar};
      for (std::uint32_t v = 0; v < entry.vertexCount; ++v)
        project(source.vertices[entry.firstVertex + v].position, own);
      // A nested mask is stored already cut by its surroundings: x 0 to 200 inside an outer mask
      // of 100 to 300 is kept as 100 to 200.
      masks.push_back(clipped ? own.Intersect(clip) : own);
    } else if (entry.stencil.operation == StencilOperation::Decrement && !masks.empty()) {
      masks.pop_back();
    }
    // An entry that writes only the stencil yields no item in the list, so counting it would shift
    // every later clip by one.
    if (entry.stencil.colorWrite) clips.drawnEntries.push_back(static_cast<int>(i));
  }
  return clips;
}

}  // namespace Platform::Sdl
