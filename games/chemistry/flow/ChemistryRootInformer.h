#pragma once
// The chemistry game's root screen, on the game scene: it switches between the element table, the
// laboratory of one element, an element's experiment, the element panel shown when an element has
// been caught and the teleport's replay of an experiment. It owns the chemistry camera (off while
// the table shows), the close button (with the table) and the back button (in the laboratory and
// in experiments; its code click handler is replaced on every screen change, and cleared while
// the panel shows), the click and panel sounds and the game's theme music.
//
//   table ──tap──▶ experiment (not completed) ──caught──▶ panel 3.5 s ──▶ laboratory ──back──▶
//   table
//         ──tap──▶ laboratory (completed)         └─back──▶ table
//   laboratory ──next element──▶ experiment of the next element (downloaded first, behind the
//   loading overlay); laboratory ──teleport──▶ replay ──caught or back──▶ laboratory
//   experiment started with onBack (the learning plan): caught → onBack(true), back → onBack(false)
//
// ElementEntered/ElementExited tell the state where the child is; the other events are passed on
// by the controller. An element whose experiment is missing is one logged error: the table shows
// (the plan hears onBack(false)). Main thread only.

#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/chemistry/ChemistryLevel.h"
#include "games/chemistry/lab/ILaboratoryInstrument.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Platform {
class AudioSource;
class Camera;
class RichTextWorld;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App {
class StandardLoadingViewController;
}

namespace Velmoor::App::Chemistry {

class ChemistryElementMenuInformer;
class ChemistryGameController;
class ChemistryLabInformer;
class ChemistryMiniGameInformer;

class ChemistryRootInformer final : public MonoInformerBase {
 public:
  using IdEvent = Base::Event<std::int32_t>;
  using InstrumentEvent = Base::Event<std::int32_t, Chemistry::InstrumentType>;
  static constexpr std::int32_t CopperId = 29;
  static constexpr float ElementPanelSeconds = 3.5f;
  static constexpr float ThemeFadeSeconds = 0.15f;
  static constexpr float ExitMusicFadeSeconds = 0.4f;

  ChemistryRootInformer() = default;

  // The laboratory set up, the panel hidden, the theme faded in from 0; then the first screen:
  // with startFromLaboratory, copper's experiment while copper is not completed, else the
  // element's laboratory when it is completed and its bundles are on the device; otherwise the
  // table.
  void Init(std::shared_ptr<ChemistryGameController> game, bool startFromLaboratory,
            std::int32_t id);
  // The table (made on its first showing); ElementExited when leaving an element.
  void CommandShowTable(const Platform::Ref<ChemistryLevel>& exitedFromElement);
  void CommandShowLaboratory(std::int32_t elementId);
  // The experiment flown in from the table, the next-element control or the learning plan.
  void CommandTableNotCompletedItemClicked(const Platform::Ref<ChemistryLevel>& element,
                                           Base::Action<bool> onBack = {});
  // The teleport's replay over the laboratory; endCallback when it ends.
  void CommandShowMiniGame(std::int32_t elementId, Base::Action<> endCallback = {});
  void ShowElementPanel(std::int32_t id, const Platform::Ref<ChemistryMiniGameInformer>& miniGame);
  // With the click sound: the first not completed element after the current one (wrapping), else
  // the one after it.
  Platform::Ref<ChemistryLevel> GetNextElement(const Platform::Ref<ChemistryLevel>& currentLevel);
  Platform::Ref<ChemistryLevel> GetNextLevel(const Platform::Ref<ChemistryLevel>& currentLevel,
                                             bool notCompleted) const;

  // Bound in the scene: the laboratory's next-element control, the close button, instruments.
  void OnNextElementInLabPressed();
  void OnExitGameClicked();
  void OnInstrumentStarted(std::int32_t elementId, Chemistry::InstrumentType type);
  void OnInstrumentFinished(std::int32_t elementId, Chemistry::InstrumentType type);
  void PlayClickSound();
  void SetDefaultThemeVolume();
  void DecreaseThemeVolume();

  const std::shared_ptr<ChemistryGameController>& Game() const noexcept { return _game; }
  const Platform::Ref<ChemistryElementMenuInformer>& ChemistryTable() const noexcept {
    return _chemistryTable;
  }
  const Platform::Ref<ChemistryLabInformer>& LabInformer() const noexcept { return _labInformer; }
  // The experiment on screen; none outside one.
  const Platform::Ref<ChemistryMiniGameInformer>& CurrentMiniGame() const noexcept {
    return _miniGame;
  }
  std::int32_t ElementId() const noexcept { return _elementId; }

  IdEvent ElementEntered;
  IdEvent ElementExited;
  Base::Event<> ExitGameInvoked;
  IdEvent EnterLaboratory;
  IdEvent ExitLaboratory;
  IdEvent MinigameStarted;
  IdEvent MinigameFinished;
  InstrumentEvent InstrumentStarted;
  InstrumentEvent InstrumentFinished;

  // The document's fields.
  Platform::Ref<Platform::Camera> _chemistryCamera;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _closeButton;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _backButton;
  Platform::Ref<ChemistryLabInformer> _labInformer;
  Platform::Ref<Platform::AudioSource> _chemistryMiniGameOpenAudioSource;
  Platform::Ref<Platform::GameObject> _showElementPanel;
  Platform::Ref<Platform::RichTextWorld> _showElementPanelName;
  Platform::Ref<Platform::AudioSource> _clickButtonAudioSource;
  Platform::Ref<Platform::AudioSource> _showElementAudioSource;
  Platform::Ref<Platform::AudioSource> _chemThemeAudioSource;

 protected:
  void OnDestroy() override;

 private:
  void SetCameraEnabled(bool enabled);
  void HideTable();
  void ClearBackButton();
  void SetBackButton(Base::Action<> handler);
  void SetButtonShown(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& button,
                      bool shown);
  void FadeTheme(float volume);
  bool IsElementDownloaded(const ChemistryLevel& level) const;
  bool IsCopperCompleted() const;
  // The experiment made, parented under the screen and given the camera; none (logged) when the
  // element has none.
  Platform::Ref<ChemistryMiniGameInformer> MakeMiniGame(std::int32_t elementId);
  void CloseMiniGame();
  void OnLaboratoryBack(std::int32_t elementId);
  void OnLaboratoryLeave(std::int32_t elementId);
  void OpenNext(const Platform::Ref<ChemistryLevel>& next);

  std::shared_ptr<ChemistryGameController> _game;
  Platform::Ref<ChemistryElementMenuInformer> _chemistryTable;
  std::int32_t _elementId = -1;
  std::shared_ptr<StandardLoadingViewController> _standardLoadingView;
  Platform::Ref<ChemistryMiniGameInformer> _miniGame;
  Base::Subscription _miniGameCatched;
  Base::Subscription _miniGameShown;
  Base::Subscription _backClick;
  Base::Subscription _closeClick;
  Platform::Tween _panelDelay;
  Platform::Tween _themeFade;
  bool _leaving = false;
};

}  // namespace Velmoor::App::Chemistry
