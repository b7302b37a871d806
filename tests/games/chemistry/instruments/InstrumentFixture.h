#pragma once
// The instruments' tests: the chemistry fixture's game started on the table (copper completed),
// instruments built in code under its root screen, element objects made from code templates with
// animators of the parameters a test names, and the packed shipped bundles for the tests of the
// shipped laboratory and experiments.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/games/chemistry/ChemistryFixture.h"

namespace Platform {
class AssetBundle;
}

namespace Velmoor::App::Chemistry::Testing {

using ObjectReference = Quarn::Engine::AssetReference<Platform::GameObject>;

// A reference whose object is already resolved, as the asset provider leaves it.
ObjectReference ResolvedObject(const std::string& path,
                               const Platform::Ref<Platform::GameObject>& object);
// An animator on the object with these parameters ([{"name": …, "type": …}, …]) and one idle
// state, or the given layers.
Platform::Ref<Platform::Animator> AnimatorOf(const Platform::Ref<Platform::GameObject>& object,
                                             const std::string& parameters,
                                             const std::string& layers = {});
// A click on the object as the event system sends it: only enabled handlers get it.
void ClickThrough(const Platform::Ref<Platform::GameObject>& object);
// The local z rotation in (−180, 180].
float LocalZAngle(const Platform::Ref<Platform::Transform>& transform);

class InstrumentTest : public ChemistryTest {
 protected:
  // The slider's collider spans x −2 … 2 around the instrument at the origin.
  static constexpr float TrackHalfWidth = 2.0f;

  void SetUp() override;

  // The game on the table with these elements completed.
  void Open(const std::vector<std::int32_t>& completed = {Copper});
  // An instrument of type T on a new object under the root screen, with an element slot and a
  // slider track; inactive until Place.
  template <class T>
  Platform::Ref<T> Make(const std::string& name) {
    const auto object = Platform::GameObject::Create(name);
    object->SetActive(false);
    object->Transform()->SetParent(Root()->Transform(), false);
    const auto instrument = object->AddComponent<T>();
    Equip(*instrument);
    return instrument;
  }
  // An inactive template whose copies the instruments place; its animator has these parameters.
  Platform::Ref<Platform::GameObject> Template(const std::string& name,
                                               const std::string& parameters,
                                               const std::string& layers = {});
  ObjectReference TemplateReference(const std::string& name, const std::string& parameters,
                                    const std::string& layers = {});
  // As the laboratory does: TryInit, Show, Move to the middle and Play; false when not shown.
  template <class T>
  bool Place(const Platform::Ref<T>& instrument, std::int32_t id, bool completed) {
    if (!instrument->TryInit(Root(), Level(id), completed)) return false;
    instrument->Show();
    instrument->Move(Platform::Vector3(0, 0, 0), 0.0f);
    instrument->Play();
    return true;
  }
  // The slider set to a value through its track.
  template <class T>
  static void Slide(const Platform::Ref<T>& instrument, float value) {
    instrument->UpdatePosition(
        Platform::Vector3(-TrackHalfWidth + 2.0f * TrackHalfWidth * value, 0.0f, 0.0f));
  }
  // The element object the instrument placed (the first child of its slot).
  static Platform::Ref<Platform::GameObject> Placed(const LaboratoryInstrumentBase& instrument);
  static Platform::Ref<Platform::Animator> PlacedAnimator(
      const LaboratoryInstrumentBase& instrument);

  // An asset of a packed shipped bundle, copied into the scene.
  Platform::Ref<Platform::GameObject> LoadShipped(const std::string& bundle,
                                                  const std::string& asset);
  void TearDown() override;

 private:
  void Equip(LaboratoryInstrumentBase& instrument);
  std::vector<Platform::Ref<Platform::AssetBundle>> shippedBundles_;
  Platform::Ref<Platform::GameObject> templates_;
};

}  // namespace Velmoor::App::Chemistry::Testing
