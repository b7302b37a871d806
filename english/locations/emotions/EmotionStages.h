#pragma once
// The stages of the emotions game, one at a time under EmotionsController.
//
// A choose stage: three pictures, the first of the ordered emotions is the right one; the avatar
// acts it out and the child taps a picture; a word not yet known is then named and repeated. A
// say stage: the avatar acts the emotion and the child says its name. Each stage ends by
// resetting the location's animator and raising Completed with the series' shared args; disposing
// a stage kills its tweens, its conversation and its pictures.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/locations/emotions/EmotionLocationItemController.h"
#include "english/locations/emotions/EmotionsRules.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {
class AvatarController;
class ConversationController;
class PhraseProvider;
class PlayerModel;
class RecognitionAvailabilityService;
class WQKSoundsService;
class WordStatisticProvider;
struct ConversationCompleteResult;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Emotions {

struct EmotionStageArgs {
  AvatarController* Avatar = nullptr;
  Platform::Ref<EmotionsLocationHierarchy> Location;
  Platform::Ref<App::Wordvale::Emotions::EmotionsDescription> EmotionsDescription;
  std::vector<EmotionItem> Items;
  std::vector<EmotionItem> CompletedItems;
  std::int32_t MistakesCount = 0;
  bool AllWordsKnownAtStart = false;
  Platform::Ref<Platform::GameObject> EmotionQuestion;
};

class EmotionStageBase : public Quarn::Disposable::DisposableBase,
                         public virtual Quarn::ILogMessenger {
 public:
  explicit EmotionStageBase(std::shared_ptr<EmotionStageArgs> args);
  ~EmotionStageBase() override;

  Base::Event<EmotionStageArgs&>& Completed() { return completed_; }
  const std::shared_ptr<EmotionStageArgs>& Args() const noexcept { return args_; }
  virtual void Start() = 0;

 protected:
  bool OfflineMode() const;
  // More than two correct answers: asked without a hint, not named after the pick.
  bool IsKnown(const EmotionItem& item) const;
  // A conversation for the avatar with tag "Emotion", not completed by a network error; its
  // completion calls `onCompleted`. None (`name` logged) goes straight on, as a success. Answers,
  // when given, are set before it starts.
  std::shared_ptr<ConversationController> CreateEmotionConversation(
      const Platform::Ref<ConversationDescription>& description, const std::string& name,
      Base::Action<const ConversationCompleteResult&> onCompleted,
      const std::vector<std::string>& answerTids = {});
  void SetTrigger(const char* trigger) const;
  void PlayFocusOnCenterAnimation() const { SetTrigger("FocusOnCenter"); }
  void PlayRightAnswerAnimation() const { SetTrigger("RightAnswer"); }
  void ResetAnimationToIdle() const { SetTrigger("Reset"); }
  void InvokeCompleted();
  void OnDispose() override;
  void ShowQuestion(bool shown) const;
  // A random animation of the emotion; none without one.
  static const AvatarEmotionAnimation* RandomAnimation(const EmotionItem& item);

  std::shared_ptr<EmotionStageArgs> args_;
  std::shared_ptr<WordStatisticProvider> wordStatistic_;
  std::shared_ptr<PhraseProvider> phraseProvider_;
  std::shared_ptr<PlayerModel> playerModel_;
  std::shared_ptr<RecognitionAvailabilityService> recognition_;
  std::shared_ptr<WQKSoundsService> sounds_;
  std::shared_ptr<ConversationController> conversation_;

 private:
  Base::Event<EmotionStageArgs&> completed_;
};

class ChooseEmotionStage final : public EmotionStageBase,
                                 public std::enable_shared_from_this<ChooseEmotionStage> {
 public:
  static constexpr float HintDelay = 10.0f;
  static constexpr float SlideOffset = 7.0f;

  using EmotionStageBase::EmotionStageBase;
  std::optional<std::string> LogName() const override { return "ChooseEmotionStage"; }
  void Start() override;

  const EmotionItem& CorrectEmotion() const noexcept { return correct_; }
  const std::vector<std::shared_ptr<EmotionLocationItemController>>& Items() const noexcept {
    return items_;
  }

 protected:
  void OnDispose() override;

 private:
  void AskWhatEmotion();
  void ShowPictures();
  void HandleClicked(EmotionLocationItemController& item);
  void HandleCorrectChosen();

  EmotionItem correct_;
  std::vector<std::shared_ptr<EmotionLocationItemController>> items_;
  ChooseStageTaps taps_;
  Platform::Sequence sequence_;
  Platform::Tween hint_;
};

class SayEmotionStage final : public EmotionStageBase,
                              public std::enable_shared_from_this<SayEmotionStage> {
 public:
  using EmotionStageBase::EmotionStageBase;
  std::optional<std::string> LogName() const override { return "SayEmotionStage"; }
  void Start() override;

 protected:
  void OnDispose() override;

 private:
  void ActAndAsk();

  EmotionItem correct_;
  Platform::Sequence sequence_;
};

}  // namespace Velmoor::App::Wordvale::Emotions
