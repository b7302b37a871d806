/*
 * Turns a cargo's motion and contacts into its drawing order and its safe point. FixedUpdate
 * samples the position and invokes _stopMoving, whose listener OnStopMoving restores the layer,
 * stores the safe point and sorts. The end of a drag and the end of a move only arm that path
 * through ResetAndWaitForStop, so both finish the same way. The collision callbacks maintain
 * contactingRenderer, from which UpdateOrderInLayer picks the renderer to sort above. Awake has to
 * run first, because it caches the bodies and adds the listeners.
 */
#include "games/safari/world/Cargo.h"

#include <algorithm>
#include <limits>

#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/world/CargoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Collision2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Safari {

namespace {

// Motion below this over the last three physics steps is rest.
constexpr float kRestDistance = 0.001f;
// FixedUpdate adds up exactly two distances from entries 0 to 2, so a change here needs a change
// to that sum.
constexpr std::size_t kRecordedSteps = 3;

}  // namespace

void Cargo::Awake() {
  rigidbody = GetComponent<Platform::Rigidbody2D>();
  dragRigidbody = GetComponent<DragRigidbody2D>();
  safePoint = Transform()->Position();
  const Platform::Ref<Cargo> self(this);
  _stopMoving.AddListener([self] {
    if (self) self->OnStopMoving();
  });
  if (dragRigidbody) {
    dragRigidbody->DragStart().AddListener([self] {
      if (self) self->OnDragStart();
    });
    dragRigidbody->DragFinish().AddListener([self] {
      if (self) self->OnDragFinish();
    });
  }
}

bool Cargo::IsReturning() const { return _translateTween && _translateTween.IsActive(); }

void Cargo::TranslateTo(const Platform::Vector3& position) {
  // A second request is dropped, not queued: the first target stands until its move ends.
  if (IsReturning()) return;
  const Platform::Ref<Cargo> self(this);
  // The body is kinematic during the move so that gravity and contacts do not pull against the
  // tween. On completion the handle is cleared first, which lets a new move start, and the sprites
  // keep the drag layer until the cargo has come to rest.
  _translateTween = Platform::Tweens::Move(Transform(), position, translateSpeed)
                        .SetEase(Platform::Ease::OutCubic)
                        .OnStart([self] {
                          if (!self) return;
                          if (self->rigidbody) self->rigidbody->SetIsKinematic(true);
                          if (self->dragRigidbody) self->dragRigidbody->SetDragLayer();
                          self->SetSpritesLayer(self->layerNameOnDrag);
                        })
                        .OnComplete([self] {
                          if (!self) return;
                          self->_translateTween = nullptr;
                          if (self->rigidbody) self->rigidbody->SetIsKinematic(false);
                          if (self->dragRigidbody) self->dragRigidbody->RestoreLayers();
                          self->ResetAndWaitForStop();
                        });
}

void Cargo::ReturnToSafePoint() { TranslateTo(safePoint); }

void Cargo::Destroy() {
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           std::make_shared<EventsManagerArgs>(GlobalEvents::CargoDestroy));
  Platform::Object::Destroy(GameObject());
}

std::vector<Platform::Ref<Platform::Renderer>> Cargo::Sprites() const {
  return GetComponentsInChildren<Platform::Renderer>(true);
}

void Cargo::SortWith(const Platform::Ref<Platform::Renderer>& renderer) {
  // Contacts report again on every physics step, so the remembered renderer spares rewriting the
  // same orders.
  if (!renderer || renderer == lastSortedRenderer) return;
  lastSortedRenderer = renderer;
  const std::vector<Platform::Ref<Platform::Renderer>> sprites = Sprites();
  if (sprites.empty()) return;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& sprite : sprites) lowest = std::min(lowest, sprite->SortingOrder());
  const int base = renderer->SortingOrder();
  // Sprites at 4, 6 and 7 over a renderer at 10 become 11, 13 and 14: the lowest lands one above
  // it and the gaps stay.
  for (const auto& sprite : sprites) sprite->SetSortingOrder(base + (sprite->SortingOrder() - lowest) + 1);
}

void Cargo::UpdateOrderInLayer() {
  if (inContainer) return;
  Platform::Ref<Platform::Renderer> lowest;
  float lowestY = std::numeric_limits<float>::max();
  // Destroyed renderers are skipped. With no contact left the sprites keep the order they had.
  for (const auto& renderer : contactingRenderer) {
    if (!renderer) continue;
    const float y = renderer->Transform()->Position().y;
    if (y < lowestY) {
      lowestY = y;
      lowest = renderer;
    }
  }
  if (lowest) SortWith(lowest);
}

void Cargo::SetSpritesLayer(const std::string& layerName) {
  for (const auto& sprite : Sprites()) sprite->SetSortingLayerName(layerName);
}

void Cargo::OnDragStart() {
  // A crate with an animal on it: the riders go on the drag layer too (without passing it on).
  for (const auto& rider : GetComponentsInChildren<Cargo>(true)) {
    if (rider.Get() == this) continue;
    // Contacts from before the drag are forgotten, so the next sort does not use something the
    // cargo was lifted off.
    rider->contactingRenderer.clear();
    rider->SetSpritesLayer(rider->layerNameOnDrag);
  }
  contactingRenderer.clear();
  SetSpritesLayer(layerNameOnDrag);
}

void Cargo::OnDragFinish() {
  for (const auto& rider : GetComponentsInChildren<Cargo>(true)) {
    if (rider.Get() == this) continue;
    // Each rider is armed as well, so that it stores its own safe point when it stops.
    rider->ResetAndWaitForStop();
  }
  ResetAndWaitForStop();
}

void Cargo::CheckShouldSortAfterCollision() {
  // A moving cargo needs no sort here, since OnStopMoving sorts it when it rests.
  if (!wasMoving) UpdateOrderInLayer();
}

void Cargo::FixedUpdate() {
  // The samples from before the pause stay in the queue, so the distance covered during a drag
  // counts as motion at the first step after release.
  if ((dragRigidbody && dragRigidbody->dragging()) || _isSettling) return;
  lastPositions.push_back(Transform()->Position());
  while (lastPositions.size() > kRecordedSteps) lastPositions.pop_front();
  // Too few samples count as motion. A new cargo therefore sets wasMoving in its first two steps
  // and can report a stop at the third.
  bool moving = lastPositions.size() < kRecordedSteps;
  if (!moving) {
    // The path is summed, not measured end to end, so shaking back and forth is still motion. For
    // x = 1.0, 1.0004, 1.0007 the sum is 0.0007, which is rest.
    const float travelled = Platform::Vector3::Distance(lastPositions[0], lastPositions[1]) +
                            Platform::Vector3::Distance(lastPositions[1], lastPositions[2]);
    moving = travelled > kRestDistance;
  }
  if (moving) {
    wasMoving = true;
  } else if (wasMoving) {
    // OnStopMoving clears wasMoving, which is what limits this to one call per motion.
    _stopMoving.Invoke();
  }
}

void Cargo::OnStopMoving() {
  if (restoreLayerOnStop) {
    restoreLayerOnStop = false;
    RestoreDefaultLayers();
  }
  wasMoving = false;
  // This also happens inside a container, so a cargo resting there gets its safe point there.
  safePoint = Transform()->Position();
  if (!inContainer) UpdateOrderInLayer();
}

void Cargo::AddContact(const Platform::Collision2D& collision) {
  const Platform::Ref<Platform::GameObject> other = collision.GameObject();
  if (!other) return;
  const Platform::Ref<Platform::Renderer> renderer =
      other->GetComponentInChildren<Platform::Renderer>(true);
  if (!renderer) return;
  // Stay repeats the contact that Enter already added; the search keeps the list free of
  // duplicates.
  if (std::find(contactingRenderer.begin(), contactingRenderer.end(), renderer) ==
      contactingRenderer.end()) {
    contactingRenderer.push_back(renderer);
  }
  UpdateOrderInLayer();
}

void Cargo::OnCollisionEnter2D(const Platform::Collision2D& collision) { AddContact(collision); }
void Cargo::OnCollisionStay2D(const Platform::Collision2D& collision) { AddContact(collision); }

void Cargo::OnCollisionExit2D(const Platform::Collision2D& collision) {
  const Platform::Ref<Platform::GameObject> other = collision.GameObject();
  if (other) {
    // The lookup must match the one in AddContact, or the stored renderer would not be found.
    const Platform::Ref<Platform::Renderer> renderer =
        other->GetComponentInChildren<Platform::Renderer>(true);
    std::erase(contactingRenderer, renderer);
  }
  std::erase_if(contactingRenderer, [](const auto& r) { return !r; });
  UpdateOrderInLayer();
}

std::shared_ptr<Rarerar::Data::DataBase> Cargo::GetData() {
  auto data = std::make_shared<CargoData>();
  data->Type = "Cargo";
  data->enabled = Enabled();
  data->isSlotted = isSlotted;
  data->inContainer = inContainer;
  return data;
}

void Cargo::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  const auto record = std::dynamic_pointer_cast<CargoData>(data);
  // A null record or one of another type leaves the cargo unchanged.
  if (!record) return;
  SetEnabled(record->enabled);
  inContainer = record->inContainer;
  isSlotted = record->isSlotted;
}

std::string Cargo::ToString() const { return GameObject()->Name(); }

}  // namespace Velmoor::App::Safari
