#pragma once
// The controller base of every edition activity, T being the activity's description type. A
// concrete controller is made with its own arguments (as a rule the loaded object template);
// Init(description, level context, heroes) subscribes the level's pass button (until disposal)
// and calls OnInit, where the activity builds itself. On the way the activity counts mistakes
// (AddMistake; ResetContinuousMistakes after a right step), plays its task, praise and numbers
// (every playback owned, so disposing the activity stops it), calls InvokeReadyToComplete when
// the task is solved (the level window shows its pass button) and InvokeCompleted when done:
// MarwenSignals::ActivityCompleted with Successful = Mistakes <= MaxMistakes. The pass button
// completes the activity at once with the mistakes so far. Disposing the controller cancels its
// timers, so a disposed activity sends nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/kit/MarwenActivitySupport.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenKeptPlaybacks.h"
#include "edition/kit/MarwenNetworkSync.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class MarwenConversationPlayer;
class MarwenSoundPlayer;

template <class TActivityDescription>
class MarwenActivityController : public Quarn::Disposable::DisposableBase,
                                 public INetworkSyncHost,
                                 public IMarwenNetworkSyncHost {
 public:
  using DescriptionType = TActivityDescription;

  void Init(Platform::Ref<TActivityDescription> activityDescription,
            Core::LevelMarwenStateContext& levelContext, IHeroesController* heroes) {
    ActivityDescription = std::move(activityDescription);
    levelContext_ = &levelContext;
    AddDisposable(MarwenActivitySupport::SubscribePassButton(
        levelContext, [this] { HandlePassButtonClicked(); }));
    Heroes = heroes;
    OnInit();
  }

  // Init ran (the level context is known).
  bool IsInitialized() const noexcept { return levelContext_ != nullptr; }
  Core::LevelMarwenStateContext& LevelMarwenStateContext() const { return *levelContext_; }
  const std::shared_ptr<Core::MarwenContextProvider>& MarwenContext() const {
    return levelContext_->MarwenContext();
  }
  const std::shared_ptr<MarwenSoundPlayer>& SoundPlayer() const {
    return MarwenContext()->SoundPlayer();
  }
  const std::shared_ptr<MarwenConversationPlayer>& ConversationPlayer() const {
    return MarwenContext()->ConversationPlayer();
  }
  const Platform::Ref<Core::MarwenDescription>& MarwenDescription() const {
    return MarwenContext()->MarwenDescription();
  }

  std::int32_t Mistakes = 0;
  std::int32_t ContinuousMistakes = 0;
  Platform::Ref<TActivityDescription> ActivityDescription;
  // The owning state; it outlives its controller.
  IHeroesController* Heroes = nullptr;

  // ---- the answers ----
  void AddMistake() {
    ++Mistakes;
    ++ContinuousMistakes;
  }
  void ResetContinuousMistakes() { ContinuousMistakes = 0; }
  void InvokeReadyToComplete() { MarwenActivitySupport::InvokeReadyToComplete(*levelContext_); }
  void InvokeCompleted() {
    if (IsDisposed() || !levelContext_) return;
    MarwenActivityCompleteResult result;
    result.Mistakes = Mistakes;
    result.Successful = ActivityDescription && ActivityDescription->MaxMistakes >= Mistakes;
    MarwenActivitySupport::SendActivityCompleted(*levelContext_, ActivityRef(ActivityDescription),
                                                 result);
  }
  void HandlePassButtonClicked() { InvokeCompleted(); }

  // ---- voices and heroes ----
  void PlayIntroConversation() {
    if (ActivityDescription)
      Own(MarwenActivitySupport::PlayIntroConversation(*levelContext_, *ActivityDescription));
  }
  // Holds a playback until the activity goes (see MarwenKeptPlaybacks).
  void KeepPlayback(std::shared_ptr<Quarn::Disposable::DisposableBase> playback) {
    keptPlaybacks_.Keep(*this, std::move(playback));
  }
  void PlayNumberConversation(std::int32_t number) {
    Own(MarwenActivitySupport::PlayNumberConversation(*levelContext_, number));
  }
  // A random right-answer trigger, or "WrongAnswer_1".
  void PlayHeroesAnimation(bool rightAnswer) {
    if (rightAnswer)
      PlayHeroesAnimation(MarwenHeroController::RightAnswerVariants().at(
          static_cast<std::size_t>(MarwenActivitySupport::RandomRightAnswerIndex())));
    else
      PlayHeroesAnimation(std::string(MarwenHeroController::WrongAnswer1));
  }
  void PlayHeroesAnimation(const std::string& animationName) {
    if (Heroes) Heroes->PlayHeroesAnimation(animationName);
  }

  // ---- the mirrored mode's hooks (unused in this app) ----
  const Base::Action<Platform::Ref<Platform::GameObject>>& AddGameObjectRoot() const override {
    return addGameObjectRoot_;
  }
  void SetAddGameObjectRoot(Base::Action<Platform::Ref<Platform::GameObject>> value) override {
    addGameObjectRoot_ = std::move(value);
  }
  bool IsOnline() const override { return isOnline_; }
  void SetIsOnline(bool value) override { isOnline_ = value; }
  bool IsSlave() const override { return isSlave_; }
  void SetIsSlave(bool value) override { isSlave_ = value; }
  bool IsMaster() const override { return isOnline_ && !isSlave_; }
  bool IsOfflineOrMaster() const override { return !isOnline_ || !isSlave_; }
  const Base::Action<>& NetworkBeforeReset() const override { return networkBeforeReset_; }
  void SetNetworkBeforeReset(Base::Action<> value) override {
    networkBeforeReset_ = std::move(value);
  }
  const Base::Action<>& NetworkAfterReset() const override { return networkAfterReset_; }
  void SetNetworkAfterReset(Base::Action<> value) override {
    networkAfterReset_ = std::move(value);
  }
  const Base::Action<Platform::Ref<Platform::Object>>& NetworkIgnoreSync() const override {
    return networkIgnoreSync_;
  }
  void SetNetworkIgnoreSync(Base::Action<Platform::Ref<Platform::Object>> value) override {
    networkIgnoreSync_ = std::move(value);
  }
  const Base::Func<std::int32_t, Base::Func<Platform::Ref<Platform::GameObject>>>&
  NetworkRegisterInstantiate() const override {
    return networkRegisterInstantiate_;
  }
  void SetNetworkRegisterInstantiate(
      Base::Func<std::int32_t, Base::Func<Platform::Ref<Platform::GameObject>>> value) override {
    networkRegisterInstantiate_ = std::move(value);
  }
  const Base::Action<std::int32_t, Platform::Ref<Platform::GameObject>>& NetworkInstantiateRPC()
      const override {
    return networkInstantiateRPC_;
  }
  void SetNetworkInstantiateRPC(
      Base::Action<std::int32_t, Platform::Ref<Platform::GameObject>> value) override {
    networkInstantiateRPC_ = std::move(value);
  }
  const Base::Action<Base::Any>& NetworkAddToSync() const override { return networkAddToSync_; }
  void SetNetworkAddToSync(Base::Action<Base::Any> value) override {
    networkAddToSync_ = std::move(value);
  }
  const Base::Action<Platform::Ref<Platform::Object>, bool>& NetworkSetSyncEnabled()
      const override {
    return networkSetSyncEnabled_;
  }
  void SetNetworkSetSyncEnabled(
      Base::Action<Platform::Ref<Platform::Object>, bool> value) override {
    networkSetSyncEnabled_ = std::move(value);
  }
  const Base::Action<>& NetworkIncrementObjectId() const override {
    return networkIncrementObjectId_;
  }
  void SetNetworkIncrementObjectId(Base::Action<> value) override {
    networkIncrementObjectId_ = std::move(value);
  }
  const Base::Action<EndMessageAction>& NetworkSetCallbackToEndMessage() const override {
    return networkSetCallbackToEndMessage_;
  }
  void SetNetworkSetCallbackToEndMessage(Base::Action<EndMessageAction> value) override {
    networkSetCallbackToEndMessage_ = std::move(value);
  }
  const EndMessageAction& NetworkAddToEndMessage() const override {
    return networkAddToEndMessage_;
  }
  void SetNetworkAddToEndMessage(EndMessageAction value) override {
    networkAddToEndMessage_ = std::move(value);
  }

 protected:
  MarwenActivityController() = default;
  virtual void OnInit() = 0;

 private:
  void Own(std::shared_ptr<Base::IDisposable> playback) {
    if (playback) AddDisposable(std::move(playback));
  }

  Core::LevelMarwenStateContext* levelContext_ = nullptr;
  MarwenKeptPlaybacks keptPlaybacks_;
  bool isOnline_ = false;
  bool isSlave_ = false;
  Base::Action<Platform::Ref<Platform::GameObject>> addGameObjectRoot_;
  Base::Action<> networkBeforeReset_;
  Base::Action<> networkAfterReset_;
  Base::Action<Platform::Ref<Platform::Object>> networkIgnoreSync_;
  Base::Func<std::int32_t, Base::Func<Platform::Ref<Platform::GameObject>>>
      networkRegisterInstantiate_;
  Base::Action<std::int32_t, Platform::Ref<Platform::GameObject>> networkInstantiateRPC_;
  Base::Action<Base::Any> networkAddToSync_;
  Base::Action<Platform::Ref<Platform::Object>, bool> networkSetSyncEnabled_;
  Base::Action<> networkIncrementObjectId_;
  Base::Action<EndMessageAction> networkSetCallbackToEndMessage_;
  EndMessageAction networkAddToEndMessage_;
};

}  // namespace Velmoor::Marwen::Core
