#pragma once
// What the screen flow asks of each of its five screens. A screen's controller is made by
// ControllerFactory for the informer on a fresh clone of the screen's template and reached
// through one of these interfaces; the flow sets the screen's actions (declared here, so a
// controller must not declare its own of the same name), then calls Initialize and the Init and
// InitView below in the order its table gives. InitView(onComplete) creates the screen's window
// from the configuration and calls onComplete once the window exists (the flow then uncovers
// the screen). Destroy removes the screen (its scene object and its window).
//
// A controller built on ControllerInformerBase gets Initialize and Destroy from it by deriving
// from ZorbitScreenController<TInformer, TController, IZorbitXScreen>.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Zorbit {

class ZorbitController;

using ZorbitRocketParts = std::vector<Platform::Ref<ZorbitRocketItemConfig>>;

class IZorbitScreen : public virtual IController {
 public:
  virtual void Initialize() = 0;
  virtual void InitView(Base::Action<> onComplete) = 0;
  virtual void Destroy() = 0;
};

class IZorbitMapScreen : public virtual IZorbitScreen {
 public:
  // The map content template (ZorbitMapComponent) and how many constellations to show.
  virtual void Init(const Platform::Ref<Platform::GameObject>& mapTemplate,
                    std::int32_t activeConstellationCount) = 0;

  Base::Action<> OnCloseClicked;
  // A tap on a planet marker, locked planets included.
  Base::Action<Platform::Ref<ZorbitSelectableLevel>> OnLevelClicked;
};

class IZorbitHangarScreen : public virtual IZorbitScreen {
 public:
  // Reads the configuration, Level, IsNewPart and RemoveFromNewPart back from the flow.
  virtual void Init(ZorbitController& controller, bool isTutorial) = 0;

  Base::Action<> OnCloseClickedAction;
  // The assembled rocket's parts, top part first.
  Base::Action<ZorbitRocketParts> OnRocketCompleteAction;
};

class IZorbitLaunchingScreen : public virtual IZorbitScreen {
 public:
  virtual void Init(const ZorbitRocketParts& parts) = 0;

  // The launch is over (or skipped).
  Base::Action<> OnCloseClickedAction;
};

class IZorbitFlightScreen : public virtual IZorbitScreen {
 public:
  // Reads RocketItems and Level back; reports the tutorial's end and lowers the music through
  // the flow.
  virtual void Init(ZorbitController& controller, std::int32_t missionIndex, bool isTutorial) = 0;

  Base::Action<> OnCloseClickedAction;
  Base::Action<> OnWinAction;
};

class IZorbitLandingScreen : public virtual IZorbitScreen {
 public:
  // Reads Level and GetLevelReward back from the flow.
  virtual void Init(ZorbitController& controller) = 0;

  Base::Action<> OnCloseClickedAction;
};

template <class TInformer, class TController, class TScreen>
class ZorbitScreenController : public ControllerInformerBase<TInformer, TController>,
                               public TScreen {
  using Base = ControllerInformerBase<TInformer, TController>;

 public:
  using Base::Base;

  void Initialize() override { Base::Initialize(); }
  void Destroy() override { Base::Destroy(); }
};

}  // namespace Velmoor::App::Zorbit
