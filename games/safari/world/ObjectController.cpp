/*
 * Turns one object into a save record and back, and keeps its GUID bookkeeping right through
 * spawning and destruction. FillObjectData writes the placement, then asks the other components on
 * the same object for their records; ApplyObjectData restores the placement first and then hands
 * each record to a component whose kind name equals its Type. _isSpawned decides what happens at
 * the end: a spawned object leaves the GUID storage, a placed one is listed as destroyed with the
 * location.
 */
#include "games/safari/world/ObjectController.h"

#include <map>
#include <memory>

#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/kit/ComponentData.h"
#include "games/safari/kit/ComponentSerializers.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/detail/ComponentNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Safari {

namespace {

// Below this world y an object has fallen out of the world; it is put back at kRescueY.
constexpr float kFallY = -10.0f;
constexpr float kRescueY = -3.0f;

// Engine components that cannot write their own records, by kind name.
const std::map<std::string, std::shared_ptr<ISerializer>>& DefaultSerializers() {
  static const std::map<std::string, std::shared_ptr<ISerializer>> serializers{
      {"Rigidbody2D", std::make_shared<SerializerOfRigidbody2D>()}};
  return serializers;
}

}  // namespace

std::string ObjectController::Guid() const {
  const Platform::Ref<GUIDSystem> guid = GetComponent<GUIDSystem>();
  return guid ? guid->GUID() : std::string();
}

std::shared_ptr<Rarerar::Data::DataBase> ObjectController::GetData() {
  auto data = std::make_shared<SafariObjectData>();
  FillObjectData(*data);
  return data;
}

void ObjectController::ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) {
  if (const auto record = std::dynamic_pointer_cast<SafariObjectData>(data))
    ApplyObjectData(*record);
}

void ObjectController::FillObjectData(SafariObjectData& data) {
  const Platform::Ref<Platform::Transform> transform = Transform();
  data.GUID = Guid();
  if (const Platform::Ref<Platform::Transform> parent = transform->Parent()) {
    const Platform::Ref<GUIDSystem> parentGuid = parent->GetComponent<GUIDSystem>();
    // The scene gives every parent of a saved object a GUID; without one the parent is none.
    if (parentGuid) data.ParentGUID = parentGuid->GUID();
  }
  const Platform::Vector3 local = transform->LocalPosition();
  data.Position = {local.x, local.y};
  data.Rotation = transform->LocalEulerAngles();
  data.IsSpawned = _isSpawned;
  data.IsGameObjectActive = GameObject()->ActiveSelf();

  std::vector<std::shared_ptr<SafariObjectComponentData>> components;
  for (const auto& component : GetComponents<Platform::Component>()) {
    // The controller is itself an ISerializableJsonObject, so without this skip GetData would call
    // FillObjectData, which would call GetData again without end.
    if (component.Get() == this) continue;
    auto* own = dynamic_cast<ISerializableJsonObject*>(component.Get());
    if (own == nullptr) continue;
    if (auto record = std::dynamic_pointer_cast<SafariObjectComponentData>(own->GetData()))
      components.push_back(std::move(record));
  }
  // A second pass for engine components, matched by kind name: a Rigidbody2D is written by its
  // serializer from the table above.
  for (const auto& [kind, serializer] : DefaultSerializers()) {
    for (const auto& component : GetComponents<Platform::Component>()) {
      if (detail::KindName(*component) == kind) components.push_back(serializer->Serialize(component));
    }
  }
  data.Components = std::move(components);
}

void ObjectController::ApplyObjectData(const SafariObjectData& data) {
  const Platform::Ref<Platform::Transform> transform = Transform();
  GameObject()->SetActive(data.IsGameObjectActive);
  const float z = transform->Position().z;
  if (data.ParentGUID && !data.ParentGUID->empty()) {
    // A parent that cannot be found leaves the object under its present one.
    if (const Platform::Ref<Platform::GameObject> parent = GUIDSystem::Get(*data.ParentGUID))
      transform->SetParent(parent->Transform(), true);
  }
  transform->SetLocalPosition({data.Position.x, data.Position.y, z});
  transform->SetLocalEulerAngles(data.Rotation);
  if (!data.Components) return;
  const std::vector<Platform::Ref<Platform::Component>> components =
      GetComponents<Platform::Component>();
  for (const auto& record : *data.Components) {
    if (!record) continue;
    Platform::Ref<Platform::Component> target;
    for (const auto& component : components) {
      if (detail::KindName(*component) == record->Type) {
        target = component;
        break;
      }
    }
    // A record whose kind is not on the object is skipped.
    if (!target) continue;
    // The component's own reader goes first; the table serves kinds without one, and a record with
    // neither is ignored.
    if (auto* own = dynamic_cast<ISerializableJsonObject*>(target.Get())) {
      own->ApplyDataState(record);
    } else if (const auto found = DefaultSerializers().find(record->Type);
               found != DefaultSerializers().end()) {
      found->second->Deserealize(target, record);
    }
  }
}

void ObjectController::MakeSpawnedFromPrefab(const Platform::Ref<Platform::Object>& /*template*/,
                                             int index) {
  _isSpawned = true;
  // Clones of one template start with the same GUIDs, child objects included, so each gets the
  // spawn index as a suffix: "gem" with index 3 becomes "gem:3". Call this once per object, since
  // a second call would append another suffix.
  for (const auto& guid : GetComponentsInChildren<GUIDSystem>(true)) {
    guid->SetGUID(guid->GUID() + ":" + std::to_string(index));
    GUIDStorage::Current()->Register(guid->GUID(), guid->GameObject());
  }
}

void ObjectController::Destroy() {
  if (_isDestroyed || !GameObject()) return;
  // Set here and not left to OnObjectDestroyed, because the engine destroys the object later;
  // until then the location's GetData uses the flag to leave it out of the save.
  _isDestroyed = true;
  Platform::Object::Destroy(GameObject());
}

void ObjectController::UnparentToLevel() {
  if (!SafariLocationController::IsInstantiated()) return;
  Transform()->SetParent(SafariLocationController::Current()->Transform(), true);
}

void ObjectController::DeactivateWithDelay(float seconds) {
  // The delayed call may outlast the object, so the callback holds a reference it can test instead
  // of a bare this.
  const Platform::Ref<ObjectController> self(this);
  Platform::Tweens::DelayedCall(seconds, [self] {
    if (self) self->GameObject()->SetActive(false);
  }).SetTarget(GameObject());
}

void ObjectController::OnFrame() {
  const Platform::Ref<Platform::Transform> transform = Transform();
  Platform::Vector3 position = transform->Position();
  // Strictly below, so y = -10 stays put while y = -10.5 goes to -3; x and z are kept.
  if (position.y < kFallY) {
    position.y = kRescueY;
    transform->SetPosition(position);
  }
}

void ObjectController::OnObjectDestroyed() {
  _isDestroyed = true;
  const std::string guid = Guid();
  if (guid.empty()) return;
  if (_isSpawned) {
    if (GUIDStorage::IsInstantiated()) GUIDStorage::Current()->Unregister(guid);
  } else if (SafariLocationController::IsInstantiated()) {
    SafariLocationController::Current()->RegisterDestroyedObject(guid);
  }
}

}  // namespace Velmoor::App::Safari
