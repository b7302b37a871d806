/*
 * Describes the alphabet mini-games to the reflection module: the crane game, the letter game and
 * the syllable game, together with the components and start arguments they use. One function makes
 * a chain of registrations; each chain ties a type's full name to the C++ type, and each field or
 * method name to a member pointer. The member pointers are checked by the compiler, while the name
 * strings are plain text that must be kept in step by hand. Nothing is run or created here, and
 * the function's only output is what it adds to the builder passed in.
 */
#include "base/reflection/Builder.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/alphabet/detail/AlphabetTypeParts.h"
#include "games/alphabet/minigames/AlphabetCraneInformer.h"
#include "games/alphabet/minigames/AlphabetCraneLetterPart.h"
#include "games/alphabet/minigames/AlphabetGuessLetterInformer.h"
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"
#include "games/alphabet/minigames/AlphabetGuessSyllableItem.h"
#include "games/alphabet/minigames/AlphabetGuessSyllablesInformer.h"
#include "games/alphabet/minigames/IAlphabetLetterMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet::detail {

// One function, the classes' friend, so that it reaches their serialized fields.
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& m) {
  using Crane = AlphabetCraneInformer;
  // Each enumerator is paired with its name as text. The spelling "Droping" is part of that text,
  // so renaming the C++ enumerator alone would leave the registered name as it is.
  m.Enum<CraneState>("Velmoor.App.Alphabet.CraneState")
      .Value(CraneState::Loading, "Loading")
      .Value(CraneState::LoadingInProgress, "LoadingInProgress")
      .Value(CraneState::LoadingFinished, "LoadingFinished")
      .Value(CraneState::Moving, "Moving")
      .Value(CraneState::Droping, "Droping");
  // The "+" in the name is the .NET notation for a type nested in another, while in C++ the struct
  // is used here without the crane class in front. The registered name therefore cannot be derived
  // from the C++ scope and has to be written out.
  m.Struct<CraneInitArgs>("Velmoor.App.Alphabet.AlphabetCraneInformer+CraneInitArgs")
      .DefaultConstructor()
      .Field("Letter", &CraneInitArgs::Letter)
      .Field("LetterPartsAmount", &CraneInitArgs::LetterPartsAmount)
      .Field("StartPosition", &CraneInitArgs::StartPosition)
      .Field("EndPosition", &CraneInitArgs::EndPosition)
      .Field("CorrectPosition", &CraneInitArgs::CorrectPosition)
      .Field("CorrectPositionDelta", &CraneInitArgs::CorrectPositionDelta)
      .Field("CraneVelocity", &CraneInitArgs::CraneVelocity)
      .Field("ReturnToLoadingSpeed", &CraneInitArgs::ReturnToLoadingSpeed);
  // Besides its fields the crane registers three Command methods, the only methods registered in
  // this function. They can be reached by name, so a search for C++ calls alone does not prove one
  // of them unused. No mini-game interface is listed for the crane, unlike the two guessing games
  // below.
  m.Class<Crane>("Velmoor.App.Alphabet.AlphabetCraneInformer")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_craneAnimator", &Crane::_craneAnimator)
      .Field("_letterPartPrototype", &Crane::_letterPartPrototype)
      .Field("_letterOutline", &Crane::_letterOutline)
      .Field("_letterOutlineBottomLink", &Crane::_letterOutlineBottomLink)
      .Field("_craneLetterLink", &Crane::_craneLetterLink)
      .Field("_letterRoot", &Crane::_letterRoot)
      .Field("_letterAnimator", &Crane::_letterAnimator)
      .Field("_winTubesRoot", &Crane::_winTubesRoot)
      .Field("_magnetParticeSystem", &Crane::_magnetParticeSystem)
      .Field("_magnetAudioSource", &Crane::_magnetAudioSource)
      .Field("_craneUpAudioSource", &Crane::_craneUpAudioSource)
      .Field("_craneDownAudioSource", &Crane::_craneDownAudioSource)
      .Method("CommandLoadLetterPart", &Crane::CommandLoadLetterPart)
      .Method("CommandLoadingFinished", &Crane::CommandLoadingFinished)
      .Method("CommandClick", &Crane::CommandClick);
  // The field pointers here name the class directly, without a short alias as for the informers;
  // access to them rests on this function being the class's friend.
  m.Class<AlphabetCraneLetterPart>("Velmoor.App.Alphabet.AlphabetCraneLetterPart")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_letter", &AlphabetCraneLetterPart::_letter)
      .Field("_maskMeshFilters", &AlphabetCraneLetterPart::_maskMeshFilters)
      .Field("_maskMeshRenderer", &AlphabetCraneLetterPart::_maskMeshRenderer)
      .Field("_clearMaskMeshRender", &AlphabetCraneLetterPart::_clearMaskMeshRender);
  // No include carries this component's name; it comes in with one of the headers above. It
  // registers a crane and a set of start arguments as fields.
  m.Class<AlphabetCraneTestStarter>("Velmoor.App.Alphabet.AlphabetCraneTestStarter")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_crane", &AlphabetCraneTestStarter::_crane)
      .Field("_initArgs", &AlphabetCraneTestStarter::_initArgs);

  using GuessLetter = AlphabetGuessLetterInformer;
  using Syllables = AlphabetGuessSyllablesInformer;
  // Registered by name only, without methods: the level flow uses its two events and
  // HideAndDestroy through C++ virtual calls. Both guessing games refer to it in their own chains.
  m.Interface<IAlphabetLetterMinigame>("Velmoor.App.Alphabet.IAlphabetLetterMinigame");
  // Has the same three leaf fields as the syllable item further down (text, click area, skeleton),
  // plus the two fly fields, which the syllable item does not register.
  m.Class<AlphabetGuessLetterItem>("Velmoor.App.Alphabet.AlphabetGuessLetterItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_onFlyStart", &AlphabetGuessLetterItem::_onFlyStart)
      .Field("_onFlyEnd", &AlphabetGuessLetterItem::_onFlyEnd)
      .Field("_letterText", &AlphabetGuessLetterItem::_letterText)
      .Field("_clickArea", &AlphabetGuessLetterItem::_clickArea)
      .Field("_leafSkeletonAnimation", &AlphabetGuessLetterItem::_leafSkeletonAnimation);
  // The class is listed with both its engine base and the mini-game interface. A further mini-game
  // driven by the level flow needs the same Interface entry to be described as one.
  m.Class<GuessLetter>("Velmoor.App.Alphabet.AlphabetGuessLetterInformer")
      .Base<Platform::MonoBehaviour>()
      .Interface<IAlphabetLetterMinigame>()
      .DefaultConstructor()
      .Field("_nameText", &GuessLetter::_nameText)
      .Field("_leafRoot", &GuessLetter::_leafRoot)
      .Field("_leafRootAnimator", &GuessLetter::_leafRootAnimator)
      .Field("_namePanel", &GuessLetter::_namePanel)
      .Field("_variantItems", &GuessLetter::_variantItems)
      .Field("_helpAudio", &GuessLetter::_helpAudio);
  // A type of its own because the syllable informer's _variantItems list refers to these items.
  m.Class<AlphabetGuessSyllableItem>("Velmoor.App.Alphabet.AlphabetGuessSyllableItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_letterText", &AlphabetGuessSyllableItem::_letterText)
      .Field("_clickArea", &AlphabetGuessSyllableItem::_clickArea)
      .Field("_leafSkeletonAnimation", &AlphabetGuessSyllableItem::_leafSkeletonAnimation);
  // Covers exactly the members under "Serialized." in the class: five for the scene objects and
  // six floats for timing and shaking. Play state such as _letters, _syllables or _busyIndex is
  // left out on purpose of that split. The floats have defaults in the class, so a
  // default-constructed object starts with, for example, a _letterFlyDelay of 0.1. A new
  // serialized member needs its line here as well as in the header.
  m.Class<Syllables>("Velmoor.App.Alphabet.AlphabetGuessSyllablesInformer")
      .Base<Platform::MonoBehaviour>()
      .Interface<IAlphabetLetterMinigame>()
      .DefaultConstructor()
      .Field("_namePanel", &Syllables::_namePanel)
      .Field("_variantItems", &Syllables::_variantItems)
      .Field("_placeLetterTemplate", &Syllables::_placeLetterTemplate)
      .Field("_filledLetterTemplate", &Syllables::_filledLetterTemplate)
      .Field("_underline", &Syllables::_underline)
      .Field("_letterFlyToDeskDuration", &Syllables::_letterFlyToDeskDuration)
      .Field("_letterFlyDelay", &Syllables::_letterFlyDelay)
      .Field("_letterFlyFromDeskDuration", &Syllables::_letterFlyFromDeskDuration)
      .Field("_underlineAnimationDuration", &Syllables::_underlineAnimationDuration)
      .Field("_shakeLetterAmplitude", &Syllables::_shakeLetterAmplitude)
      .Field("_shakePeriodTime", &Syllables::_shakePeriodTime);
}

}  // namespace Velmoor::App::Alphabet::detail
