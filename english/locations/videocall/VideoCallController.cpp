/*
 * Runs the video-call mini-game as a chain of stages: an intro conversation that unlocks the call
 * button, a zoom into the call, then one conversation stage after another until the picker has
 * none left. The controller builds window, avatar and location into a shared context; a stage
 * reads that context and replaces itself through StartStage. Mistakes add up in the context and
 * become a result when the conversations run out. Callbacks hold stages weakly, so the context
 * decides how long a stage lives. On disposal the stage must end before the avatars it uses.
 */
#include "english/locations/videocall/VideoCallController.h"

#include <algorithm>
#include <utility>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/SimpleAvatarController.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/learning/PlayerModel.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale::VideoCall {

namespace {

// The service layer itself may be null; that gives null just as a missing service does, so callers
// need one check.
template <class T>
std::shared_ptr<T> Optional() {
  const auto layer = WordvaleGameState::Services();
  return layer ? layer->TryGetService<T>() : nullptr;
}

// Getter and setter test the renderer again, since the sprite can be destroyed while the tween
// runs. The setter rereads the colour at every step and replaces alpha alone: (1, 0.5, 0.5, 1)
// fading to 0 passes through (1, 0.5, 0.5, 0.5).
Platform::Tween FadeSprite(const Platform::Ref<Platform::SpriteRenderer>& renderer, float alpha,
                           float duration) {
  return Platform::Tweens::ToTarget(
      renderer, [renderer] { return renderer ? renderer->Color().a : 0.0f; },
      [renderer](float a) {
        if (!renderer) return;
        auto c = renderer->Color();
        c.a = a;
        renderer->SetColor(c);
      },
      alpha, duration);
}

// Plays the clip assigned to the source itself; a missing source or clip is skipped silently.
void PlayClipOnce(const Platform::Ref<Platform::AudioSource>& source) {
  if (source && source->Clip()) source->PlayOneShot(source->Clip());
}

// Ordered on a fresh random value per element.
template <class T>
std::vector<T> RandomOrder(const std::vector<T>& items) {
  // Keys are drawn once, before sorting. Drawing them inside the comparison would give
  // inconsistent answers, which std::stable_sort does not allow. Items A, B, C with keys 0.7, 0.2,
  // 0.5 come out as B, C, A.
  std::vector<std::pair<float, T>> keyed;
  for (const auto& item : items) keyed.emplace_back(Platform::Random::Value(), item);
  // Just the keys are compared, so T needs no ordering of its own, and equal keys keep their input
  // order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> ordered;
  for (auto& [key, item] : keyed) ordered.push_back(item);
  return ordered;
}

}  // namespace

// ---- stage base ----------------------------------------------------------------------------

void VideoCallStageBase::StartStage(std::shared_ptr<VideoCallStageBase> newStage) {
  // The old stage is disposed before the new one starts, so its subscriptions and tweens are gone
  // when the new stage takes over the same avatar and UI.
  if (Context->Stage) Context->Stage->OnDispose();
  // This can drop the last reference to the stage whose method is running, which is why callers
  // hold shared_from_this() in a local. The new stage is stored before OnStart, so code reached
  // from there already finds it in the context.
  Context->Stage = newStage;
  newStage->OnStart();
}

// Gives a null reference when the location is not set, so callers test the result before using it.
Platform::Ref<VideoCallUiHierarchy> VideoCallStageBase::UiHierarchy() const {
  return Context->LocationHierarchy ? Context->LocationHierarchy->Ui
                                    : Platform::Ref<VideoCallUiHierarchy>();
}

// ---- intro ---------------------------------------------------------------------------------

void IntroVideoCallStage::OnStart() {
  // The stage owns these subscriptions, so a strong pointer in the callbacks could keep it alive
  // through a cycle. Once the stage is gone, self() gives null and the callback does nothing.
  const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
  const auto self = [weak] { return std::static_pointer_cast<IntroVideoCallStage>(weak.lock()); };
  const auto& description = Context->VideoCallDescription;
  const auto intro =
      description ? CheckConditionHelper::GetWithCorrectCondition(description->IntroConversations)
                  : nullptr;
  if (intro && intro->Conversation()) {
    conversation_ = std::make_shared<ConversationController>(intro->Conversation(), Context->Avatar,
                                                             "VideoCall", false);
    // Subscribed before Start so that a message sent while starting is not missed.
    subscriptions_.push_back(conversation_->MessageSent().Subscribe([self](const std::string& m) {
      if (const auto stage = self()) stage->HandleMessageSent(m);
    }));
    conversation_->Start();
  } else {
    Quarn::LogUtil::LogError("[VideoCall] No intro conversation passes its conditions");
  }
  const auto ui = UiHierarchy();
  if (ui && ui->CallButton) {
    subscriptions_.push_back(
        ui->CallButton->PointerUp.Subscribe([self](Platform::PointerEventData&) {
          const auto stage = self();
          // Taps are listened for from the beginning but count only after a conversation message
          // has activated the button.
          if (stage && stage->_callButtonActivated) stage->Complete();
        }));
  }
  if (ui && ui->HintHand) ui->HintHand->SetActive(false);
  if (const auto debug = Quarn::Service::IService::GetOrNull<DebugMenuController>()) {
    // The skip calls Complete directly, without the activation check. The menu belongs to a
    // separate service, so OnDispose has to take the button out again.
    skipButton_ = debug->AddButton(DebugMenuController::DebugMainGroup, "SkipIntro",
                                   [self](DebugButtonController&) {
                                     if (const auto stage = self()) stage->Complete();
                                   });
  }
}

void IntroVideoCallStage::HandleMessageSent(const std::string& message) {
  if (message == "ShowHint") {
    const auto ui = UiHierarchy();
    if (ui && ui->HintHand) ui->HintHand->SetActive(true);
    return;
  }
  // Any message other than ShowHint is tried as an activation command; when no duration comes
  // back, it is ignored.
  if (const auto duration = VideoCallRules::CallButtonActivationDuration(message))
    ActivateCallButton(*duration);
}

void IntroVideoCallStage::ActivateCallButton(float duration) {
  const auto ui = UiHierarchy();
  // A repeated activation replaces the fade in progress instead of running two on one sprite. With
  // a duration of 2, taps count after two seconds; with 0, or without an overlay sprite, they
  // count at once.
  _callButtonActivateSequence.Kill();
  if (duration > 0 && ui && ui->DisabledCallButton) {
    const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
    _callButtonActivateSequence =
        FadeSprite(ui->DisabledCallButton, 0.0f, duration).OnComplete([weak] {
          if (const auto stage = std::static_pointer_cast<IntroVideoCallStage>(weak.lock()))
            stage->SetActivated();
        });
    return;
  }
  SetActivated();
}

void IntroVideoCallStage::SetActivated() {
  _callButtonActivated = true;
  const auto ui = UiHierarchy();
  // Without a fade the overlay still has its full alpha, so it is switched off here in both cases.
  if (ui && ui->DisabledCallButton) ui->DisabledCallButton->SetEnabled(false);
}

void IntroVideoCallStage::Complete() {
  // The call button and the debug skip can both get here; the flag lets only the first of them
  // start the zoom.
  if (completed_) return;
  completed_ = true;
  const auto keep = shared_from_this();
  StartStage(std::make_shared<ZoomVideoCallStage>(Context));
}

void IntroVideoCallStage::OnDispose() {
  // Subscriptions go first, so nothing sent while the conversation is being disposed comes back to
  // this stage.
  subscriptions_.clear();
  const auto ui = UiHierarchy();
  // Played when the stage ends and not on the tap itself, so the debug skip gives the sound too.
  if (ui) PlayClipOnce(ui->CallButtonSound);
  if (conversation_) conversation_->Dispose();
  conversation_ = nullptr;
  if (skipButton_) {
    if (const auto debug = Quarn::Service::IService::GetOrNull<DebugMenuController>())
      debug->RemoveButton(skipButton_);
    skipButton_ = nullptr;
  }
  if (ui && ui->HintHand) ui->HintHand->SetActive(false);
  _callButtonActivateSequence.Kill();
}

// ---- zoom ----------------------------------------------------------------------------------

void ZoomVideoCallStage::OnStart() {
  const auto ui = UiHierarchy();
  const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
  if (ui && ui->ZoomFinished) {
    // This reaction, and not the end of the camera tween, moves the game on to the conversations.
    // It is subscribed before the trigger below starts the animation.
    zoomFinished_ = ui->ZoomFinished->Reacted().Subscribe([weak] {
      if (const auto stage = std::static_pointer_cast<ZoomVideoCallStage>(weak.lock()))
        stage->HandleZoomAnimationFinished();
    });
  }
  if (ui && ui->Animator) ui->Animator->SetTrigger(ZoomTriggerName);
  const auto& camera = Context->MainCamera;
  // Move and size change run side by side for one second, the size going from its current value to
  // 2.0. Without a camera the sequence holds just the callback.
  _zoomSequence = Platform::Tweens::Sequence();
  auto& sequence = _zoomSequence;
  if (camera && camera->Transform()) {
    const auto cam = camera;
    sequence.Append(
        Platform::Tweens::Move(camera->Transform(), Platform::Vector3(2.88f, 0.45f, -15.0f), 1.0f));
    sequence.Join(Platform::Tweens::To([cam](float size) { cam->SetOrthographicSize(size); },
                                       camera->GetOrthographicSize(), 2.0f, 1.0f));
  }
  // Comes after the camera move and uses a duration of 0, so the avatar jumps to its place in the
  // call picture. OnDispose kills the sequence, so the zoom animation has to outlast it for the
  // jump to happen.
  sequence.AppendCallback([weak] {
    const auto stage = weak.lock();
    if (!stage) return;
    const auto place =
        stage->UiHierarchy() ? stage->UiHierarchy()->AvatarInCameraPosition : nullptr;
    if (place && stage->Context->Avatar)
      stage->Context->Avatar->DoMove(place->Position(), place->LocalScale(), 0);
  });
}

void ZoomVideoCallStage::HandleZoomAnimationFinished() {
  const auto keep = shared_from_this();
  StartStage(std::make_shared<VideoCallConversationStage>(Context));
}

void ZoomVideoCallStage::OnDispose() {
  zoomFinished_.Dispose();
  // Also matters when the game is left in mid-zoom: a tween still running would write to the
  // camera after the controller has reset it.
  _zoomSequence.Kill();
}

// ---- emoji ---------------------------------------------------------------------------------

VideoCallEmojiController::VideoCallEmojiController(Platform::Ref<VideoCallEmojiHierarchy> hierarchy,
                                                   EmojiRef description)
    : hierarchy_(std::move(hierarchy)), description_(std::move(description)) {
  if (hierarchy_ && hierarchy_->PointerEventProxy) {
    // The handler holds a raw this, so the subscription must not outlive the object; Dispose and
    // the destructor both end it. Interactable is read at the moment of the tap.
    pointerUp_ =
        hierarchy_->PointerEventProxy->PointerUp.Subscribe([this](Platform::PointerEventData&) {
          if (Interactable) clicked_.Raise(*this);
        });
  }
}

VideoCallEmojiController::~VideoCallEmojiController() { pointerUp_.Dispose(); }

Platform::Ref<Platform::Transform> VideoCallEmojiController::Transform() const {
  return hierarchy_ ? hierarchy_->Transform() : Platform::Ref<Platform::Transform>();
}

Platform::Tween VideoCallEmojiController::DoFade(float duration) const {
  // An empty interval of the same length stands in for the fade, so a sequence that joins it keeps
  // its timing.
  if (!hierarchy_ || !hierarchy_->Icon)
    return Platform::Tweens::Sequence().AppendInterval(duration);
  return FadeSprite(hierarchy_->Icon, 0.0f, duration);
}

void VideoCallEmojiController::Dispose() {
  pointerUp_.Dispose();
  if (hierarchy_) Platform::Object::Destroy(hierarchy_->GameObject());
  // From now on Transform gives null and a second Dispose destroys nothing.
  hierarchy_ = nullptr;
}

// ---- conversations -------------------------------------------------------------------------

void VideoCallConversationStage::OnStart() {
  // The locator is handed a plain pointer to this stage, so OnDispose has to withdraw it.
  if (Context->Locator) Context->Locator->SetConversationPlayer(this);
  // One stage plays one picked conversation. With nothing left to pick, Completed reaches the
  // controller's HandleCompleted, which applies the result and leaves.
  const auto next = Context->ConversationPicker ? Context->ConversationPicker->PickNext() : nullptr;
  if (next) {
    StartConversation(next);
    return;
  }
  if (Context->Completed) Context->Completed();
}

// Ends whatever conversation the stage already runs and drops its subscriptions before making new
// ones. Start comes last, once the second avatar and both handlers are in place, so nothing it
// sends at once is lost.
void VideoCallConversationStage::StartConversation(
    const Platform::Ref<ConversationDescription>& description) {
  if (conversation_) conversation_->Dispose();
  subscriptions_.clear();
  conversation_ =
      std::make_shared<ConversationController>(description, Context->Avatar, "VideoCall", false);
  if (Context->MirraAvatar) conversation_->AddAvatar(Context->MirraAvatar);
  const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
  const auto self = [weak] {
    return std::static_pointer_cast<VideoCallConversationStage>(weak.lock());
  };
  subscriptions_.push_back(
      conversation_->Completed().Subscribe([self](const ConversationCompleteResult& r) {
        if (const auto stage = self()) stage->HandleConversationCompleted(r);
      }));
  subscriptions_.push_back(conversation_->MessageSent().Subscribe([self](const std::string& m) {
    if (const auto stage = self()) stage->HandleMessageSent(m);
  }));
  conversation_->Start();
}

void VideoCallConversationStage::HandleMessageSent(const std::string& message) {
  // While a set is on screen, further requests are ignored. HideEmojis clears the flag, so a later
  // message in the same conversation can bring up a new set.
  if (message != "ShowEmojis" || _emojiCreated) return;
  const auto ui = UiHierarchy();
  const auto& description = Context->VideoCallDescription;
  if (!ui || !description) return;
  const auto& answers = conversation_ ? conversation_->Answers() : nullptr;
  // The first answer TID decides which emoji is correct, so without answers no set can be chosen.
  if (!answers || answers->Tids.empty()) {
    Quarn::LogUtil::LogError("[VideoCall] ShowEmojis without answers: no emojis are shown");
    return;
  }
  const auto emojis = RandomOrder(description->Emojis);
  auto positions = ui->EmojiPositions;
  // Empty slots are removed before counting, so five slots with two of them empty allow 3 emojis.
  positions.erase(std::remove(positions.begin(), positions.end(), nullptr), positions.end());
  positions = RandomOrder(positions);
  // Emojis and places were shuffled separately, so the correct one has no fixed spot. The loop
  // uses the emoji index for positions too and relies on getting back no more emojis than the
  // count passed here.
  const auto choice = VideoCallRules::ChooseEmojis(emojis, answers->Tids.front(), positions.size());
  for (std::size_t i = 0; i < choice.Emojis.size(); ++i) {
    const auto& emoji = choice.Emojis[i];
    const auto templateObject = Quarn::Engine::AssetProvider::GetOrNull(emoji->Emoji);
    if (!templateObject) {
      Quarn::LogUtil::LogError("[VideoCall] The emoji " + emoji->Name() + " has no template");
      continue;
    }
    const auto clone = Platform::Object::Instantiate(templateObject, ui->EmojiRoot, false);
    // Set in world space while the root is still at its resting place; ShowEmojis then lowers the
    // root with its children.
    clone->Transform()->SetPosition(positions[i]->Position());
    auto controller = std::make_shared<VideoCallEmojiController>(
        clone->GetComponent<VideoCallEmojiHierarchy>(), emoji);
    const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
    subscriptions_.push_back(controller->Clicked().Subscribe([weak](VideoCallEmojiController& e) {
      if (const auto stage = std::static_pointer_cast<VideoCallConversationStage>(weak.lock()))
        stage->HandleEmojiClicked(e);
    }));
    if (emoji == choice.Correct) _correctEmoji = controller;
    _emojiControllers.push_back(std::move(controller));
  }
  _emojiCreated = true;
  ShowEmojis();
}

void VideoCallConversationStage::ShowEmojis() {
  // Used without a null check because HandleMessageSent has already made sure that the UI exists.
  const auto ui = UiHierarchy();
  const auto root = ui->EmojiRoot;
  _emojisSequence.Kill();
  auto sequence = Platform::Tweens::Sequence();
  if (root) {
    // The resting place has to be read before the root is lowered. A root at y = 3 is put at y = 2
    // and slides back to 3 in half a second.
    const auto place = root->Position();
    root->SetPosition(place - Platform::Vector3(0, 1, 0));
    sequence.Append(Platform::Tweens::Move(root, place, 0.5f));
  }
  if (ui->EmojiBackImage) {
    ui->EmojiBackImage->GameObject()->SetActive(true);
    sequence.Join(FadeSprite(ui->EmojiBackImage, 0.8f, 0.5f));
  }
  const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
  // The emojis become tappable here, after the slide and the backdrop fade, not while they are
  // still moving.
  sequence.AppendCallback([weak] {
    if (const auto stage = std::static_pointer_cast<VideoCallConversationStage>(weak.lock()))
      for (const auto& e : stage->_emojiControllers) e->Interactable = true;
  });
  _emojisSequence = sequence;
}

void VideoCallConversationStage::HandleEmojiClicked(VideoCallEmojiController& emoji) {
  if (!emoji.Interactable) return;
  Quarn::LogUtil::Log("Clicked");
  if (const auto ui = UiHierarchy()) PlayClipOnce(ui->EmojiSound);
  if (_correctEmoji && &emoji == _correctEmoji.get()) {
    // The conversation is told first, through a trigger it can react to; the emojis then leave on
    // their own sequence.
    if (conversation_) conversation_->Trigger("CorrectSelected");
    HideEmojis();
    return;
  }
  // The set stays up after a wrong tap, so another choice is possible. Several wrong taps still
  // leave a single flag.
  _hasMistake = true;
  if (conversation_) conversation_->Trigger("NotCorrectSelected");
}

void VideoCallConversationStage::HideEmojis() {
  // Switched off first, so a tap during the exit animation neither triggers the conversation again
  // nor counts as a mistake.
  for (const auto& e : _emojiControllers) e->Interactable = false;
  _emojiCreated = false;
  const auto ui = UiHierarchy();
  _emojisSequence.Kill();
  auto sequence = Platform::Tweens::Sequence();
  for (const auto& e : _emojiControllers) {
    const auto transform = e->Transform();
    if (!transform) continue;
    // All parts are joined at the same start: the correct emoji moves and fades for 1.5 seconds,
    // the others drop two units in 1 second and the backdrop fades in 0.5. The closing callback
    // therefore runs after 1.5 seconds.
    if (e == _correctEmoji) {
      if (ui && ui->CorrectEmojiPosition)
        sequence.Join(
            Platform::Tweens::Move(transform, ui->CorrectEmojiPosition->Position(), 1.5f));
      sequence.Join(e->DoFade(1.5f));
    } else {
      sequence.Join(Platform::Tweens::Move(
          transform, transform->Position() - Platform::Vector3(0, 2, 0), 1.0f));
    }
  }
  if (ui && ui->EmojiBackImage) sequence.Join(FadeSprite(ui->EmojiBackImage, 0.0f, 0.5f));
  // Leaving controllers move to a list of their own, which frees _emojiControllers for a new set.
  // It also keeps the tapped controller alive, since its click event is still being raised at this
  // point.
  hiddenEmojis_ = std::exchange(_emojiControllers, {});
  _correctEmoji = nullptr;
  const std::weak_ptr<VideoCallStageBase> weak = weak_from_this();
  sequence.AppendCallback([weak] {
    const auto stage = std::static_pointer_cast<VideoCallConversationStage>(weak.lock());
    if (!stage) return;
    // The member is emptied before the disposal, so OnDispose does not find the same controllers
    // again.
    for (const auto& e : std::exchange(stage->hiddenEmojis_, {})) e->Dispose();
  });
  _emojisSequence = sequence;
}

// Immediate removal for a conversation that ends with its emojis still up. Those already flying
// away are in hiddenEmojis_ and are not touched here.
void VideoCallConversationStage::DestroyEmojis() {
  for (const auto& e : _emojiControllers) e->Dispose();
  _emojiControllers.clear();
  _correctEmoji = nullptr;
  _emojiCreated = false;
  const auto ui = UiHierarchy();
  if (ui && ui->EmojiBackImage) ui->EmojiBackImage->GameObject()->SetActive(false);
}

void VideoCallConversationStage::HandleConversationCompleted(
    const ConversationCompleteResult& result) {
  Quarn::LogUtil::Log("Completed");
  // The sum is kept in the shared context because this stage is about to be replaced. _hasMistake
  // belongs to the stage, so a wrong tap does not carry over to the next conversation.
  Context->MistakeCount += VideoCallRules::ConversationMistakes(result.IsSuccess, _hasMistake);
  if (_emojiCreated) DestroyEmojis();
  // StartStage lets go of the context's reference to this stage; the local one keeps the object
  // alive until the method returns.
  const auto keep = shared_from_this();
  StartStage(std::make_shared<VideoCallConversationStage>(Context));
}

void VideoCallConversationStage::OnDispose() {
  // Makes a second call do nothing.
  if (disposed_) return;
  disposed_ = true;
  subscriptions_.clear();
  if (conversation_) conversation_->Dispose();
  conversation_ = nullptr;
  _emojisSequence.Kill();
  // A conversation may end while the emojis still fly away: they go with the stage, not stay.
  for (const auto& e : std::exchange(hiddenEmojis_, {})) e->Dispose();
  for (const auto& e : _emojiControllers) e->Dispose();
  _emojiControllers.clear();
  // Withdrawn only while this stage is still the registered player, so another player set in the
  // meantime stays.
  if (Context->Locator && Context->Locator->ConversationPlayer() == this)
    Context->Locator->SetConversationPlayer(nullptr);
}

// ---- controller ----------------------------------------------------------------------------

VideoCallController::~VideoCallController() = default;

void VideoCallController::OnInitialize() {
  if (const auto& recognition = RecognitionAvailabilityService()) {
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    // The OK button of the recognition service leaves the game in the same way as the window's
    // back button.
    okPressed_ = recognition->OkButtonPressed().Subscribe([weak] {
      if (const auto self = weak.lock())
        static_cast<VideoCallController&>(*self).HandleBackButtonClicked();
    });
  }
  // Either service may be absent. Without the UI manager CreateGame fails for lack of a window;
  // without the camera the zoom just skips its camera move.
  uiManager_ = Optional<UiManager>();
  mainCamera_ = Optional<MainCamera>();
}

// Exits directly, without the fade. Whatever CreateGame had built by then is left for OnDispose,
// which tests its parts for null.
void VideoCallController::Fail(const std::string& what) {
  Quarn::LogUtil::LogError(*this, "The video call has no " + what + "; back to the hub");
  InvokeExit();
}

void VideoCallController::OnBundlesLoaded() {
  if (!CreateGame()) return;
  auto intro = std::make_shared<IntroVideoCallStage>(context_);
  // The first stage is stored by hand, since StartStage is called from within a running stage.
  context_->Stage = intro;
  intro->Start();
}

bool VideoCallController::CreateGame() {
  root_ = Platform::GameObject::Create(RootName);
  context_ = std::make_shared<VideoCallContext>();
  context_->MainCamera = mainCamera_;
  context_->Locator = Optional<ConversationPlayerLocator>();
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  // The controller owns the context, so a strong pointer stored in it would keep both alive.
  context_->Completed = [weak] {
    if (const auto self = weak.lock()) static_cast<VideoCallController&>(*self).HandleCompleted();
  };
  if (const auto& header = MiniGameHeader()) {
    const auto asset = Quarn::Engine::AssetProvider::GetOrNull(header->MiniGameDescription);
    context_->VideoCallDescription = Platform::Ref<VideoCallDescription>(
        asset ? dynamic_cast<VideoCallDescription*>(asset.Get()) : nullptr);
  }
  const auto& description = context_->VideoCallDescription;
  if (!description) {
    Fail("description (the header's MiniGameDescription, a VideoCallDescription)");
    return false;
  }
  // Without an intro nothing would ever activate the call button: the child would be stuck.
  const auto intro = CheckConditionHelper::GetWithCorrectCondition(description->IntroConversations);
  // The intro stage repeats this lookup when it starts, so the test here has to ask for the same
  // things.
  if (!intro || !intro->Conversation()) {
    Fail("intro conversation (" + description->Name() +
         ".IntroConversations: none whose conditions pass, with a conversation)");
    return false;
  }
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general) {
    Fail("general description");
    return false;
  }
  if (uiManager_)
    window_ = uiManager_->CreateWindow<MiniGameWindowHierarchy>(
        Quarn::Engine::AssetProvider::GetOrNull(description->Window), FormShowMode::Usual);
  if (!window_) {
    Fail("window (VideoCallDescription.Window with a MiniGameWindowHierarchy)");
    return false;
  }
  if (const auto& back = window_->BackButton) {
    // Kept in a member because OnDispose needs the same delegate to remove the listener.
    backClicked_ = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock())
        static_cast<VideoCallController&>(*self).HandleBackButtonClicked();
    });
    back->OnClick().AddListener(backClicked_);
  }
  const auto avatarTemplate =
      general->AvatarDescription
          ? Quarn::Engine::AssetProvider::GetOrNull(general->AvatarDescription->AvatarGameObject)
          : Platform::Ref<Platform::GameObject>();
  if (!avatarTemplate) {
    Fail("avatar template (AvatarDescription.AvatarGameObject)");
    return false;
  }
  // Created outside root_, so destroying the root does not remove it; OnDispose disposes it
  // separately.
  avatar_ = std::make_shared<AvatarController>(Platform::Object::Instantiate(avatarTemplate), true);
  // The context gets a plain pointer while avatar_ keeps ownership, as with the second avatar
  // below. Stages must not use either after the controller has released them.
  context_->Avatar = avatar_.get();

  const auto locationTemplate = Quarn::Engine::AssetProvider::GetOrNull(description->Location);
  const auto location =
      locationTemplate ? Platform::Object::Instantiate(locationTemplate, root_->Transform(), true)
                       : Platform::Ref<Platform::GameObject>();
  const auto hierarchy = location ? location->GetComponent<VideoCallLocationHierarchy>()
                                  : Platform::Ref<VideoCallLocationHierarchy>();
  if (!hierarchy || !hierarchy->Ui) {
    Fail("location (VideoCallDescription.Location with a VideoCallLocationHierarchy and its Ui)");
    return false;
  }
  context_->LocationHierarchy = hierarchy;
  if (const auto& place = hierarchy->AvatarPosition)
    avatar_->DoMove(place->Position(), place->LocalScale(), 0);
  // The backdrop stays hidden until ShowEmojis turns it on.
  if (hierarchy->Ui->EmojiBackImage) hierarchy->Ui->EmojiBackImage->GameObject()->SetActive(false);
  if (hierarchy->MirraAvatarHierarchy) {
    mirra_ = std::make_shared<SimpleAvatarController>(hierarchy->MirraAvatarHierarchy);
    context_->MirraAvatar = mirra_.get();
  }
  // The mode is read once, here, so a later change of connection does not swap the list during the
  // game.
  context_->ConversationPicker = std::make_shared<VideoCallConversationPicker>(
      OfflineMode() ? description->OfflineConversations : description->OnlineConversations);
  return true;
}

std::optional<MiniGameResult> VideoCallController::ApplyResult(std::int32_t totalMistakeAmount) {
  // Counts the play even when no result fits the mistakes: a counter of 2 becomes 3 either way.
  SetStartCounter(StartCounter() + 1);
  const auto& description = context_ ? context_->VideoCallDescription : nullptr;
  const auto result = description ? MiniGameResultUtils::GetResultByMistakeCount(
                                        description->Results, totalMistakeAmount)
                                  : std::nullopt;
  if (result && PlayerModel()) PlayerModel()->AddResult(*result);
  return result;
}

void VideoCallController::HandleCompleted() {
  ApplyResult(context_->MistakeCount);
  ResetCameraAndExit();
}

// Leaving early does not go through ApplyResult, so neither the start counter nor the player's
// results change.
void VideoCallController::HandleBackButtonClicked() { ResetCameraAndExit(); }

void VideoCallController::ResetCameraAndExit() {
  // Back, OK and the end of the game can overlap during the fade; only the first of them starts
  // the exit.
  if (leaving_) return;
  leaving_ = true;
  // Without a UI controller there is nothing to fade, so the exit follows at once. The camera
  // itself is put back in OnDispose, not here.
  const auto ui = uiManager_ ? uiManager_->UIController() : nullptr;
  if (!ui) {
    InvokeExit();
    return;
  }
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  ui->FadeInAll([weak] {
    if (const auto self = weak.lock()) self->InvokeExit();
  });
}

void VideoCallController::OnCompleteButtonClicked() {
  // Uses the mistakes counted so far and, unlike HandleCompleted, does not start the exit.
  if (context_) ApplyResult(context_->MistakeCount);
}

void VideoCallController::OnDispose() {
  if (root_) Platform::Object::Destroy(root_);
  if (context_ && context_->Stage) {
    // Ends the stage while the avatars still exist, because its conversation works with them
    // through plain pointers. It also stops a running zoom before the camera is reset below.
    context_->Stage->Dispose();
    context_->Stage = nullptr;
  }
  if (avatar_) avatar_->Dispose();
  avatar_ = nullptr;
  if (mirra_) mirra_->Dispose();
  mirra_ = nullptr;
  if (mainCamera_) {
    // The camera comes from a service and outlives this game, so the size changed by the zoom has
    // to be restored.
    mainCamera_->SetOrthographicSize(DefaultOrthographicSize);
    mainCamera_->Reset();
  }
  if (window_) {
    // The listener goes before the window is destroyed and the reference to it is cleared.
    if (window_->BackButton) window_->BackButton->OnClick().RemoveListener(backClicked_);
    Platform::Object::Destroy(window_->GameObject());
  }
  window_ = nullptr;
  okPressed_.Dispose();
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale::VideoCall
