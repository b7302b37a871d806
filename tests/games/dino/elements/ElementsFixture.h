#pragma once
// The elements' tests: a pet world built in code around a real DinoGameController (not started:
// only the fields the elements read are set), an orthographic camera looking along +z with a 3D
// raycaster, the world's draggable camera on it, an event system with a scripted pointer, and a
// gift-box template (an animator with "StartFromFly" and "Open", a tap area). Elements stand on
// the x axis at z 0; each has a Box, a Body of scale 2 and a tap area of its own.

#include <cstdint>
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
class DinoGameController;
class DinoInteractiveElementBehaviour;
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

  // The gift boxes cloned under an element's Box.
  static std::vector<Ref<Platform::GameObject>> Boxes(const DinoInteractiveElementBehaviour& e);

  Ref<DinoGameController> controller;
  Ref<Platform::Camera> camera;
  Ref<Platform::GameObject> boxTemplate;
  Ref<Platform::Transform> elementsRoot;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;

 private:
  void Furnish(const Ref<DinoInteractiveElementBehaviour>& element, float x);
};

}  // namespace Velmoor::App::Dino::Testing
