/*
 * Wipes from one object to another with a mask quad that grows upwards over the area both cover,
 * while their sprites and skeletons draw with masked material copies. StartPlay collects the
 * renderers, switches their materials, clones the mask and measures the area; PlayAnimation then
 * adds the emitters and runs one tween that drives SetMaskHeight. Finish runs when that tween
 * completes and removes the mask. _boundSize and _startPosition, the middle of the area's bottom
 * edge, must be set before PlayAnimation. The tween callbacks hold a plain this, so the destructor
 * has to kill the sequence.
 */
#include "games/river_boat/wipe/DissapearanceController.h"

#include <cmath>
#include <limits>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Bamboo {

namespace {

constexpr const char* kStencil = "_Stencil";

// Inactive children are left out, so an object must be active before StartPlay to take part in the
// wipe.
std::vector<Platform::Ref<Platform::Renderer>> ActiveRenderers(
    const Platform::Ref<Platform::GameObject>& object) {
  if (!object) return {};
  return object->GetComponentsInChildren<Platform::Renderer>(false);
}

// Works on a copy, so other objects that share the material keep their look. Without a material
// the copy is made from the shader, and without a shader it keeps the material's own. The
// reference is written last, onto the shader that will be used.
Platform::Ref<Platform::Material> MaskedCopy(const Platform::Ref<Platform::Material>& material,
                                             const Platform::Ref<Platform::Shader>& shader,
                                             int reference) {
  Platform::Ref<Platform::Material> copy =
      material ? Platform::Material::Create(material) : Platform::Material::Create(shader);
  if (shader) copy->SetShader(shader);
  copy->SetInt(kStencil, reference);
  return copy;
}

}  // namespace

DissapearanceController::DissapearanceController(Platform::Ref<Platform::GameObject> source,
                                                 Platform::Ref<Platform::GameObject> target,
                                                 DissaperanceInitArgs args)
    : _args(std::move(args)), _source(std::move(source)), _target(std::move(target)) {}

DissapearanceController::~DissapearanceController() { _animationSequence.Kill(); }

Platform::Ref<Platform::GameObject> DissapearanceController::Mask() const {
  return _maskMeshFilter ? _maskMeshFilter->GameObject() : nullptr;
}

// Returns an empty sequence when the mask template, its mesh filter or the target is missing, so a
// caller must be ready for one.
Platform::Sequence DissapearanceController::StartPlay() {
  _animationSequence.Kill();
  _sourceRenderers = ActiveRenderers(_source);
  _destinationRenderers = ActiveRenderers(_target);
  // The source gets reference 0 and the destination 1, which lets the masked shaders tell the two
  // apart during the wipe.
  SwitchShaders(_sourceRenderers, 0);
  SwitchShaders(_destinationRenderers, 1);

  if (!_args.MaskPrefab || !_target) {
    Quarn::LogUtil::LogError("[DissapearanceController] The wipe needs a mask template and a target");
    return {};
  }
  const Platform::Ref<Platform::GameObject> mask = Platform::Object::Instantiate(_args.MaskPrefab);
  // As a child of the target the mask moves with it, and keeping the world position stops the
  // parent's transform from shifting it here.
  mask->Transform()->SetParent(_target->Transform(), true);
  mask->SetActive(true);
  _maskMeshFilter = mask->GetComponentInChildren<Platform::MeshFilter>(true);
  if (!_maskMeshFilter) {
    Quarn::LogUtil::LogError("[DissapearanceController] The mask template has no mesh filter");
    Platform::Object::Destroy(mask);
    return {};
  }

  constexpr float kMax = std::numeric_limits<float>::max();
  // The limits start reversed, so the first renderer replaces them all. If they are still reversed
  // after the loop, no renderer was measured.
  Platform::Vector3 min{kMax, kMax, 0.0f};
  Platform::Vector3 max{-kMax, -kMax, 0.0f};
  for (const auto* renderers : {&_sourceRenderers, &_destinationRenderers}) {
    for (const auto& renderer : *renderers) {
      // Particle bounds change with the particles in flight and would stretch the area.
      if (!renderer || renderer.As<Platform::ParticleSystemRenderer>()) continue;
      const Platform::Bounds bounds = renderer->Bounds();
      min.x = std::min(min.x, bounds.Min().x);
      min.y = std::min(min.y, bounds.Min().y);
      max.x = std::max(max.x, bounds.Max().x);
      max.y = std::max(max.y, bounds.Max().y);
    }
  }
  if (min.x > max.x) min = max = Platform::Vector3::Zero();  // nothing drawn: an empty area
  // The border is a total for both sides. For x from -2 to 4 and a border of 1, halfWidth is 3.5
  // and the width 7; for y from 0 to 3 and a border of 1, the height is 4 and the start y is 1.5 -
  // 2 = -0.5.
  const float halfWidth = (max.x - min.x) / 2.0f + _args.MaskBorderWidth.x / 2.0f;
  const float halfHeight = (max.y - min.y) / 2.0f + _args.MaskBorderWidth.y / 2.0f;
  _boundSize = {2.0f * halfWidth, 2.0f * halfHeight, 0.0f};
  _startPosition = {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f - halfHeight, 0.0f};
  _animationSequence = PlayAnimation();
  return _animationSequence;
}

void DissapearanceController::StopPlay() { _animationSequence.Kill(true); }

// Handles sprites, and mesh renderers that have a skeleton on the same object; other renderers
// keep their materials. A skeleton takes its copy as an override keyed by the original material.
void DissapearanceController::SwitchShaders(
    const std::vector<Platform::Ref<Platform::Renderer>>& renderers, int reference) {
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    if (const auto sprite = renderer.As<Platform::SpriteRenderer>()) {
      sprite->SetMaterial(MaskedCopy(sprite->SharedMaterial(), _args.SpriteMaskedShader, reference));
      continue;
    }
    const auto mesh = renderer.As<Platform::MeshRenderer>();
    const auto skeleton = mesh ? mesh->GetComponent<Platform::SkeletonRenderer>() : nullptr;
    if (!skeleton) continue;
    const std::vector<Platform::Ref<Platform::Material>> materials =
        Lib::SkeletonUtil::GetSubmeshMaterials(mesh);
    std::vector<Platform::Ref<Platform::Material>> copies;
    for (const auto& material : materials)
      copies.push_back(MaskedCopy(material, _args.SkeletonMaskedShader, reference));
    if (copies.empty() || !materials.front()) continue;
    // A second switch finds the first switch's copy drawn: it replaces that override, keyed by
    // the atlas material, instead of adding one that nothing draws.
    Platform::Ref<Platform::Material> original = materials.front();
    // If the first switch mapped A to copy A1, the second finds A1 drawn, traces it back to A and
    // maps A to A2.
    for (const auto& [atlas, replacement] : skeleton->CustomMaterialOverride())
      if (replacement == materials.front()) original = atlas;
    skeleton->SetMaterialOverride(original, copies.front());
  }
}

Platform::Sequence DissapearanceController::PlayAnimation() {
  const Platform::Ref<Platform::GameObject> mask = _maskMeshFilter->GameObject();
  // The mask must stand at the start before the emitters become its children with their world
  // positions kept. They then sit on its origin line and rise with it.
  mask->Transform()->SetPosition(_startPosition);
  const float width = _boundSize.x;
  // Rounded up, so the emitters cover the whole width: 7 with emitters 2 wide gives 4. They are
  // spread from edge to edge with a step of 7 / 3, and MaxParticleSystems limits their number.
  const int count = static_cast<int>(std::ceil(width / std::abs(_args.ParticleSystemWidth)));
  if (count > 0 && _args.ParticleSystemTemplate) {
    const int emitters = std::min(count, MaxParticleSystems);
    for (int i = 0; i < emitters; ++i) {
      const float step = emitters > 1 ? width / static_cast<float>(emitters - 1) : 0.0f;
      const Platform::Vector3 position{_startPosition.x - width / 2.0f + static_cast<float>(i) * step,
                                       _startPosition.y, _startPosition.z};
      const Platform::Ref<Platform::GameObject> emitter =
          Platform::Object::Instantiate(_args.ParticleSystemTemplate);
      emitter->Transform()->SetPosition(position);
      emitter->Transform()->SetParent(mask->Transform(), true);
      emitter->SetActive(true);
      const auto particles = emitter->GetComponentInChildren<Platform::ParticleSystem>(true);
      if (particles && !particles->IsPlaying()) particles->Play();
    }
  }
  // Gives the quad zero height at once, so the template's own mesh is not seen before the first
  // tween step.
  SetMaskHeight(0.0f);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::To([this](float t) { SetMaskHeight(t); }, 0.0f, 1.0f,
                                       _args.Duration));
  sequence.OnComplete([this] { Finish(); });
  return sequence;
}

// Moves the origin up and draws the quad down from it, so the bottom edge stays put while the top
// edge, where the emitters are, rises. With height 4 and t 0.25 the origin is 1 above the start
// and the quad reaches from 0 to -1 below it.
void DissapearanceController::SetMaskHeight(float t) {
  if (!_maskMeshFilter) return;
  const float height = _boundSize.y;
  const float halfWidth = _boundSize.x / 2.0f;
  _maskMeshFilter->Transform()->SetPosition(
      {_startPosition.x, _startPosition.y + t * height, _startPosition.z});
  const Platform::Ref<Platform::Mesh> mesh = _maskMeshFilter->Mesh();
  const Platform::Vector3 vertices[] = {{-halfWidth, 0.0f, 0.0f},
                                        {halfWidth, -t * height, 0.0f},
                                        {halfWidth, 0.0f, 0.0f},
                                        {-halfWidth, -t * height, 0.0f}};
  mesh->SetVertices(vertices);
  // Two triangles need six indices. They are set after the vertices they refer to, and only once,
  // since the corner order does not change.
  if (mesh->Triangles().size() < 6) {
    static constexpr int kTriangles[] = {0, 1, 2, 0, 3, 1};
    mesh->SetTriangles(kTriangles);
  }
  // The vertices have moved, and outdated bounds could get the mask culled.
  mesh->RecalculateBounds();
}

void DissapearanceController::Finish() {
  const Platform::Ref<Platform::GameObject> mask = Mask();
  if (mask) {
    Quarn::LogUtil::LogWarning("Убираем маску " + Lib::Extensions::Extensions::GetFullName(mask));
    for (const auto& particles : mask->GetComponentsInChildren<Platform::ParticleSystem>(true))
      if (particles->IsEmitting()) particles->Stop(false);
  }
  // The destination returns to reference 0 but keeps masked copies, not the materials it had
  // before the wipe.
  SwitchShaders(_destinationRenderers, 0);
  if (mask) {
    mask->SetActive(false);
    Platform::Object::Destroy(mask);
  }
  // From here Mask returns null, and a further SetMaskHeight call does nothing.
  _maskMeshFilter = {};
}

}  // namespace Velmoor::App::Bamboo
