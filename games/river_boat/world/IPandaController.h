#pragma once
// What a river chunk asks of its panda.

#include "base/Event.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Bamboo {

class IPandaController : public virtual IController {
 public:
  // Raised when the gift animation reaches its hand-over moment.
  virtual Base::Event<IPandaController&>& GiftShown() = 0;
  // The panda holds no gift (and its skeleton draws none).
  virtual void HideGift() = 0;
  // A correct drop.
  virtual void Joy() = 0;
  // Farewell at the end of a level or the game.
  virtual void Bye() = 0;
  // A wrong drop; several within 0.1 s give one reaction.
  virtual void Sad() = 0;
  // The gift hand-over.
  virtual void Gift() = 0;
  virtual void ShowDream() = 0;
  virtual void HideDream() = 0;
  // The game-end scene: a farewell while the bird flies off.
  virtual void OnGameEnd() = 0;
  // The panda still holds its gift.
  virtual bool IsGiftShown() const = 0;
};

}  // namespace Velmoor::App::Bamboo
