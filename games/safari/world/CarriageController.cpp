/*
 * Prepares a carriage when it is created and ties its container's accept and reject events to two
 * sounds. OnCreated subscribes and OnObjectDestroyed unsubscribes, both through the stored
 * container. The handlers ignore their arguments and play an audio source found by name under the
 * game camera. The rotators put on the wheels then work on their own, each from its own x position
 * in every frame.
 */
#include "games/safari/world/CarriageController.h"

#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/SafariLocationController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Safari {

namespace {

constexpr float kPi = 3.1415927f;

// Silent when the location, its camera, the named child or its audio source is absent.
void PlayCameraSource(std::string_view childName) {
  if (!SafariLocationController::IsInstantiated()) return;
  const auto camera = SafariLocationController::Current()->GameCamera();
  if (!camera) return;
  const Platform::Ref<Platform::Transform> child = camera->Transform()->Find(childName);
  if (!child) return;
  if (const auto source = child->GetComponent<Platform::AudioSource>()) source->Play();
}

}  // namespace

void CarriageController::OnCreated() {
  // The wheels turn as pictures; the carriage rolls on its own body.
  for (const auto& wheel : GetComponentsInChildren<Platform::CircleCollider2D>()) {
    if (!wheel->Enabled()) continue;
    const Platform::Ref<Platform::GameObject> object = wheel->GameObject();
    // The radius has to be read before the collider is destroyed below.
    object->AddComponent<WheelXRotator>()->SetRadius(wheel->Radius());
    // The hinge goes before the body, because a 2D joint needs the Rigidbody2D on its object.
    if (const auto hinge = object->GetComponent<Platform::HingeJoint2D>())
      Platform::Object::Destroy(hinge);
    if (const auto body = object->GetComponent<Platform::Rigidbody2D>())
      Platform::Object::Destroy(body);
    Platform::Object::Destroy(wheel);
  }
  // The wheel colliders no longer carry the carriage, so its height is frozen. The OR keeps
  // constraints that were already set.
  if (const auto body = GetComponent<Platform::Rigidbody2D>())
    body->SetConstraints(body->Constraints() | Platform::RigidbodyConstraints2D::FreezePositionY);
  _container = GetComponentInChildren<BaseContainer>(true);
  if (_container) {
    _container->CorrectCargoPlaced().AddListener(
        CargoEngineEvent::Listener::Bind(this, &CarriageController::PlayGood));
    _container->IncorrectCargoPlaced().AddListener(
        CargoEngineEvent::Listener::Bind(this, &CarriageController::PlayWrong));
  }
}

void CarriageController::OnObjectDestroyed() {
  ObjectController::OnObjectDestroyed();
  if (!_container) return;
  // The same object and method as in OnCreated are bound again, so that the listener added there
  // is the one matched.
  _container->CorrectCargoPlaced().RemoveListener(
      CargoEngineEvent::Listener::Bind(this, &CarriageController::PlayGood));
  _container->IncorrectCargoPlaced().RemoveListener(
      CargoEngineEvent::Listener::Bind(this, &CarriageController::PlayWrong));
}

void CarriageController::PlayGood(Platform::Ref<Cargo> /*cargo*/,
                                  Platform::Ref<BaseContainer> /*container*/) {
  PlayCameraSource("GoodContainerSource");
}

void CarriageController::PlayWrong(Platform::Ref<Cargo> /*cargo*/,
                                   Platform::Ref<BaseContainer> /*container*/) {
  PlayCameraSource("WrongContainerSource");
}

void WheelXRotator::Awake() { _lastX = Transform()->Position().x; }

void WheelXRotator::Update() {
  const Platform::Ref<Platform::Transform> transform = Transform();
  const float x = transform->Position().x;
  const float scale = transform->LossyScale().x;
  // Either zero would end in a division by zero, so the turn is skipped.
  if (_radius != 0.0f && scale != 0.0f) {
    const float angle = (_lastX - x) / (_radius * kPi / scale) * 360.0f;
    transform->Rotate({0.0f, 0.0f, angle});
  }
  // Updated even when the turn was skipped, so the distance does not pile up into one jump later.
  _lastX = x;
}

}  // namespace Velmoor::App::Safari
