/*
 * Describes the video call's data and component types to the reflection module, so that they can
 * be found by name, created and filled field by field. The entries pair a registered name with a
 * base class, where there is one, and with member pointers; the field strings repeat the member
 * names exactly. The controller at the end differs: it is registered with its base alone, without
 * a default constructor or fields.
 */
#include "base/reflection/Builder.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/conversations/Conditions.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/videocall/MaterialColorChanger.h"
#include "english/locations/videocall/VideoCallController.h"
#include "english/locations/videocall/VideoCallDescription.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Wordvale::detail {

// The registered names leave out the VideoCall namespace although most of the types live in it, so
// they can't be derived from the C++ names. Data stored under a registered type or field name
// depends on that string staying the same.
void RegisterWordvaleVideoCallTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace VideoCall;
  using C = VideoCallConversations;
  // Registered as a Struct, without a base, because VideoCallDescription holds two of these by
  // value rather than through a Ref.
  m.Struct<C>("Velmoor.App.Wordvale.VideoCallConversations")
      .DefaultConstructor()
      .Field("HelloConversationSets", &C::HelloConversationSets)
      .Field("QuestionsConversationSets", &C::QuestionsConversationSets)
      .Field("GoodByeConversationSets", &C::GoodByeConversationSets);
  // A ScriptableObject of its own, so the description's Emojis list refers to such objects instead
  // of containing them.
  m.Class<VideoCallEmojiDescription>("Velmoor.App.Wordvale.VideoCallEmojiDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Emoji", &VideoCallEmojiDescription::Emoji)
      .Field("Word", &VideoCallEmojiDescription::Word);
  using D = VideoCallDescription;
  // Lists the members VideoCallDescription declares itself; whatever it inherits is left to the
  // MiniGameDescription base.
  m.Class<D>("Velmoor.App.Wordvale.VideoCallDescription")
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("Location", &D::Location)
      .Field("Window", &D::Window)
      .Field("Results", &D::Results)
      .Field("IntroConversations", &D::IntroConversations)
      .Field("OnlineConversations", &D::OnlineConversations)
      .Field("OfflineConversations", &D::OfflineConversations)
      .Field("Emojis", &D::Emojis);
  // The C++ compiler checks the member pointer but not the string beside it, so a typing error in
  // a field name shows up only at run time.
  m.Class<VideoCallEmojiHierarchy>("Velmoor.App.Wordvale.VideoCallEmojiHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("PointerEventProxy", &VideoCallEmojiHierarchy::PointerEventProxy)
      .Field("Icon", &VideoCallEmojiHierarchy::Icon);
  using U = VideoCallUiHierarchy;
  // The field "Animator" has the same name as its type, Platform::Animator; &U::Animator means the
  // member.
  m.Class<U>("Velmoor.App.Wordvale.VideoCallUiHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("DisabledCallButton", &U::DisabledCallButton)
      .Field("CallButton", &U::CallButton)
      .Field("CallButtonSound", &U::CallButtonSound)
      .Field("HintHand", &U::HintHand)
      .Field("Animator", &U::Animator)
      .Field("ZoomFinished", &U::ZoomFinished)
      .Field("AvatarInCameraPosition", &U::AvatarInCameraPosition)
      .Field("EmojiRoot", &U::EmojiRoot)
      .Field("EmojiPositions", &U::EmojiPositions)
      .Field("EmojiBackImage", &U::EmojiBackImage)
      .Field("CorrectEmojiPosition", &U::CorrectEmojiPosition)
      .Field("EmojiSound", &U::EmojiSound);
  using L = VideoCallLocationHierarchy;
  m.Class<L>("Velmoor.App.Wordvale.VideoCallLocationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("AvatarPosition", &L::AvatarPosition)
      .Field("Ui", &L::Ui)
      .Field("MirraAvatarHierarchy", &L::MirraAvatarHierarchy);
  // This component comes from its own header, not from VideoCallDescription.h, and its registered
  // field names keep the leading underscore.
  m.Class<MaterialColorChanger>("Velmoor.App.Wordvale.MaterialColorChanger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_renderer", &MaterialColorChanger::_renderer)
      .Field("_materialColorName", &MaterialColorChanger::_materialColorName)
      .Field("_color", &MaterialColorChanger::_color);
  // The location layer's service: found by its own class.
  m.Class<VideoCallController>("Velmoor.App.Wordvale.VideoCallController")
      .Base<MiniGameController>();
}

}  // namespace Velmoor::App::Wordvale::detail
