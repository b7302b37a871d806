#pragma once
// The elements' tests: a pet world built in code around a real DinoGameController (not started:
// only the fields the elements read are set), an orthographic camera looking along +z with a 3D
// raycaster, the world's draggable camera on it, an event system with a scripted pointer, and a
// gift-box template (an animator with "StartFromFly" and "Open", a tap area). Elements stand on
// the x axis at z 0; each has a Box, a Body of scale 2 and a tap area of its own. The ground
// (40 x 40 at height 0) is baked for the dinosaurs' paths.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/dino/elements/IDinoInteractiveElement.h"
#include "platform/engine/math/Vector3.h"
#include "platform/testing/EngineTest.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class ScriptedPointerInput;
}  // namespace Platform

namespace Velmoor::App::Dino {
class DinoController;
class DinoGameController;
class DinoInteractiveElementBehaviour;
class DinoLifeLineConfig;
}  // namespace Velmoor::App::Dino

namespace Velmoor::App::Dino::Testing {

using Platform::Ref;
using Platform::Vector3;

// What an element raised, in order: "state InBox", "activated".
struct ElementJournal {
  std::vector<std::string> entries;
  std::vector<Base::Subscription> subscriptions;
};

class ElementsTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // An element of type T at (x, 0, 0): Box, Body (scale 2) and TapArea children.
  template <class T>
  Ref<T> MakeElement(const std::string& name, float x) {
    Ref<T> element = CreateWith<T>(name, elementsRoot);
    Furnish(element.template As<DinoInteractiveElementBehaviour>(), x);
    return element;
  }
  // Records the element's two events into `journal`.
  void Watch(IDinoInteractiveElement& element, ElementJournal& journal);

  // A tap of the primary pointer at the world point, as the event system hands it over.
  void TapAt(const Vector3& world);
  // A drag of the primary pointer between two world points over `frames` frames.
  void DragBetween(const Vector3& from, const Vector3& to, int frames = 10);

  // An animator with a single idle state and the given parameter list (JSON).
  static Ref<Platform::Animator> AddAnimator(const Ref<Platform::GameObject>& object,
                                             const std::string& parameters);
  // A silent clip of 0.5 s, for sources whose playing is watched.
  static Ref<Platform::AudioClip> Clip(const std::string& name);
  Ref<Platform::AudioSource> AddSource(const Ref<Platform::GameObject>& object);

  // A dinosaur standing at (x, 0, z) on the baked ground (named "TestKind" by its kind), of a kind
  // whose plan wants `wish` at once (no bonus): a body whose animator is "Idle" between its
  // actions, a navigation agent, a rigid body without gravity. Its own behaviour loop is off, so
  // that only the visits the test runs move it.
  Ref<DinoController> MakeDino(const std::string& name, float x, float z, GrowthTargetType wish);
  // A dinosaur hatched into the world (the controller's BornDino), so that the world lists it,
  // then placed at (x, 0, z); its loop is off as MakeDino's.
  Ref<DinoController> HatchDino(float x, float z);
  // Starts the element's visit of the dinosaur; `done` is set when it has run to its end.
  void StartVisit(IDinoInteractiveElement& element, const Ref<DinoController>& dino, bool& done);
  // How often each simple action ("Eating", "RoarFront", "Dance") started, over every dinosaur.
  int Actions(const std::string& trigger) const;

  // The gift boxes cloned under an element's Box.
  static std::vector<Ref<Platform::GameObject>> Boxes(const DinoInteractiveElementBehaviour& e);

  Ref<DinoGameController> controller;
  Ref<Platform::Camera> camera;
  Ref<Platform::GameObject> boxTemplate;
  Ref<Platform::Transform> elementsRoot;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;

 private:
  Ref<DinoLifeLineConfig> KindFor(GrowthTargetType wish);

  std::map<std::string, int> _actions;
  std::vector<Base::Subscription> _actionSubscriptions;
  Ref<Platform::GameObject> _templates;
  Ref<Platform::GameObject> _bodyTemplate;
  void Furnish(const Ref<DinoInteractiveElementBehaviour>& element, float x);
};

}  // namespace Velmoor::App::Dino::Testing
