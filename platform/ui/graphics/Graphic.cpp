/*
 * Turns changes to a canvas element into a queued rebuild, tests screen points against it and
 * fades its renderer's colour. A setter or lifecycle callback sets a dirty flag and registers the
 * element; Rebuild later uses up the flags, sending mesh and material to the CanvasRenderer. The
 * flags outlive a culled frame, and OnCullingChanged queues the element again once it shows. Dirty
 * calls on an inactive graphic are dropped, so OnEnable marks everything anew. Fades write to the
 * renderer and leave color_ and the mesh alone.
 */
#include "platform/ui/graphics/Graphic.h"

#include <cmath>

#include "platform/assets/Texture2D.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/graphics/BaseMeshEffect.h"
#include "platform/ui/graphics/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform {

enum class FadeMode { All, RGB, Alpha };

// The start is the renderer's colour at the moment the fade begins, not color_, so a fade that
// replaces another goes on from the colour reached so far.
struct Graphic::Fade {
  Platform::Color start;
  Platform::Color target;
  float duration = 0.0f;
  bool ignoreTimeScale = false;
  FadeMode mode = FadeMode::All;
};

namespace {
// Blends all four channels, then puts the start values back in those the mode excludes. Fading
// only alpha from (1, 0.5, 0, 1) to (0, 0, 0, 0) gives (1, 0.5, 0, 0.75) at t = 0.25.
Platform::Color FadeValue(const Graphic::Fade& fade, float t) {
  Platform::Color c = Platform::Color::Lerp(fade.start, fade.target, t);
  if (fade.mode == FadeMode::Alpha) {
    c.r = fade.start.r;
    c.g = fade.start.g;
    c.b = fade.start.b;
  } else if (fade.mode == FadeMode::RGB) {
    c.a = fade.start.a;
  }
  return c;
}

Routine RunFade(Ref<CanvasRenderer> renderer, std::shared_ptr<Graphic::Fade> fade) {
  float elapsed = 0.0f;
  while (elapsed < fade->duration) {
    elapsed += fade->ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Tested after each wait, because the renderer can be destroyed between frames.
    if (!renderer) co_return;
    renderer->SetColor(FadeValue(*fade, Mathf::Clamp01(elapsed / fade->duration)));
    co_await NextFrame{};
  }
  if (renderer) renderer->SetColor(FadeValue(*fade, 1.0f));
}

// Screen pixels of a world point for the canvas's mode (overlay: x, y are pixels).
Vector2 ToScreen(const Canvas& canvas, const Vector3& world) {
  if (canvas.RenderMode() == RenderMode::ScreenSpaceCamera && canvas.WorldCamera()) {
    Vector3 s = canvas.WorldCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  return {world.x, world.y};
}

// The inverse of ToScreen. A screen point has no depth, so the reference point supplies it: its
// camera depth in camera mode, its z otherwise.
Vector3 FromScreen(const Canvas& canvas, const Vector2& screen, const Vector3& reference) {
  if (canvas.RenderMode() == RenderMode::ScreenSpaceCamera && canvas.WorldCamera()) {
    Camera& camera = *canvas.WorldCamera();
    float depth = camera.WorldToScreenPoint(reference).z;
    return camera.ScreenToWorldPoint({screen.x, screen.y, depth});
  }
  return {screen.x, screen.y, reference.z};
}
}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(const Platform::Color& color) {
  if (color_ == color) return;
  color_ = color;
  SetVerticesDirty();
}

Ref<Platform::Material> Graphic::Material() const {
  return material_ ? material_ : DefaultMaterial();
}

void Graphic::SetMaterial(Ref<Platform::Material> material) {
  if (material_ == material) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

Ref<Platform::Material> Graphic::DefaultMaterial() const {
  return Canvas::GetDefaultCanvasMaterial();
}

// Each modifier receives the previous one's result, so their order matters. A modifier that is a
// Behaviour takes part only while active and enabled; one that is not a Behaviour always does.
Ref<Platform::Material> Graphic::MaterialForRendering() const {
  Ref<Platform::Material> current = Material();
  for (const Ref<IMaterialModifier>& modifier : GetComponents<IMaterialModifier>()) {
    auto* behaviour = dynamic_cast<Behaviour*>(modifier.Get());
    if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
    current = modifier->GetModifiedMaterial(current);
  }
  return current;
}

// Looks at the material set on this graphic, not at the default one. A material without the
// property and one with an empty slot both fall back to white.
Ref<Platform::Texture> Graphic::MainTexture() const {
  if (material_ && material_->HasProperty("_MainTex")) {
    if (Ref<Platform::Texture> texture = material_->MainTexture()) return texture;
  }
  return WhiteTexture();
}

Ref<Texture2D> Graphic::WhiteTexture() {
  detail::UiWorld& world = detail::UiWorld::Current();
  if (!world.whiteTexture) {
    world.whiteTexture = Object::CreateAsset<Texture2D>(4, 4);
    std::vector<Platform::Color> white(16, Platform::Color::White());
    world.whiteTexture->SetPixels(white);
    world.whiteTexture->Apply();
    world.whiteTexture->SetName("UnityWhite");
  }
  return world.whiteTexture;
}

Ref<Platform::Canvas> Graphic::Canvas() const {
  // Sizes and meshes ask this often; the answer can only change with the hierarchy.
  if (canvasStructure_ == ChangeCounters::Structure()) return canvas_;
  // Cleared before the walk, as the loop runs only while canvas_ is empty; the break leaves just
  // the inner loop. Finding no canvas is cached too, until the structure count moves.
  canvas_ = {};
  for (Ref<Platform::Transform> t = Transform(); t && !canvas_; t = t->Parent()) {
    for (const Ref<Platform::Canvas>& canvas : t->GetComponents<Platform::Canvas>()) {
      if (canvas && canvas->IsActiveAndEnabled()) {
        canvas_ = canvas;
        break;
      }
    }
  }
  canvasStructure_ = ChangeCounters::Structure();
  return canvas_;
}

Ref<Platform::CanvasRenderer> Graphic::CanvasRenderer() const {
  return GetComponent<Platform::CanvasRenderer>();
}

Ref<Platform::RectTransform> Graphic::RectTransform() const {
  return Ref<Platform::RectTransform>(OwnRect());
}

int Graphic::Depth() const {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  return renderer ? renderer->AbsoluteDepth() : -1;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(RectTransform());
  onDirtyLayout_.Raise();
}

void Graphic::SetVerticesDirty() {
  if (!IsActive()) return;
  vertsDirty_ = true;
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
  onDirtyVertices_.Raise();
}

void Graphic::SetMaterialDirty() {
  if (!IsActive()) return;
  materialDirty_ = true;
  CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
  onDirtyMaterial_.Raise();
}

void Graphic::Rebuild(CanvasUpdate update) {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer || renderer->Cull()) return;
  if (update != CanvasUpdate::PreRender) return;
  if (vertsDirty_) {
    UpdateGeometry();
    vertsDirty_ = false;
  }
  if (materialDirty_) {
    UpdateMaterial();
    materialDirty_ = false;
  }
}

Ref<Platform::Transform> Graphic::ElementTransform() const { return Transform(); }

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const Platform::Rect r = GetPixelAdjustedRect();
  const Color32 color32 = color_;
  vh.Clear();
  vh.AddRectQuad(r.Min(), r.Max(), color32, {0.0f, 0.0f}, {1.0f, 1.0f});
}

// OnPopulateMesh fills a local helper, then the modifiers edit it in turn. A rect with a negative
// width or height skips the fill but still replaces the renderer's mesh, so old geometry does not
// stay; a size of zero is filled as usual.
void Graphic::UpdateGeometry() {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer) return;
  VertexHelper vh;
  Platform::RectTransform* rect = OwnRect();
  if (rect != nullptr && rect->Rect().Width() >= 0.0f && rect->Rect().Height() >= 0.0f) {
    OnPopulateMesh(vh);
  }
  for (const Ref<IMeshModifier>& modifier : GetComponents<IMeshModifier>()) {
    if (modifier) modifier->ModifyMesh(vh);
  }
  CanvasMesh mesh;
  vh.FillMesh(mesh);
  renderer->SetMesh(std::move(mesh));
}

void Graphic::UpdateMaterial() {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer) return;
  renderer->SetMaterial(MaterialForRendering(), MainTexture());
}

// Queues only when Rebuild left something undone while culled; with both flags clear the renderer
// still holds the current mesh and material.
void Graphic::OnCullingChanged() {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (renderer && !renderer->Cull() && (vertsDirty_ || materialDirty_))
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::Awake() {
  if (!GetComponent<Platform::CanvasRenderer>())
    GameObject()->AddComponent<Platform::CanvasRenderer>();
}

void Graphic::OnEnable() {
  UIBehaviour::OnEnable();
  SetAllDirty();
}

// Unregisters first, so a queued rebuild is dropped before Clear empties the renderer. The vertex
// flag and the layout mark are set directly, because SetVerticesDirty and SetLayoutDirty do
// nothing once IsActive is false.
void Graphic::OnDisable() {
  UIBehaviour::OnDisable();
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  if (Ref<Platform::CanvasRenderer> renderer = CanvasRenderer()) renderer->Clear();
  vertsDirty_ = true;
  LayoutRebuilder::MarkLayoutForRebuild(RectTransform());
}

void Graphic::OnDestroy() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  UIBehaviour::OnDestroy();
}

// Layout itself resizes rects, so during a layout rebuild only the vertices are marked; asking for
// layout again then would feed back into the running pass.
void Graphic::OnRectTransformDimensionsChange() {
  if (!GameObject()->ActiveInHierarchy()) return;
  SetVerticesDirty();
  if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
  if (!IsActive()) return;
  SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
  if (!IsActive()) return;
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::OnDidApplyAnimationProperties() { SetAllDirty(); }

// State and padded rect are tested before the walk over the filters. With x from 0 to 100, padding
// x of 10 and padding z of 20, hits lie between 10 and 80; negative padding enlarges the area.
// raycastTarget_ is not looked at here.
bool Graphic::Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
  if (!IsActiveAndEnabled()) return false;
  Ref<Platform::RectTransform> rect = RectTransform();
  if (!rect) return false;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                local))
    return false;
  const Platform::Rect r = rect->Rect();
  const Platform::Rect padded =
      Platform::Rect::MinMaxRect(r.XMin() + raycastPadding_.x, r.YMin() + raycastPadding_.y,
                                 r.XMax() - raycastPadding_.z, r.YMax() - raycastPadding_.w);
  if (!padded.Contains(local)) return false;

  bool ignoreParentGroups = false;
  bool continueTraversal = true;
  // Stops after the object that has an enabled canvas with OverrideSorting, though the rest of
  // that object's components are still asked; otherwise it goes on to the root.
  for (Ref<Platform::Transform> t = Transform(); t; t = continueTraversal ? t->Parent() : nullptr) {
    for (const Ref<Component>& component : t->GetComponents<Component>()) {
      if (auto* canvas = detail::KindCast<Platform::Canvas>(component.Get());
          canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->OverrideSorting())
        continueTraversal = false;
      auto* filter = detail::KindCast<ICanvasRaycastFilter>(component.Get());
      if (filter == nullptr) continue;
      bool valid = true;
      if (auto* group = detail::KindCast<CanvasGroup>(component.Get())) {
        if (!group->IsActiveAndEnabled()) continue;
        // The first enabled group that ignores parent groups is still asked itself; groups met
        // after it are passed over, since valid stays true. Filters that are not groups go on
        // being asked.
        if (!ignoreParentGroups && group->IgnoreParentGroups()) {
          ignoreParentGroups = true;
          valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
        } else if (!ignoreParentGroups) {
          valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
        }
      } else {
        auto* behaviour = detail::KindCast<Behaviour>(component.Get());
        if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
        valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
      }
      if (!valid) return false;
    }
  }
  return true;
}

// Takes two opposite corners through world to screen space, rounds each and brings them back, so
// position and size both snap. In overlay mode, edges at 10.4 and 50.6 become 10 and 51, widening
// 40.2 to 41.
Platform::Rect Graphic::GetPixelAdjustedRect() const {
  Platform::RectTransform* rect = OwnRect();
  if (rect == nullptr) return {};
  const Platform::Rect r = rect->Rect();
  Ref<Platform::Canvas> canvas = Canvas();
  if (!canvas || canvas->RenderMode() == RenderMode::WorldSpace || canvas->ScaleFactor() == 0.0f ||
      !canvas->PixelPerfect())
    return r;
  const Vector3 worldMin = rect->TransformPoint({r.XMin(), r.YMin(), 0.0f});
  const Vector3 worldMax = rect->TransformPoint({r.XMax(), r.YMax(), 0.0f});
  Vector2 screenMin = ToScreen(*canvas, worldMin);
  Vector2 screenMax = ToScreen(*canvas, worldMax);
  screenMin = {std::round(screenMin.x), std::round(screenMin.y)};
  screenMax = {std::round(screenMax.x), std::round(screenMax.y)};
  const Vector3 localMin = rect->InverseTransformPoint(FromScreen(*canvas, screenMin, worldMin));
  const Vector3 localMax = rect->InverseTransformPoint(FromScreen(*canvas, screenMax, worldMax));
  return Platform::Rect::MinMaxRect(localMin.x, localMin.y, localMax.x, localMax.y);
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& point) const {
  Platform::RectTransform* rect = OwnRect();
  Ref<Platform::Canvas> canvas = Canvas();
  if (rect == nullptr || !canvas || canvas->RenderMode() == RenderMode::WorldSpace ||
      canvas->ScaleFactor() == 0.0f || !canvas->PixelPerfect())
    return point;
  const Vector3 world = rect->TransformPoint({point.x, point.y, 0.0f});
  Vector2 screen = ToScreen(*canvas, world);
  screen = {std::round(screen.x), std::round(screen.y)};
  const Vector3 local = rect->InverseTransformPoint(FromScreen(*canvas, screen, world));
  return {local.x, local.y};
}

void Graphic::CrossFadeColor(const Platform::Color& targetColor, float duration,
                             bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer || (!useRGB && !useAlpha)) return;
  // Stopped before the colour is read, so the old fade cannot overwrite the new one. It stays
  // stopped even when the colour already equals the target and no new fade starts.
  if (fadeRoutine_) StopCoroutine(fadeRoutine_);
  fadeRoutine_ = {};
  const Platform::Color current = renderer->GetColor();
  if (current == targetColor) return;
  auto fade = std::make_shared<Fade>();
  fade->start = current;
  fade->target = targetColor;
  fade->duration = duration;
  fade->ignoreTimeScale = ignoreTimeScale;
  fade->mode = useRGB && useAlpha ? FadeMode::All : (useRGB ? FadeMode::RGB : FadeMode::Alpha);
  // Written as a negation so that a NaN duration also ends here instead of starting a coroutine.
  if (!CanStartCoroutines() || !(duration > 0.0f)) {
    renderer->SetColor(FadeValue(*fade, 1.0f));
    return;
  }
  fade_ = fade;
  fadeRoutine_ = StartCoroutine(RunFade(renderer, fade));
}

// The black in the target is not applied: with useRGB false, FadeValue restores the renderer's
// red, green and blue.
void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(Platform::Color(0.0f, 0.0f, 0.0f, alpha), duration, ignoreTimeScale, true, false);
}

}  // namespace Platform
