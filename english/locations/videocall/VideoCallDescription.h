/*
 * Carries data and no behaviour: the types hold references that other code reads, and
 * RegisterWordvaleVideoCallTypes lists the fields one by one under their C++ names, so a member
 * added or renamed here needs its entry changed there too. The description feeds two choices:
 * VideoCallConversationPicker walks one VideoCallConversations, and ChooseEmojis draws from a
 * shuffled list of emoji descriptions. On the scene side, the location component leads to the call
 * screen through Ui.
 */
#pragma once
// The video call's authored data: the description with its conversations and emoji pool, and the
// scene components of the emoji, the call scene and its call screen.

#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
// Declarations are enough here because the members below hold these types through Ref or
// AssetReference; code that touches the objects includes their headers.
class Animator;
class AudioSource;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Platform
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}
namespace Velmoor::Lib::Animation {
class AnimatorStateReactorHandler;
}

namespace Velmoor::App::Wordvale {
class ConversationWithConditionDescription;
class ConversationWithConditionSet;
class SimpleAvatarHierarchy;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::VideoCall {

// PickNext takes the three groups in this order, one per call, and gets at most one conversation
// from each.
struct VideoCallConversations {
  std::vector<Platform::Ref<ConversationWithConditionSet>> HelloConversationSets;
  std::vector<Platform::Ref<ConversationWithConditionSet>> QuestionsConversationSets;
  std::vector<Platform::Ref<ConversationWithConditionSet>> GoodByeConversationSets;
};

class VideoCallEmojiDescription final : public Platform::ScriptableObject {
 public:
  VideoCallEmojiDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Emoji;
  // An emoji without a Word never matches the expected answer, so ChooseEmojis can show it only as
  // one of the wrong ones.
  Platform::Ref<WordDescription> Word;
};

class VideoCallDescription final : public MiniGameDescription {
 public:
  VideoCallDescription() = default;
  Quarn::Engine::AssetReference<Platform::GameObject> Location;
  Quarn::Engine::AssetReference<Platform::GameObject> Window;
  std::vector<MiniGameResult> Results;
  std::vector<Platform::Ref<ConversationWithConditionDescription>> IntroConversations;
  // A picker is built from a single VideoCallConversations, so its hello, questions and goodbye
  // all come from the same one of these two.
  VideoCallConversations OnlineConversations;
  VideoCallConversations OfflineConversations;
  // Null entries are skipped. Several emojis may share a word: the first one in shuffled order is
  // used and the others are left out of that choice.
  std::vector<Platform::Ref<VideoCallEmojiDescription>> Emojis;
};

// VideoCallEmojiController wraps one of these with its description; whether a tap counts is kept
// in the controller's Interactable, not here.
class VideoCallEmojiHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> PointerEventProxy;
  Platform::Ref<Platform::SpriteRenderer> Icon;
};

class VideoCallUiHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::SpriteRenderer> DisabledCallButton;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> CallButton;
  Platform::Ref<Platform::AudioSource> CallButtonSound;
  Platform::Ref<Platform::GameObject> HintHand;
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Velmoor::Lib::Animation::AnimatorStateReactorHandler> ZoomFinished;
  Platform::Ref<Platform::Transform> AvatarInCameraPosition;
  Platform::Ref<Platform::Transform> EmojiRoot;
  std::vector<Platform::Ref<Platform::Transform>> EmojiPositions;
  Platform::Ref<Platform::SpriteRenderer> EmojiBackImage;
  Platform::Ref<Platform::Transform> CorrectEmojiPosition;
  Platform::Ref<Platform::AudioSource> EmojiSound;
};

// VideoCallContext keeps a reference to this component and none to the call screen, so the stages
// depend on Ui being set.
class VideoCallLocationHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Transform> AvatarPosition;
  Platform::Ref<VideoCallUiHierarchy> Ui;
  Platform::Ref<SimpleAvatarHierarchy> MirraAvatarHierarchy;
};

}  // namespace Velmoor::App::Wordvale::VideoCall
