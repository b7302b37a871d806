/*
 * Looks up the tile's animator, collider and renderers once, at construction, then turns two flags
 * into how the tile looks and whether it takes taps. Each flag setter stores its value, passes it
 * to the animator and calls Refresh, which works out collider, particles and sorting layer from
 * both flags together. The order in which the two flags are set therefore does not affect the
 * final state.
 */
#include "games/numbers/unlock/NumbersElement.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Numbers {

namespace {
constexpr const char* kDraggingParameter = "IsDragging";
constexpr const char* kMovingParameter = "IsMoving";
}  // namespace

NumbersElement::NumbersElement(std::int32_t number, Platform::Ref<Platform::GameObject> sceneObject)
    : _gameObject(std::move(sceneObject)), _number(number) {
  if (!_gameObject) return;
  _animator = _gameObject->GetComponentInChildren<Platform::Animator>(true);
  _collider = _gameObject->GetComponentInChildren<Platform::Collider2D>(true);
  // The true argument takes in inactive children; SetParticlesActive depends on the same argument
  // to find again the objects it switched off.
  _renderers = _gameObject->GetComponentsInChildren<Platform::Renderer>(true);
  if (const auto label = _gameObject->GetComponentInChildren<Platform::RichTextWorld>(true)) {
    label->SetText(GetCaption(number));
    label->ForceMeshUpdate();
  }
  SetParticlesActive(false);
}

std::string NumbersElement::GetCaption(std::int32_t number) {
  std::string caption;
  // 12 becomes "<sprite=1><sprite=2>".
  for (char digit : std::to_string(number)) caption += "<sprite=" + std::string(1, digit) + ">";
  return caption;
}

Platform::Ref<Platform::Transform> NumbersElement::Transform() const {
  return _gameObject ? _gameObject->Transform() : Platform::Ref<Platform::Transform>();
}

void NumbersElement::SetIsDragging(bool value) {
  // The flag starts unset, which differs from false, so a first write of false still reaches the
  // animator and Refresh; only later repeats are dropped.
  if (_isDragging == value) return;
  _isDragging = value;
  if (_animator) _animator->SetBool(kDraggingParameter, value);
  Refresh();
}

void NumbersElement::SetIsMoving(bool value) {
  if (_isMoving == value) return;
  _isMoving = value;
  if (_animator) _animator->SetBool(kMovingParameter, value);
  Refresh();
}

void NumbersElement::Show() {
  if (_gameObject) _gameObject->SetActive(true);
}

void NumbersElement::Hide() {
  if (_gameObject) _gameObject->SetActive(false);
}

void NumbersElement::HideAndDestroy() {
  // Hidden first, so the tile is out of sight even if its destruction is deferred.
  Hide();
  if (_gameObject) Platform::Object::Destroy(_gameObject);
}

void NumbersElement::Refresh() {
  const bool dragging = _isDragging.value_or(false);
  const bool moving = _isMoving.value_or(false);
  const bool tappable = moving && !dragging;
  if (_collider) _collider->SetEnabled(tappable);
  SetParticlesActive(tappable);
  // Dragging outranks moving: with both true the layer is "UI" and the collider is off. With both
  // unset they read as false, giving "Ground" and no taps.
  const char* layer = dragging ? "UI" : !moving ? "Ground" : "Default";
  for (const Platform::Ref<Platform::Renderer>& renderer : _renderers)
    if (renderer) renderer->SetSortingLayerName(layer);
}

void NumbersElement::SetParticlesActive(bool active) {
  if (!_gameObject) return;
  for (const auto& particles :
       _gameObject->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
    // Particles on the tile's own object would take the tile with them.
    if (particles->GameObject() != _gameObject) particles->GameObject()->SetActive(active);
  }
}

}  // namespace Velmoor::App::Numbers
