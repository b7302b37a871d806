/*
 * Supplies what the instrument tests build on: object references that are already resolved,
 * animators made from short JSON texts, clicks sent straight to an object, and instruments with an
 * element slot and a slider track. Templates live below one inactive holder; a level's reference
 * leads to them, and Placed finds the element an instrument shows in its slot. Shipped prefabs
 * come from bundles that stay loaded until TearDown unloads them.
 */
#include "tests/games/chemistry/instruments/InstrumentFixture.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Any.h"
#include "games/chemistry/lab/LaboratoryInstrumentBase.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Chemistry::Testing {

// Asks the new reference for its object once, with a loader that just hands over the given one.
// The reference then holds it in its cache, and no asset has to exist at the path.
ObjectReference ResolvedObject(const std::string& path,
                               const Platform::Ref<Platform::GameObject>& object) {
  ObjectReference reference(path);
  reference.GetCachedOrLoadObject([object](auto&, const Base::Any&) {
    return std::pair<Base::Any, Platform::Ref<Platform::Object>>(Base::Any(), object);
  });
  return reference;
}

// With no layers given, the controller gets one layer with the single state Idle and no
// transitions, so triggers stay set until they are reset. The parameters must be a complete JSON
// array, as the text is inserted unchanged; malformed JSON makes parse throw.
Platform::Ref<Platform::Animator> AnimatorOf(const Platform::Ref<Platform::GameObject>& object,
                                             const std::string& parameters,
                                             const std::string& layers) {
  const auto animator = object->AddComponent<Platform::Animator>();
  const std::string document =
      R"({"parameters": )" + parameters + R"(, "layers": )" +
      (layers.empty() ? std::string(R"([{"name": "Base", "states": [{"name": "Idle"}]}])")
                      : layers) +
      "}";
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), object->Name()));
  return animator;
}

// Sends the click to this object without an event system and without testing what lies under the
// pointer. Position, size and overlapping objects play no part.
void ClickThrough(const Platform::Ref<Platform::GameObject>& object) {
  Platform::PointerEventData click{Platform::Ref<Platform::EventSystem>()};
  Platform::ExecuteEvents::Execute<Platform::IPointerClickHandler>(
      object, click, Platform::ExecuteEvents::PointerClickHandler);
}

// Brings the angle into the range above -180 up to and including 180. A needle at -90 may be
// reported as 270, and 270 - 360 gives -90 again, so the tests can compare signed angles.
float LocalZAngle(const Platform::Ref<Platform::Transform>& transform) {
  float angle = transform->LocalEulerAngles().z;
  while (angle > 180.0f) angle -= 360.0f;
  while (angle <= -180.0f) angle += 360.0f;
  return angle;
}

void InstrumentTest::SetUp() { ChemistryTest::SetUp(); }

// The save has to be prepared before Start, since the game starts from it.
void InstrumentTest::Open(const std::vector<std::int32_t>& completed) {
  Prepare(Saved(completed, false, Copper));
  Start();
}

// Gives the instrument the two parts set here, an empty slot for its element and a collider as its
// track.
void InstrumentTest::Equip(LaboratoryInstrumentBase& instrument) {
  const auto root = instrument.GameObject()->Transform();
  const auto slot = Platform::GameObject::Create("Element");
  slot->Transform()->SetParent(root, false);
  instrument.ElementRoot = slot;
  const auto track = Platform::GameObject::Create("Track");
  track->Transform()->SetParent(root, false);
  const auto collider = track->AddComponent<Platform::BoxCollider2D>();
  // Twice the half width, so the track reaches TrackHalfWidth to each side of its centre.
  collider->SetSize(Platform::Vector2(2.0f * TrackHalfWidth, 1.0f));
  instrument.BoxCollider2D = collider;
}

Platform::Ref<Platform::GameObject> InstrumentTest::Template(const std::string& name,
                                                             const std::string& parameters,
                                                             const std::string& layers) {
  // Active itself, as a bundle's asset is, but below an inactive holder so that it never runs.
  if (!templates_) {
    // Made at the first template and shared by all later ones.
    templates_ = Platform::GameObject::Create("Templates");
    templates_->SetActive(false);
  }
  const auto object = Platform::GameObject::Create(name);
  object->Transform()->SetParent(templates_->Transform(), false);
  // Empty text means no animator at all, whereas "[]" still gives one, just without parameters.
  if (!parameters.empty()) AnimatorOf(object, parameters, layers);
  return object;
}

ObjectReference InstrumentTest::TemplateReference(const std::string& name,
                                                  const std::string& parameters,
                                                  const std::string& layers) {
  return ResolvedObject("Assets/Test/" + name + ".prefab", Template(name, parameters, layers));
}

// Returns the first active child of the slot, or an empty reference if there is none. Inactive
// children are passed over, because a replaced element can still be in the slot for the rest of
// the frame.
Platform::Ref<Platform::GameObject> InstrumentTest::Placed(
    const LaboratoryInstrumentBase& instrument) {
  const auto slot = instrument.ElementRoot->Transform();
  for (int i = 0; i < slot->ChildCount(); ++i) {
    // A replaced element waits for the end of the frame to go.
    const auto child = slot->GetChild(i)->GameObject();
    if (child->ActiveSelf()) return child;
  }
  return {};
}

Platform::Ref<Platform::Animator> InstrumentTest::PlacedAnimator(
    const LaboratoryInstrumentBase& instrument) {
  const auto placed = Placed(instrument);
  return placed ? placed->GetComponent<Platform::Animator>() : Platform::Ref<Platform::Animator>();
}

// Returns a new instance of the prefab, or an empty reference if no bundle matches, the bundle
// doesn't load or the asset isn't in it. The first matching file decides; no other is tried.
Platform::Ref<Platform::GameObject> InstrumentTest::LoadShipped(const std::string& bundle,
                                                                const std::string& asset) {
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles")) {
    // A match at position 0 means the file name begins with the bundle's name. The added
    // underscore keeps a bundle whose name merely starts the same way from matching.
    if (entry.path().filename().string().rfind(bundle + "_", 0) != 0) continue;
    const auto loaded = Platform::AssetBundle::LoadFromFile(entry.path());
    if (!loaded) return {};
    // Remembered before the asset is looked up, so TearDown unloads the bundle even when the
    // prefab isn't found.
    shippedBundles_.push_back(loaded);
    const auto prefab =
        loaded->LoadAsset<Platform::GameObject>("Assets/AssetBundle/Chemistry/" + asset);
    return prefab ? Platform::Object::Instantiate(prefab) : Platform::Ref<Platform::GameObject>();
  }
  return {};
}

// Unloads the bundles before the base class takes down the rest.
void InstrumentTest::TearDown() {
  for (const auto& bundle : shippedBundles_) {
    if (bundle) bundle->Unload(true);
  }
  shippedBundles_.clear();
  ChemistryTest::TearDown();
}

}  // namespace Velmoor::App::Chemistry::Testing
