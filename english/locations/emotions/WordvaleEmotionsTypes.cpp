/*
 * Describes the emotions game's types to the reflection module, so that they can be found by name
 * and have their fields reached by name. Each data type gets a dotted name, a default constructor
 * and a list of name and member pointer pairs, and the classes also name their base. The two value
 * structs are registered ahead of the classes whose fields hold them.
 */
#include "base/reflection/Builder.h"
#include "english/conversations/ConversationDescription.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/emotions/EmotionsController.h"
#include "english/locations/emotions/EmotionsDescription.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Wordvale::detail {

// The registered names leave out the C++ namespace Emotions, so a lookup has to use the string
// given here, not the C++ path.
void RegisterWordvaleEmotionsTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Emotions;
  m.Struct<AvatarEmotionAnimation>("Velmoor.App.Wordvale.AvatarEmotionAnimation")
      .DefaultConstructor()
      .Field("Name", &AvatarEmotionAnimation::Name)
      .Field("Duration", &AvatarEmotionAnimation::Duration);
  using C = EmotionsConversations;
  // Each string equals its member's name, but nothing ties the two together: renaming a member
  // leaves the reflected name as it was, and a new member stays unknown until it is added.
  m.Struct<C>("Velmoor.App.Wordvale.EmotionsConversations")
      .DefaultConstructor()
      .Field("Intro", &C::Intro)
      .Field("WhatEmotionPemmoShows", &C::WhatEmotionPemmoShows)
      .Field("CorrectEmotionChosen", &C::CorrectEmotionChosen)
      .Field("RepeatEmotionConversation", &C::RepeatEmotionConversation)
      .Field("SayEmotionIntroConversation", &C::SayEmotionIntroConversation)
      .Field("SayEmotionConversation", &C::SayEmotionConversation)
      .Field("FinalConversation", &C::FinalConversation)
      .Field("WrongEmotionTids", &C::WrongEmotionTids);
  // Default construction gives MaxStartCounter 0 and ItemsCount 3, which remain where no value is
  // written through the fields.
  m.Class<EmotionsLevelDescription>("Velmoor.App.Wordvale.EmotionsLevelDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("MaxStartCounter", &EmotionsLevelDescription::MaxStartCounter)
      .Field("ItemsCount", &EmotionsLevelDescription::ItemsCount)
      .Field("Results", &EmotionsLevelDescription::Results);
  using I = EmotionsLevelItemDescription;
  // Word is inherited from LevelItemWithWord and so is not listed among the fields here.
  m.Class<I>("Velmoor.App.Wordvale.EmotionsLevelItemDescription")
      .Base<LevelItemWithWord>()
      .DefaultConstructor()
      .Field("AvatarAnimationNames", &I::AvatarAnimationNames)
      .Field("Animations", &I::Animations)
      .Field("ThisIsConversation", &I::ThisIsConversation);
  using D = EmotionsDescription;
  // Window, Location and EmotionQuestion are asset references that the controller resolves while
  // building; Levels and Items hold references to the objects themselves.
  m.Class<D>("Velmoor.App.Wordvale.EmotionsDescription")
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("Window", &D::Window)
      .Field("Location", &D::Location)
      .Field("Levels", &D::Levels)
      .Field("Items", &D::Items)
      .Field("Conversations", &D::Conversations)
      .Field("EmotionQuestion", &D::EmotionQuestion);
  using L = EmotionsLocationHierarchy;
  m.Class<L>("Velmoor.App.Wordvale.EmotionsLocationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Positions", &L::Positions)
      .Field("ItemPrefab", &L::ItemPrefab)
      .Field("Animator", &L::Animator);
  using H = EmotionsLocationItemHierarchy;
  // Button is a PointerEventProxyComponent, not a UI button, hence that header among the includes.
  m.Class<H>("Velmoor.App.Wordvale.EmotionsLocationItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Icon", &H::Icon)
      .Field("Button", &H::Button)
      .Field("HighlightSpriteRenderer", &H::HighlightSpriteRenderer)
      .Field("RightBack", &H::RightBack)
      .Field("WrongBack", &H::WrongBack)
      .Field("AudioSource", &H::AudioSource)
      .Field("RightSound", &H::RightSound)
      .Field("WrongSound", &H::WrongSound);
  // Has neither fields nor a default constructor registered: the class takes its constructors from
  // MiniGameController and fills its state while running. The base named here is ServiceBase, not
  // the direct C++ base.
  m.Class<EmotionsController>("Velmoor.App.Wordvale.EmotionsController")
      .Base<Quarn::Service::ServiceBase>();
}

}  // namespace Velmoor::App::Wordvale::detail
