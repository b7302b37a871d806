/*
 * Lets the pointer pick up one physics body at a time, and holds the small follower, timer and
 * sound components. On a press, Update finds the body under the pointer, ties it to the shared
 * joint and starts DragObject, which moves it each frame until the button is up. The joint's
 * connected body is the single record of a running drag: dragInProgress, dragging and
 * ReleaseHeldBody all read it. The layers and drag values to put back are kept in the component
 * that started the drag.
 */
#include "games/safari/kit/DragRigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "games/safari/kit/ComponentData.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/RaycastHit2D.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Safari {

namespace {

// Shared by every draggable object: the one dragger, the cached camera and the frame's hit.
struct DragShared {
  Platform::Ref<Platform::SpringJoint2D> joint;
  Platform::Ref<Platform::Camera> camera;
  Platform::RaycastHit2D hit;
  int hitFrame = -1;
  // The engine the frame number belongs to (a new engine counts its frames from 0 again).
  const void* hitEngine = nullptr;
};

// A function-local static is built on first use and then lives until the program ends, so its
// references can outlast the objects they name and are tested before use.
DragShared& Shared() {
  static DragShared shared;
  return shared;
}

Platform::Vector3 PointerWorldPoint(const Platform::Camera& camera, float depth) {
  Platform::Vector3 screen = Platform::Input::MousePosition();
  // The pointer's own z is replaced, so the caller decides how far from the camera the point lies.
  screen.z = depth;
  return camera.ScreenToWorldPoint(screen);
}

}  // namespace

bool DragRigidbody2D::dragInProgress() {
  const DragShared& shared = Shared();
  return shared.joint && shared.joint->ConnectedBody();
}

Platform::Ref<Platform::Camera> DragRigidbody2D::MainCamera() {
  DragShared& shared = Shared();
  // A failed lookup is not remembered: while the camera is missing, every call searches again.
  if (!shared.camera) {
    if (Platform::Ref<Platform::GameObject> object = Platform::GameObject::Find("Camera0")) {
      shared.camera = object->GetComponent<Platform::Camera>();
    }
  }
  return shared.camera;
}

Platform::Ref<Platform::SpringJoint2D> DragRigidbody2D::Dragger() { return Shared().joint; }

bool DragRigidbody2D::dragging() const {
  // The body test keeps a component without a Rigidbody2D from ever counting as the one dragged.
  return dragInProgress() && _rigidbody2D && Shared().joint->ConnectedBody() == _rigidbody2D;
}

void DragRigidbody2D::Awake() { _rigidbody2D = GetComponent<Platform::Rigidbody2D>(); }

IDragCargo* DragRigidbody2D::Cargo() const {
  Platform::Ref<IDragCargo> cargo = GetComponent<IDragCargo>();
  return cargo.Get();
}

void DragRigidbody2D::Update() {
  if (!Platform::Input::GetMouseButtonDown(0)) return;
  // Leaves before the raycast, so a returning cargo does not fill the shared hit; the next
  // draggable that gets this far does.
  if (IDragCargo* cargo = Cargo(); cargo != nullptr && cargo->IsReturningToPlace()) return;
  Platform::Ref<Platform::Camera> camera = MainCamera();
  if (!camera) return;
  const Platform::Vector3 p = PointerWorldPoint(*camera, 0.0f);
  DragShared& shared = Shared();
  // The first draggable to get here in a frame casts the ray, and the others reuse its result,
  // even an empty one. The engine is compared too, because frame 12 of a new engine would
  // otherwise match a hit left from frame 12 of the old one.
  if (shared.hitFrame != Platform::Time::FrameCount() ||
      shared.hitEngine != Platform::Engine::CurrentOrNull()) {
    // The first collider under the point that is solid or a draggable body's own: trigger
    // zones (containers, the camera's drag box) lie over the cargo and are nothing a finger picks
    // up, while a cargo a slot pins keeps only its trigger.
    shared.hit = {};
    for (const Platform::RaycastHit2D& hit :
         Platform::Physics2D::RaycastAll({p.x, p.y}, Platform::Vector2::Zero())) {
      if (!hit.Collider()) continue;
      if (hit.Collider()->IsTrigger() &&
          !(hit.Rigidbody() && hit.Rigidbody()->GetComponent<DragRigidbody2D>()))
        continue;
      shared.hit = hit;
      break;
    }
    shared.hitFrame = Platform::Time::FrameCount();
    shared.hitEngine = Platform::Engine::CurrentOrNull();
  }
  const Platform::RaycastHit2D hit = shared.hit;
  // Each draggable compares the shared hit with its own body, so only the owner goes on. The null
  // test matters: without it, a collider with no body would equal the empty _rigidbody2D of a
  // component that has none.
  if (!hit || !hit.Rigidbody() || hit.Rigidbody() != _rigidbody2D) return;

  // The dragger is created on the first pick-up and reused; if its joint is gone, a new one is
  // made here.
  if (!shared.joint) {
    Platform::Ref<Platform::GameObject> dragger = Platform::GameObject::Create("Rigidbody dragger");
    auto body = dragger->AddComponent<Platform::Rigidbody2D>();
    body->SetIsKinematic(true);
    shared.joint = dragger->AddComponent<Platform::SpringJoint2D>();
  } else if (shared.joint->ConnectedBody()) {
    return;  // one drag at a time
  }
  const Platform::Vector2 point = hit.Point();
  shared.joint->Transform()->SetPosition({point.x, point.y, 0.0f});
  shared.joint->SetAnchor(Platform::Vector2::Zero());
  const Platform::Vector3 own = Transform()->Position();
  // Where the body was grabbed, relative to its position: pointer x 5 on a body at x 3 gives 2.
  // DragObject uses it only when useCenterAsPivot is off.
  offset = {p.x - own.x, p.y - own.y, 0.0f};
  shared.joint->SetFrequency(frequency);
  // The clamped value is written back to the field, so a damper set to 1.5 reads as 1 after the
  // first drag.
  damper = std::clamp(damper, 0.0f, 1.0f);
  shared.joint->SetDampingRatio(damper);
  shared.joint->SetDistance(distance);
  shared.joint->SetConnectedBody(hit.Rigidbody());
  hit.Rigidbody()->SetIsKinematic(true);
  StartCoroutine(DragObject(hit.Distance()));
  OnDragStart();
}

Platform::Routine DragRigidbody2D::DragObject(float hitDistance) {
  Platform::Ref<Platform::SpringJoint2D> joint = Shared().joint;
  Platform::Ref<Platform::Rigidbody2D> held = joint ? joint->ConnectedBody() : nullptr;
  if (!held) co_return;
  // Saved before the drag values overwrite them; ReleaseHeldBody puts them back.
  _heldDrag = held->Drag();
  _heldAngularDrag = held->AngularDrag();
  held->SetDrag(drag);
  held->SetAngularDrag(angularDrag);
  Platform::Ref<DragRigidbody2D> self(this);
  while (true) {
    co_await Platform::EndOfFrame{};
    // The component may have been destroyed during the wait, so this is tested before any member
    // is touched.
    if (!self) co_return;
    if (!Platform::Input::GetMouseButton(0)) {
      // OnDragFinish runs only if there was still a body to let go, so a drag that was already
      // released does not report a finish here.
      if (ReleaseHeldBody()) OnDragFinish();
      co_return;
    }
    // The body was let go elsewhere, for instance by OnDisable, so the routine ends without a
    // finish event.
    if (!joint || !joint->ConnectedBody()) co_return;
    Platform::Ref<Platform::Camera> camera = MainCamera();
    // Without a camera the body stays held where it is, and the next frame tries again, still
    // checking the button first.
    if (!camera) continue;
    const Platform::Ray ray = camera->ScreenPointToRay(Platform::Input::MousePosition());
    const Platform::Vector3 point = ray.GetPoint(hitDistance);
    Platform::Vector2 target{point.x, point.y};
    // Keeps the grabbed point under the finger: with offset x 2 and the pointer at 9, the body
    // goes to 7. With the centre as pivot it goes to 9.
    if (!useCenterAsPivot) target = target - Platform::Vector2{offset.x, offset.y};
    joint->ConnectedBody()->MovePosition(target);
  }
}

bool DragRigidbody2D::ReleaseHeldBody() {
  Platform::Ref<Platform::SpringJoint2D> joint = Shared().joint;
  if (!joint || !joint->ConnectedBody()) return false;
  Platform::Ref<Platform::Rigidbody2D> body = joint->ConnectedBody();
  body->SetDrag(_heldDrag);
  body->SetAngularDrag(_heldAngularDrag);
  body->SetIsKinematic(false);
  joint->SetConnectedBody(nullptr);
  return true;
}

void DragRigidbody2D::OnDisable() {
  // The drag's routine stops with the object; a body left in the dragger would block every
  // later drag.
  if (dragging()) ReleaseHeldBody();
}

void DragRigidbody2D::OnDragStart() {
  SetDragLayer();
  _dragStart.Invoke();
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           EventsManagerArgs::Make(GlobalEvents::DragStart));
}

void DragRigidbody2D::OnDragFinish() {
  IDragCargo* cargo = Cargo();
  // A cargo on its way back keeps the drag layer; the saved layers then wait in _layerByTransform
  // until RestoreLayers is called.
  if (cargo == nullptr || !cargo->IsReturningToPlace()) RestoreLayers();
  _dragFinish.Invoke();
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           EventsManagerArgs::Make(GlobalEvents::DragFinish));
}

void DragRigidbody2D::SetDragLayer() {
  // A second call would record the drag layer as the original one, and RestoreLayers could no
  // longer bring the real layers back.
  if (_isDragLayerSetted) return;
  const int layer = Platform::LayerMask::NameToLayer(objectLayerOnDrag);
  for (const Platform::Ref<Platform::Transform>& t :
       GetComponentsInChildren<Platform::Transform>(true)) {
    _layerByTransform.emplace_back(t, t->GameObject()->Layer());
    t->GameObject()->SetLayer(layer);
  }
  _isDragLayerSetted = true;
}

void DragRigidbody2D::RestoreLayers() {
  for (const auto& [transform, layer] : _layerByTransform) {
    // Transforms destroyed during the drag are skipped.
    if (transform) transform->GameObject()->SetLayer(layer);
  }
  _layerByTransform.clear();
  _isDragLayerSetted = false;
}

std::shared_ptr<Rarerar::Data::DataBase> DragRigidbody2D::GetData() {
  auto data = std::make_shared<SafariObjectComponentData>();
  data->Type = "DragRigidbody2D";
  data->enabled = Enabled();
  return data;
}

void DragRigidbody2D::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  // A null record or one of another kind leaves the component as it is.
  if (auto record = std::dynamic_pointer_cast<SafariObjectComponentData>(data)) {
    SetEnabled(record->enabled);
  }
}

// ---- following ----

void FollowObject::Awake() {
  // Taken once, here: a target set later does not renew it. With no saved offset it stays zero and
  // the follower sits exactly on the target.
  if (saveOffsetToTarget && target) offset = target->Position() - Transform()->Position();
}

void FollowObject::FixedUpdate() {
  if (type == FollowingType::FixedUpdate) Follow();
}

void FollowObject::LateUpdate() {
  if (type == FollowingType::LateUpdate) Follow();
}

void FollowObject::Update() {
  if (type == FollowingType::Update) Follow();
}

void FollowObject::Follow() {
  if (!target) return;
  // With the target at x 5 and the follower at 3, the offset is 2; when the target moves to 9, the
  // follower goes to 7.
  if (followPosition) Transform()->SetPosition(target->Position() - offset);
  if (followRotation) {
    const Platform::Quaternion rotation = target->Rotation();
    Transform()->SetRotation(inverseRotation ? Platform::Quaternion::Inverse(rotation) : rotation);
  }
  if (followScale) Transform()->SetLocalScale(target->LocalScale());
}

void RigidBodyFollow::Awake() { _rigidbody2D = GetComponent<Platform::Rigidbody2D>(); }

void RigidBodyFollow::FixedUpdate() {
  if (!target || !_rigidbody2D) return;
  const Platform::Vector3 d = target->Position() - Transform()->Position();
  const float length = d.Magnitude();
  // Close to zero length the direction is zero, which avoids dividing by nothing when the body is
  // already on its target.
  const Platform::Vector3 direction = length > 0.00001f ? d / length : Platform::Vector3::Zero();
  _rigidbody2D->SetVelocity(Platform::Vector2{direction.x, direction.y} * speed);
  // Less than one step away, the velocity alone would overshoot: at speed 5 and a step of 0.02 s,
  // anything nearer than 0.1 is moved straight onto the target.
  if (length < speed * Platform::Time::FixedDeltaTime()) {
    const Platform::Vector3 goal = target->Position();
    _rigidbody2D->MovePosition({goal.x, goal.y});
  }
}

float Timer::GetNextTick() const {
  return Platform::Time::RealtimeSinceStartup() + Platform::Random::Range(from, to);
}

void Timer::Awake() { nextTick = GetNextTick(); }

void Timer::Update() {
  if (Platform::Time::RealtimeSinceStartup() < nextTick) return;
  _onTick.Invoke();
  // Counted from now, not from the missed time, so a long stall yields one tick and no burst to
  // catch up.
  nextTick = GetNextTick();
}

void PlayAudioSource::Play() {
  // The source found is kept for later calls; with none on the object, nothing plays.
  if (!source) source = GetComponent<Platform::AudioSource>();
  if (source) source->Play();
}

}  // namespace Velmoor::App::Safari
