#pragma once
// The panda's reactions. Each reaction sets the animator trigger named after its state and plays
// its sounds. A wrong drop waits 0.1 s (real time) before the sad reaction, so that a burst of
// wrong touches gives one reaction and a correct drop in between cancels it. IsGiftShown starts
// true and turns false for good at the hand-over or HideGift; it only picks the tap reaction.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "games/river_boat/world/IPandaController.h"
#include "games/river_boat/world/IPandaInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Bamboo {

class PandaController : public ControllerBase<IPandaInformer>, public virtual IPandaController {
 public:
  // Also the animator's trigger names.
  enum class States { Joy = 0, Sad = 1, Bye = 2, Gift = 3, DontTouch = 4, Tap = 5 };
  static const char* TriggerOf(States state);

  ~PandaController() override;

  Base::Event<IPandaController&>& GiftShown() override { return _giftShown; }
  void HideGift() override;
  void Joy() override;
  void Bye() override;
  void Sad() override;
  void Gift() override;
  void ShowDream() override;
  void HideDream() override;
  void OnGameEnd() override;
  bool IsGiftShown() const override { return _isGiftShown; }

 protected:
  friend struct Velmoor::App::ControllerFactory;
  explicit PandaController(Platform::Ref<IPandaInformer> view);

 private:
  void SetState(States state);
  void Play(const Platform::Ref<Platform::AudioSource>& sound);
  void CancelSad();

  Base::Event<IPandaController&> _giftShown;
  bool _isGiftShown = true;
  Platform::Tween _pendingSad;
  Platform::Ref<Platform::GameObject> _dream;
  std::vector<Platform::Tween> _gameEndTweens;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Bamboo
