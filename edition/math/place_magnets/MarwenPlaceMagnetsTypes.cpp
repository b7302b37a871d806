/*
 * Makes the place-magnets types known to the reflection module under their full dotted names. The
 * activity description and the three scene hierarchies are given a default constructor and their
 * named fields, so they can be created and filled through reflection. The controllers are declared
 * by name and base alone, and the activity state goes through its own helper.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/place_magnets/MarwenPlaceMagnets.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

// The field names are plain strings, separate from the member pointers beside them: renaming a C++
// member leaves the registered name as it was, and a new member stays unknown to reflection until
// a line is added here.
void RegisterMarwenPlaceMagnetsTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PlaceMagnets;
  // The prefix repeats the C++ namespace of the types, so "MarwenPlaceMagnetsActivity" becomes
  // "Velmoor.Marwen.Core.Activities.PlaceMagnets.MarwenPlaceMagnetsActivity".
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.PlaceMagnets.") + name;
  };
  module.Class<MarwenPlaceMagnetsActivity>(named("MarwenPlaceMagnetsActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenPlaceMagnetsActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenPlaceMagnetsActivity::ObjectPrefab)
      .Field("Target", &MarwenPlaceMagnetsActivity::Target)
      .Field("CellPattern", &MarwenPlaceMagnetsActivity::CellPattern);
  module.Class<MarwenPlaceMagnetsCellHierarchy>(named("MarwenPlaceMagnetsCellHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &MarwenPlaceMagnetsCellHierarchy::Animator)
      .Field("Label", &MarwenPlaceMagnetsCellHierarchy::Label)
      .Field("Collider2D", &MarwenPlaceMagnetsCellHierarchy::Collider2D);
  module.Class<MarwenPlaceMagnetsMagnetHierarchy>(named("MarwenPlaceMagnetsMagnetHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &MarwenPlaceMagnetsMagnetHierarchy::Animator)
      .Field("SimpleDraggableBehaviour",
             &MarwenPlaceMagnetsMagnetHierarchy::SimpleDraggableBehaviour)
      .Field("MeshRenderer", &MarwenPlaceMagnetsMagnetHierarchy::MeshRenderer)
      .Field("Index", &MarwenPlaceMagnetsMagnetHierarchy::Index)
      .Field("AudioSource", &MarwenPlaceMagnetsMagnetHierarchy::AudioSource)
      .Field("TakeAudioClip", &MarwenPlaceMagnetsMagnetHierarchy::TakeAudioClip)
      .Field("OnDeskAudioClip", &MarwenPlaceMagnetsMagnetHierarchy::OnDeskAudioClip)
      .Field("FaultAudioClip", &MarwenPlaceMagnetsMagnetHierarchy::FaultAudioClip);
  // StartMagnetPositions is a list whose order matters, because the index of a position is also
  // the colour of the magnet waiting there.
  module.Class<MarwenPlaceMagnetsHierarchy>(named("MarwenPlaceMagnetsHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("MagnetPrefab", &MarwenPlaceMagnetsHierarchy::MagnetPrefab)
      .Field("CellPrefab", &MarwenPlaceMagnetsHierarchy::CellPrefab)
      .Field("StartMagnetPositions", &MarwenPlaceMagnetsHierarchy::StartMagnetPositions)
      .Field("TutorialHand", &MarwenPlaceMagnetsHierarchy::TutorialHand)
      .Field("Desc", &MarwenPlaceMagnetsHierarchy::Desc)
      .Field("FinalAudioSource", &MarwenPlaceMagnetsHierarchy::FinalAudioSource);
  DeclareMarwenActivityState<MarwenPlaceMagnetsActivityState>(
      module, named("MarwenPlaceMagnetsActivityState"));
  // The controllers get no default constructor here, as theirs take arguments.
  module.Class<MarwenPlaceMagnetsController>(named("MarwenPlaceMagnetsController"))
      .Base<MarwenActivityController<MarwenPlaceMagnetsActivity>>();
  module.Class<MarwenPlaceMagnetsCellController>(named("MarwenPlaceMagnetsCellController"))
      .Base<Quarn::Disposable::DisposableBase>();
  // Just the disposable base is declared; the class also derives from DraggableControllerBase,
  // which this registration leaves out.
  module.Class<MarwenPlaceMagnetsMagnetController>(named("MarwenPlaceMagnetsMagnetController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
