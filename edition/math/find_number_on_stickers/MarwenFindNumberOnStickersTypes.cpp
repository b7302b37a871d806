/*
 * Registers the sticker activity's types in the reflection module, so that data can be bound to
 * them by name. The components and the activity description come with a default constructor and
 * their public fields, the state goes through the shared state declaration, and the controllers
 * get just a name and a base. The strings are the lookup keys and do not follow the C++
 * identifiers, so a member can be renamed freely while a changed string breaks whatever was stored
 * under the old one.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/find_number_on_stickers/MarwenFindNumberOnSticker.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenFindNumberOnStickersTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::FindNumberOnStickers;
  // Puts the dotted namespace before a type name, giving for example
  // "Velmoor.Marwen.Core.Activities.FindNumberOnStickers.MarwenStickerHierarchy". The prefix
  // follows the namespace of the activity types, not the FV namespace of this function.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.FindNumberOnStickers.") + name;
  };
  module.Class<MarwenStickerHierarchy>(named("MarwenStickerHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DraggableBehaviour", &MarwenStickerHierarchy::DraggableBehaviour)
      .Field("BackSprites", &MarwenStickerHierarchy::BackSprites)
      .Field("UnstuckBackSprites", &MarwenStickerHierarchy::UnstuckBackSprites)
      .Field("BackSprite", &MarwenStickerHierarchy::BackSprite)
      .Field("Scratches", &MarwenStickerHierarchy::Scratches)
      .Field("Label", &MarwenStickerHierarchy::Label)
      .Field("SortingGroup", &MarwenStickerHierarchy::SortingGroup);
  module.Class<MarwenStickerPlaceHierarchy>(named("MarwenStickerPlaceHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Label", &MarwenStickerPlaceHierarchy::Label);
  using Paw = MarwenFindNumberOnStickerPawHierarchy;
  // Two keys differ from their members here: "Transform" is stored in PawTransform and "Animator"
  // in PawAnimator.
  module.Class<Paw>(named("MarwenFindNumberOnStickerPawHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Transform", &Paw::PawTransform)
      .Field("Animator", &Paw::PawAnimator);
  using Root = MarwenFindNumberOnStickerHierarchy;
  module.Class<Root>(named("MarwenFindNumberOnStickerHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("Paws", &Root::Paws)
      .Field("AudioSource", &Root::AudioSource)
      .Field("StickerTakeAudioClip", &Root::StickerTakeAudioClip)
      .Field("StickerPutAudioClip", &Root::StickerPutAudioClip);
  using Activity = MarwenFindNumberOnStickerActivity;
  // A field that the data leaves out keeps its member initialiser, for instance 9 for MaxNumber.
  module.Class<Activity>(named("MarwenFindNumberOnStickerActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefab", &Activity::ObjectPrefab)
      .Field("TargetNumber", &Activity::TargetNumber)
      .Field("MaxNumber", &Activity::MaxNumber);
  DeclareMarwenActivityState<MarwenFindNumberOnStickerActivityState>(
      module, named("MarwenFindNumberOnStickerActivityState"));
  // The controllers from here on declare no default constructor, since each one needs arguments
  // such as a template, a hierarchy or the paws.
  module.Class<MarwenFindNumberOnSticker>(named("MarwenFindNumberOnSticker"))
      .Base<MarwenActivityController<MarwenFindNumberOnStickerActivity>>();
  module.Class<MarwenStickerController>(named("MarwenStickerController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module
      .Class<MarwenFindNumberOnStickersPawsController>(
          named("MarwenFindNumberOnStickersPawsController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
