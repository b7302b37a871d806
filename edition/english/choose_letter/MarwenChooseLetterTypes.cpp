/*
 * Registers the choose-letter activity's types with the reflection module, each under its full
 * dotted name and with its base. The scene components and the activity description also get a
 * default constructor and named fields, so they can be built and filled by name. The two
 * controllers get neither, and the activity state goes through a helper of its own.
 */
#include "base/reflection/Builder.h"
#include "edition/english/choose_letter/MarwenChooseLetterActivity.h"
#include "edition/english/choose_letter/MarwenDraggableLetterController.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

// The registered names are plain strings, separate from the C++ identifiers: renaming a member in
// code leaves its string as it was, and changing a string breaks every lookup that uses the old
// one.
void RegisterMarwenChooseLetterTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::ChooseLetter;
  // Ends in a dot because the class names are appended directly, giving for example
  // "Velmoor.Marwen.Core.Activities.ChooseLetter.MarwenChooseLetterActivity".
  const std::string ns = "Velmoor.Marwen.Core.Activities.ChooseLetter.";
  using Tile = MarwenDraggableLetterHierarchy;
  m.Class<Tile>(ns + "MarwenDraggableLetterHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SimpleDraggableBehaviour", &Tile::SimpleDraggableBehaviour)
      .Field("Title", &Tile::Title)
      .Field("Background", &Tile::Background)
      .Field("SortingGroup", &Tile::SortingGroup);
  using Common = MarwenChooseLetterCommonHierarchy;
  m.Class<Common>(ns + "MarwenChooseLetterCommonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &Common::TutorialHand)
      .Field("Zone", &Common::Zone)
      .Field("Fx", &Common::Fx)
      .Field("Letters", &Common::Letters)
      .Field("AudioSource", &Common::AudioSource)
      .Field("TakeLetterClip", &Common::TakeLetterClip)
      .Field("PutCorrectLetterClip", &Common::PutCorrectLetterClip)
      .Field("PutWrongLetterClip", &Common::PutWrongLetterClip)
      .Field("PedestalDisappearanceClip", &Common::PedestalDisappearanceClip);
  using Hierarchy = MarwenChooseLetterHierarchy;
  m.Class<Hierarchy>(ns + "MarwenChooseLetterHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ObjectAnimator", &Hierarchy::ObjectAnimator)
      .Field("SpeakerButtonHierarchy", &Hierarchy::SpeakerButtonHierarchy)
      .Field("CommonHierarchy", &Hierarchy::CommonHierarchy);
  using Activity = MarwenChooseLetterActivity;
  // A description built through the default constructor starts with FinishDelay at 8 seconds and
  // its texts and conversation empty, so a field nobody fills keeps that value.
  m.Class<Activity>(ns + "MarwenChooseLetterActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinalConversation", &Activity::FinalConversation)
      .Field("FinishDelay", &Activity::FinishDelay)
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefab", &Activity::ObjectPrefab)
      .Field("Target", &Activity::Target)
      .Field("LettersSet", &Activity::LettersSet);
  DeclareMarwenActivityState<MarwenChooseLetterActivityState>(
      m, ns + "MarwenChooseLetterActivityState");
  // No default constructor here or for the tile controller below: this one needs an object
  // template, the other a hierarchy, a letter, a target flag and a camera.
  m.Class<MarwenChooseLetterController>(ns + "MarwenChooseLetterController")
      .Base<MarwenActivityController<MarwenChooseLetterActivity>>();
  m.Class<MarwenDraggableLetterController>(ns + "MarwenDraggableLetterController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
