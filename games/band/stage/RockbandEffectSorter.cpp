/*
 * Reads the effect's context anew at each enable, since the same effect object may be enabled for
 * another musician; a context that is missing or of another type leaves the sorting order as it
 * was.
 */
#include "games/band/stage/RockbandEffectSorter.h"

#include "platform/engine/Component.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"

namespace Velmoor::App::Rockband {

void RockbandEffectSorter::Awake() { _effectContainer = GetComponent<Quarn::VisualEffect>(); }

void RockbandEffectSorter::OnEnable() {
  if (!_effectContainer) return;
  const Base::Any& context = _effectContainer->Context();
  // The concert boxes the tapped musician as an object handle.
  const Platform::Ref<Platform::Object>* object = context.TryGet<Platform::Ref<Platform::Object>>();
  // An empty handle, or one to an object that is not a component, gives nullptr here.
  auto* component = object && *object ? dynamic_cast<Platform::Component*>(object->Get()) : nullptr;
  if (component == nullptr) return;
  const auto particles = GetComponentInChildren<Platform::ParticleSystemRenderer>(true);
  const auto mesh = component->GetComponentInChildren<Platform::MeshRenderer>(true);
  // A mesh at order 7 puts the particles at 6.
  if (particles && mesh) particles->SetSortingOrder(mesh->SortingOrder() - 1);
}

}  // namespace Velmoor::App::Rockband
