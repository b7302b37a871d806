/*
 * Turns a render list into OpenGL draw calls in two stages. Draw walks the items and builds ops,
 * each an index range with the state it needs, and sets sprite mask shapes aside. Execute then
 * uploads all vertices and indices at once, joins neighbouring ops of equal state and calls
 * PrepareStencil, Apply and DrawIndices for each run, in that order. Sprite masks, canvas masks
 * and shaders with a stencil of their own share one stencil buffer, so members record what it
 * holds and it is cleared or redrawn when another use needs it.
 */
#include "platform/backend/gl/detail/ListRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Texture2D.h"
#include "platform/backend/gl/detail/MaterialUniforms.h"
#include "platform/backend/gl/detail/TextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Shader.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"

namespace Platform::Gl {

namespace {

// Stencil writes leave out what shows nothing, as the engine's mask shaders clip it.
constexpr float kVisibleAlpha = 0.001f;

// What a perspective view draws with depth: solid meshes, which the list sorts first.
bool UsesDepth(const RenderItem& item) {
  return item.kind == RenderItemKind::Mesh && item.renderQueue <= RenderQueue::GeometryLast;
}

// Where the material's main texture offset and scale move the picture (a sprite's too, so that
// a scrolled belt or surface moves; a sprite's material keeps them at rest unless code moves
// them).
bool Tiles(RenderItemKind kind) {
  return kind == RenderItemKind::Sprite || kind == RenderItemKind::Mesh ||
         kind == RenderItemKind::Line || kind == RenderItemKind::Trail ||
         kind == RenderItemKind::Particles;
}

// glScissor rejects a negative width or height, so an inverted box is given size 0 and lets
// nothing through.
void SetScissor(const PixelBox& box) {
  glScissor(box.x0, box.y0, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0));
}

}  // namespace

// Boxes that do not overlap give an inverted result: x ranges 0..10 and 20..30 become 20..10.
PixelBox PixelBox::Intersect(const PixelBox& other) const {
  return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
          std::min(y1, other.y1)};
}

ListRenderer::ListRenderer(ProgramLibrary& programs, TextureCache& textures)
    : programs_(programs), textures_(textures) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The index buffer binding is stored in the vertex array, so Execute gets it back by binding the
  // array. GL_ARRAY_BUFFER is not stored there and is bound again before each upload.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeVertexLayout();
  glBindVertexArray(0);
}

ListRenderer::~ListRenderer() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void ListRenderer::Draw(const RenderList& list, const ListView& view, const Shader* replacement) {
  view_ = view;
  drawn_ = 0;
  // A copy, because stencil-only canvas entries append vertices of their own. The list's vertices
  // keep their places at the front, so an item's firstVertex stays valid as an index base.
  vertices_.assign(list.Vertices().begin(), list.Vertices().end());
  indices_.clear();
  ops_.clear();
  masks_.clear();
  maskSets_.clear();
  if (view.viewport.Empty()) return;

  const std::vector<RenderItem>& items = list.Items();
  const std::vector<CanvasBatch>& batches = CanvasBatchBuilder::LastBatches();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RenderItem& item = items[i];
    // A mask's triangles go into the shared index buffer but make no op; DrawMasks draws them when
    // a masked item needs them. MaskSetOf sees only the masks gathered so far, so a mask must come
    // before the items it masks.
    if (item.kind == RenderItemKind::SpriteMask) {
      Op shape;
      if (AddTriangles(list, item, shape))
        masks_.push_back({shape.firstIndex, shape.indexCount, &item});
      continue;
    }
    // A canvas batch is one group whose tie is the batch's place (from 1) in the last build.
    if (item.kind == RenderItemKind::Canvas && item.group >= 0 &&
        static_cast<std::size_t>(item.group) < list.Groups().size()) {
      const std::uint64_t tie = list.Groups()[static_cast<std::size_t>(item.group)].tie;
      // A tie of 0, or one past the last build, falls through to AddItem, which draws the item
      // without a batch's masks and clipping.
      if (tie >= 1 && tie <= batches.size()) {
        std::size_t end = i + 1;
        while (end < items.size() && items[end].group == item.group) ++end;
        AddCanvasBatch(list, i, end, batches[static_cast<std::size_t>(tie - 1)], replacement);
        // The loop's own step then moves on to `end`, the first item after the group.
        i = end - 1;
        continue;
      }
    }
    AddItem(list, item, replacement);
  }
  Execute();
}

// Appends whole triangles, moving their indices from the item's own numbering to the shared
// buffer: with a base of 100, the triangle 0 1 2 becomes 100 101 102. A triangle that points past
// vertexCount is dropped and one or two indices left over at the end are ignored. Returns false
// when no triangle was added.
bool ListRenderer::AddTriangles(const std::uint32_t* indices, std::uint32_t count,
                                std::uint32_t base, std::uint32_t vertexCount, Op& op) {
  op.firstIndex = static_cast<std::uint32_t>(indices_.size());
  for (std::uint32_t i = 0; i + 2 < count; i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    indices_.insert(indices_.end(), {base + a, base + b, base + c});
  }
  op.indexCount = static_cast<std::uint32_t>(indices_.size()) - op.firstIndex;
  return op.indexCount > 0;
}

bool ListRenderer::AddTriangles(const RenderList& list, const RenderItem& item, Op& op) {
  // The ranges are summed as std::size_t, since the sum of two 32-bit values could wrap and pass
  // the test.
  if (item.indexCount < 3 || item.vertexCount == 0 ||
      static_cast<std::size_t>(item.firstIndex) + item.indexCount > list.Indices().size() ||
      static_cast<std::size_t>(item.firstVertex) + item.vertexCount > list.Vertices().size())
    return false;
  return AddTriangles(list.Indices().data() + item.firstIndex, item.indexCount, item.firstVertex,
                      item.vertexCount, op);
}

// Collects the state an item is drawn with; the caller adds the index range through AddTriangles.
// A replacement shader decides the technique, while the material and property block still supply
// the values.
ListRenderer::Op ListRenderer::ItemOp(const RenderItem& item, const Shader* replacement) {
  static const int kMainTex = Shader::PropertyToID("_MainTex");
  static const int kUiAlphaClip = Shader::PropertyToID("_UseUIAlphaClip");
  Op op;
  op.material = item.material.Get();
  op.block = item.properties;
  const Shader* shader = op.material != nullptr ? op.material->Shader().Get() : nullptr;
  op.technique = programs_.Resolve(replacement != nullptr ? replacement : shader);
  // The stencil has 8 bits, so the property is rounded and held to 0..255: 2.6 becomes 3 and 300
  // becomes 255.
  if (op.technique.stencil != StencilUse::None)
    op.stencilValue = std::clamp(static_cast<int>(std::lround(PropertyFloat(
                                     op.technique.stencilProperty, op.material, op.block))),
                                 0, 255);
  if (op.technique.stencil == StencilUse::Write) op.alphaClip = kVisibleAlpha;
  if (op.material != nullptr && op.material->HasProperty(kUiAlphaClip) &&
      op.material->GetFloat(kUiAlphaClip) > 0.5f)
    op.alphaClip = kVisibleAlpha;
  op.texture = item.texture;
  // A _MainTex in the property block wins over the item's own texture.
  if (op.block != nullptr)
    if (Ref<Texture> own = op.block->GetTexture(kMainTex)) op.texture = std::move(own);
  if (const auto* picture = dynamic_cast<const Texture2D*>(op.texture.Get()))
    op.snap = picture->Format() == TextureFormat::Alpha8;
  if (Tiles(item.kind) && op.material != nullptr) {
    const Vector2 scale = op.material->MainTextureScale();
    const Vector2 offset = op.material->MainTextureOffset();
    op.mainTexST = {scale.x, scale.y, offset.x, offset.y};
  }
  // Both the view and the item must ask for depth; the rest is drawn in list order alone.
  op.depth = view_.depthTest && UsesDepth(item);
  op.masking = item.maskInteraction;
  if (op.masking != SpriteMaskInteraction::None) op.maskSet = MaskSetOf(item);
  op.scissor = view_.viewport;
  return op;
}

// Returns the index of the set of masks whose sorting range holds the item; masks 0 and 2 give the
// set {0, 2}. An empty set is stored too: the stencil then stays 0, so an item visible inside
// masks shows nowhere and one visible outside shows everywhere.
int ListRenderer::MaskSetOf(const RenderItem& item) {
  setScratch_.clear();
  for (std::size_t m = 0; m < masks_.size(); ++m)
    if (masks_[m].item->MaskRangeHolds(item.sortingLayerValue, item.sortingOrder))
      setScratch_.push_back(static_cast<int>(m));
  // Neighbouring sprites mostly share their masks.
  if (!maskSets_.empty() && maskSets_.back() == setScratch_)
    return static_cast<int>(maskSets_.size()) - 1;
  // Only the last set is compared, so equal sets may be stored twice under different indices. That
  // costs a redraw of the masks but does not change the picture.
  maskSets_.push_back(setScratch_);
  return static_cast<int>(maskSets_.size()) - 1;
}

void ListRenderer::AddItem(const RenderList& list, const RenderItem& item,
                           const Shader* replacement) {
  Op op = ItemOp(item, replacement);
  if (AddTriangles(list, item, op)) ops_.push_back(std::move(op));
}

// Walks the batch's entries and the list's items side by side. The list holds only the entries
// that write colour, so `next` moves on for those alone, while entries that only change the
// stencil bring their geometry from the batch. Skipping the stencil entries would leave the masked
// entries after them testing against values nobody wrote.
void ListRenderer::AddCanvasBatch(const RenderList& list, std::size_t begin, std::size_t end,
                                  const CanvasBatch& batch, const Shader* replacement) {
  const std::vector<RenderItem>& items = list.Items();
  std::size_t next = begin;
  for (const CanvasBatchEntry& entry : batch.entries) {
    Op op;
    if (entry.stencil.colorWrite) {
      // The list holds the batch's colour-drawing entries in order; anything else means the
      // batch was rebuilt since, and the rest draws without its masks.
      if (next >= end || items[next].vertexCount != entry.vertexCount) break;
      op = ItemOp(items[next++], replacement);
      if (!AddTriangles(list, items[next - 1], op)) continue;
    } else {
      if (static_cast<std::size_t>(entry.firstVertex) + entry.vertexCount > batch.vertices.size() ||
          static_cast<std::size_t>(entry.firstIndex) + entry.indexCount > batch.indices.size())
        continue;
      // A temporary item, so that ItemOp builds the state of this op as well.
      RenderItem stencilOnly;
      stencilOnly.kind = RenderItemKind::Canvas;
      stencilOnly.material = entry.material;
      stencilOnly.texture = entry.texture;
      op = ItemOp(stencilOnly, replacement);
      // DrawnItems counts the list's items, and this entry is not one of them.
      op.counts = false;
      // Taken before the insert: the entry's vertices begin here and its indices are relative to
      // the first of them.
      const auto base = static_cast<std::uint32_t>(vertices_.size());
      vertices_.insert(vertices_.end(), batch.vertices.begin() + entry.firstVertex,
                       batch.vertices.begin() + entry.firstVertex + entry.vertexCount);
      if (!AddTriangles(batch.indices.data() + entry.firstIndex, entry.indexCount, base,
                        entry.vertexCount, op))
        continue;
    }
    // With the batch set, PrepareStencil and Apply use op.stencil and the canvas matrix; without
    // it they ignore both.
    op.batch = &batch;
    op.stencil = entry.stencil;
    if (entry.stencil.operation != StencilOperation::Keep) op.alphaClip = kVisibleAlpha;
    if (entry.hasClipRect) {
      const Rect& r = entry.clipRect;
      op.clip = true;
      op.clipRect = {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
      op.clipSoftness = entry.clipSoftness;
      // The scissor is only the upright pixel box around the clip rectangle, which is larger than
      // the rectangle on a rotated canvas, so the program gets the rectangle itself as well.
      op.scissor = view_.viewport.Intersect(ScissorOf(batch, r));
      if (op.scissor.Empty()) {
        // Takes back the indices just added, so that the next op begins where the last kept one
        // ends and can still merge with it.
        indices_.resize(op.firstIndex);
        continue;
      }
    }
    ops_.push_back(std::move(op));
  }
  // Items not matched to an entry, after a mismatch above, are drawn as plain items.
  for (; next < end; ++next) AddItem(list, items[next], replacement);
}

// Finds the pixel box around a canvas rectangle by taking its four corners from canvas to world to
// clip space and on to viewport pixels. In a viewport spanning x 0..200, a corner with clip x / w
// of -0.5 lands at (-0.5 + 1) * 0.5 * 200 = 50.
PixelBox ListRenderer::ScissorOf(const CanvasBatch& batch, const Rect& rect) const {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  const PixelBox& v = view_.viewport;
  for (const Vector3& corner :
       {Vector3{rect.XMin(), rect.YMin(), 0}, Vector3{rect.XMin(), rect.YMax(), 0},
        Vector3{rect.XMax(), rect.YMax(), 0}, Vector3{rect.XMax(), rect.YMin(), 0}}) {
    const Vector3 world = batch.rootCanvasToWorld.MultiplyPoint3x4(corner);
    const Vector4 clip = view_.worldToClip * Vector4(world.x, world.y, world.z, 1.0f);
    // A corner behind a perspective camera: leave the cutting to the program.
    if (clip.w <= 1e-6f) return v;
    const float x = static_cast<float>(v.x0) +
                    (clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(v.x1 - v.x0);
    const float y = static_cast<float>(v.y0) +
                    (clip.y / clip.w + 1.0f) * 0.5f * static_cast<float>(v.y1 - v.y0);
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  auto whole = [](float value) {
    // A corner close to the camera's plane can land extremely far away, so the value is clamped to
    // what an int holds before it is rounded.
    return static_cast<int>(std::lround(std::clamp(value, -1e8f, 1e8f)));
  };
  return {whole(x0), whole(y0), whole(x1), whole(y1)};
}

// Two ops can share a draw call when b's indices directly follow a's and all drawing state is
// equal: after an op with 6 indices from 0, b must start at 6. `counts` is not compared because it
// does not affect drawing; Execute adds it up for each op.
bool ListRenderer::Mergeable(const Op& a, const Op& b) {
  if (b.firstIndex != a.firstIndex + a.indexCount) return false;
  // An op that writes the stencil is drawn by itself. Testing a is enough, since b would have to
  // have the same stencil state to merge.
  const bool aWrites = a.technique.stencil == StencilUse::Write ||
                       (a.batch != nullptr && a.stencil.operation != StencilOperation::Keep);
  if (aWrites) return false;
  return a.technique == b.technique && a.stencilValue == b.stencilValue &&
         a.material == b.material && a.block == b.block && a.texture == b.texture &&
         a.mainTexST == b.mainTexST && a.alphaClip == b.alphaClip && a.snap == b.snap &&
         a.depth == b.depth && a.masking == b.masking && a.maskSet == b.maskSet &&
         a.batch == b.batch && a.stencil == b.stencil && a.clip == b.clip &&
         a.clipRect == b.clipRect && a.clipSoftness == b.clipSoftness && a.scissor == b.scissor;
}

void ListRenderer::Execute() {
  if (ops_.empty()) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(RenderVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
               GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  // Must agree with the calls above, because ApplyDepth does nothing when the remembered value
  // already matches.
  depthOn_ = false;
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_STENCIL_TEST);
  // Other drawing may have changed the context since the last Execute, so nothing remembered from
  // it is relied on and each program gets its view uniforms again on first use.
  stencilHolds_ = StencilHolds::Nothing;
  stencilSet_ = -1;
  stencilBatch_ = nullptr;
  lastProgram_ = nullptr;
  lastMaterial_ = nullptr;
  lastBlock_ = nullptr;
  programsViewed_.clear();
  ClearStencil();
  for (std::size_t i = 0; i < ops_.size();) {
    std::size_t end = i + 1;
    std::uint32_t count = ops_[i].indexCount;
    int items = ops_[i].counts ? 1 : 0;
    // Each op is compared with the one before it, so a run can grow: ops of 6, 6 and 12 indices
    // become one call for 24, starting at the first op's index.
    while (end < ops_.size() && Mergeable(ops_[end - 1], ops_[end])) {
      count += ops_[end].indexCount;
      items += ops_[end].counts ? 1 : 0;
      ++end;
    }
    // The stencil comes first because DrawMasks calls Apply for the mask shapes, which changes the
    // program, texture, colour mask and scissor. Apply for the op itself then sets them all again.
    PrepareStencil(ops_[i]);
    Apply(ops_[i]);
    DrawIndices(ops_[i].firstIndex, count);
    drawn_ += items;
    i = end;
  }
  // The write masks also limit glClear, so they are left fully open for whoever clears next.
  ApplyDepth(false);
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glBindVertexArray(0);
}

void ListRenderer::ApplyDepth(bool depth) {
  if (depth == depthOn_) return;
  depthOn_ = depth;
  if (depth) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  } else {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
  }
}

// glClear obeys the scissor and the stencil mask. Setting both first clears all 8 bits, and only
// inside this view's viewport. The op's own scissor is set later by Apply.
void ListRenderer::ClearStencil() {
  SetScissor(view_.viewport);
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  stencilHolds_ = StencilHolds::Nothing;
  stencilSet_ = -1;
}

// Rebuilds the stencil as a count of the masks over each pixel, with colour writes off: where two
// masks overlap it holds 2, outside both 0.
void ListRenderer::DrawMasks(int set) {
  ClearStencil();
  for (int m : maskSets_[static_cast<std::size_t>(set)]) {
    const SpriteMaskShape& shape = masks_[static_cast<std::size_t>(m)];
    Op op;
    op.technique.colorWrite = false;
    op.material = shape.item->material.Get();
    op.texture = shape.item->texture;
    // The mask's own cut-off decides which parts of its picture count as covered.
    op.alphaClip = shape.item->maskAlphaCutoff;
    op.scissor = view_.viewport;
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    // GL_INCR stops at 255 rather than wrapping to 0, so a pixel under a great many masks still
    // counts as inside.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glStencilMask(0xFF);
    Apply(op);
    DrawIndices(shape.firstIndex, shape.indexCount);
  }
  stencilHolds_ = StencilHolds::MaskSet;
  stencilSet_ = set;
}

// Picks one use of the stencil for the op: sprite masks first, then canvas masks, then the
// shader's own stencil. It must run before Apply for the same op.
void ListRenderer::PrepareStencil(const Op& op) {
  if (op.masking != SpriteMaskInteraction::None) {
    // Consecutive items with the same set reuse the count already in the buffer.
    if (stencilHolds_ != StencilHolds::MaskSet || stencilSet_ != op.maskSet) DrawMasks(op.maskSet);
    glStencilMask(0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (op.masking == SpriteMaskInteraction::VisibleInsideMask) {
      glStencilFunc(GL_LEQUAL, 1, 0xFF);  // 1 <= the number of masks here
    } else {
      glStencilFunc(GL_EQUAL, 0, 0xFF);
    }
    return;
  }
  const bool canvasStencil =
      op.batch != nullptr && (op.stencil.test || op.stencil.operation != StencilOperation::Keep);
  if (canvasStencil) {
    // A batch's masks count up from a clear stencil.
    if (stencilBatch_ != op.batch) {
      // An untouched stencil is already 0, so the first batch needs no clear.
      if (stencilHolds_ != StencilHolds::Nothing) ClearStencil();
      stencilBatch_ = op.batch;
      stencilHolds_ = StencilHolds::Other;
    }
    glStencilFunc(op.stencil.test ? GL_EQUAL : GL_ALWAYS, std::clamp(op.stencil.reference, 0, 255),
                  0xFF);
    // With a test against 1, an increment raises the stencil to 2 only inside the parent mask,
    // which nests masks; a decrement tested against 2 takes it back to 1.
    const GLenum pass = op.stencil.operation == StencilOperation::Increment   ? GL_INCR
                        : op.stencil.operation == StencilOperation::Decrement ? GL_DECR
                                                                              : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, pass);
    glStencilMask(pass == GL_KEEP ? 0 : 0xFF);
    return;
  }
  switch (op.technique.stencil) {
    case StencilUse::Write:
      glStencilFunc(GL_ALWAYS, op.stencilValue, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glStencilMask(0xFF);
      // Records that the buffer no longer holds a mask set or a batch's counts, so the next masked
      // item redraws its masks and the next canvas mask starts from a clear.
      stencilHolds_ = StencilHolds::Other;
      stencilBatch_ = nullptr;
      return;
    // No clear here: the test reads what earlier Write ops left in the buffer.
    case StencilUse::Test:
      glStencilFunc(GL_EQUAL, op.stencilValue, 0xFF);
      break;
    case StencilUse::None:
      glStencilFunc(GL_ALWAYS, 0, 0xFF);
      break;
  }
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilMask(0);
}

// Sets all state of an op except the stencil, which PrepareStencil owns.
void ListRenderer::Apply(const Op& op) {
  const Program& program = programs_.Get(op.technique);
  const bool programChanged = &program != lastProgram_;
  if (programChanged) glUseProgram(program.id);
  // Uniform values stay with their program when another is in use, so the view's values are sent
  // once per program in an Execute, even when programs alternate.
  if (std::find(programsViewed_.begin(), programsViewed_.end(), &program) ==
      programsViewed_.end()) {
    programsViewed_.push_back(&program);
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &view_.worldToClip.m00);
    const PixelBox& v = view_.viewport;
    glUniform4f(program.viewport, static_cast<float>(v.x0), static_cast<float>(v.y0),
                static_cast<float>(v.x1 - v.x0), static_cast<float>(v.y1 - v.y0));
    glUniform1f(program.pass, 0.0f);
  }
  // Vertices are in world space and clip rectangles in the root canvas's space, so the program
  // needs the inverse of the canvas matrix. Ops outside a batch have no clip rectangle and get the
  // identity.
  const Matrix4x4 toCanvas =
      op.batch != nullptr ? op.batch->rootCanvasToWorld.Inverse() : Matrix4x4::Identity();
  glUniformMatrix4fv(program.worldToCanvas, 1, GL_FALSE, &toCanvas.m00);
  glUniform4f(program.mainTexST, op.mainTexST.x, op.mainTexST.y, op.mainTexST.z, op.mainTexST.w);
  glUniform3f(program.snap, op.snap ? 1.0f : 0.0f,
              static_cast<float>(view_.viewport.x1 - view_.viewport.x0),
              static_cast<float>(view_.viewport.y1 - view_.viewport.y0));
  glUniform1f(program.clip, op.clip ? 1.0f : 0.0f);
  glUniform4f(program.clipRect, op.clipRect.x, op.clipRect.y, op.clipRect.z, op.clipRect.w);
  glUniform2f(program.clipSoftness, op.clipSoftness.x, op.clipSoftness.y);
  glUniform1f(program.alphaClip, op.alphaClip);
  if (programChanged || op.material != lastMaterial_ || op.block != lastBlock_)
    SetMaterialUniforms(program, op.material, op.block, textures_);
  lastProgram_ = &program;
  lastMaterial_ = op.material;
  lastBlock_ = op.block;
  // Comes after the material's uniforms, so that unit 0 ends up with the op's own texture.
  textures_.Bind(op.texture, 0);
  ApplyBlend(op.technique.blend);
  ApplyDepth(op.depth);
  // Either the technique or the canvas entry can turn colour off, which leaves an op that only
  // touches the stencil.
  const bool color = op.technique.colorWrite && (op.batch == nullptr || op.stencil.colorWrite);
  glColorMask(color, color, color, color);
  SetScissor(op.scissor);
}

void ListRenderer::DrawIndices(std::uint32_t first, std::uint32_t count) {
  // With an index buffer bound, the last argument is an offset in bytes: first index 6 becomes
  // byte 24.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
}

}  // namespace Platform::Gl
