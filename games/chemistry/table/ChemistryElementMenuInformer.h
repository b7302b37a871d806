#pragma once
// The element table, the chemistry game's menu: every element twice, in two horizontal strips
// that move together item by item, characters above and table cells below. The element at the
// strips' snap point is the centred one. A tap on an element that is not centred only centres
// it; a tap on the centred element's character lets it say its name and then opens it (its
// experiment while not completed, else its laboratory); a second tap while the name plays opens
// it at once. Missing bundles start their download instead (the cell's overlay shows it) and a
// later tap tries again. The tutorial hand points at the element to play next; the mentor names a
// centred completed element after _mentorNamingDelay.
//
// Made once per game visit by the root screen: Init once, Show on every return to the table
// (which resets the characters, so a return needs a fresh tap). The strips feed each other
// through three flags that keep a strip's move from coming back to it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "platform/tween/Tween.h"
#include "shell/app/levels/DownloadTrackingHandler.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Platform {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Platform

namespace Quarn::Engine::UI {
class ScrollViewElementSnapper;
}

namespace Velmoor::Rarerar::Connection {
class ConnectionCheckService;
}

namespace Velmoor::App {
class BubbleMentorController;
}

namespace Velmoor::App::Chemistry {

class ChemistryCharacterScrollItem;
class ChemistryGameContent;
class ChemistryGameController;
class ChemistryLevel;
class ChemistryRootInformer;

class ChemistryElementMenuInformer : public MonoInformerBase {
 public:
  using Snapper = Quarn::Engine::UI::ScrollViewElementSnapper;
  static constexpr float HandMoveDelay = 0.5f;

  ChemistryElementMenuInformer() = default;

  // Once, right after the view was made: both strips built from the content's levels and linked,
  // the first element to play centred with the hand on it.
  virtual void Init(const Platform::Ref<ChemistryGameContent>& game,
                    const Platform::Ref<ChemistryRootInformer>& root);
  // Shows the view and resets every character.
  void Show() override;
  void OnLevelCompleted(std::int32_t id);
  void OnBackClick();
  void CenterToLevel(const Platform::Ref<ChemistryLevel>& level);
  void ShowHand(const Platform::Ref<Platform::Transform>& parent);
  // The first level not completed; a random one when all are.
  Platform::Ref<ChemistryLevel> CenteringCandidate() const;
  Platform::Ref<Platform::Transform> GetElementCharacter(
      const Platform::Ref<ChemistryLevel>& level) const;
  void OnItemCentered(const Platform::Ref<ChemistryLevel>& level);

  const Platform::Ref<ChemistryRootInformer>& RootInformer() const noexcept {
    return _rootInformer;
  }
  const Platform::Ref<ChemistryLevel>& CenteredLevel() const noexcept { return _centeredLevel; }
  const Platform::Ref<Platform::GameObject>& HandObject() const noexcept { return _handObject; }
  bool IsNamingPending() const;
  Platform::Ref<ChemistryCharacterScrollItem> CharacterOf(
      const Platform::Ref<ChemistryLevel>& level) const;
  Platform::Ref<ChemistryElementScrollItem> CellOf(
      const Platform::Ref<ChemistryLevel>& level) const;
  const Platform::Ref<Snapper>& CharacterSnapper() const noexcept {
    return _elementScrollCharacterSnapper;
  }
  const Platform::Ref<Snapper>& CellSnapper() const noexcept { return _elementScrollSnapper; }
  // The element clicks the items' buttons make, by strip.
  void OnCharacterClicked(const Platform::Ref<ChemistryLevel>& level);
  void OnCellClicked(const Platform::Ref<ChemistryLevel>& level);

  // The document's fields.
  Platform::Ref<BubbleMentorController> _bubbleMentorController;
  float _mentorNamingDelay = 2.0f;
  Platform::Ref<ChemistryCharacterScrollItem> _elementCharacterPrefab;
  Platform::Ref<Platform::ScrollRect> _elementCharacterScroll;
  Platform::Ref<ChemistryElementScrollItem> _elementPrefab;
  Platform::Ref<Platform::ScrollRect> _elementItemScroll;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  Platform::Ref<ChemistryGameContent> _game;
  Platform::Ref<ChemistryRootInformer> _rootInformer;

 private:
  using Tracking = DownloadTrackingHandler<ChemistryElementScrollItem>;

  std::shared_ptr<ChemistryGameController> Controller() const;
  bool IsCompleted(const ChemistryLevel& level) const;
  void LinkStrips();
  // The candidate of one strip became the centred element; `other` is centred on it at once.
  void OnCandidateChanged(const Platform::Ref<Snapper>& other,
                          const Platform::Ref<Platform::RectTransform>& candidate);
  // The follower moves to where the leader's nearest items put its items of the same index.
  void Follow(const Platform::Ref<Snapper>& leader, const Platform::Ref<Snapper>& follower,
              bool& ownFlag, bool otherFlag);
  void OnElementClick(const Platform::Ref<ChemistryLevel>& level,
                      const Platform::Ref<Snapper>& snapper,
                      const Platform::Ref<Platform::RectTransform>& item);
  void OnName(const Platform::Ref<ChemistryLevel>& level);
  void FetchAhead(const ChemistryLevel& level);
  void Launch(const Platform::Ref<ChemistryLevel>& level);
  bool IsDownloaded(const Platform::Ref<ChemistryLevel>& level, bool track);
  void CancelNaming();

  Platform::Ref<ChemistryLevel> _centeredLevel;
  Platform::Ref<Snapper> _elementScrollCharacterSnapper;
  Platform::Ref<Snapper> _elementScrollSnapper;
  Quarn::Sound::AudioInfo _elementNameAudioInfo;
  Base::Subscription _elementNameEnd;
  std::shared_ptr<Velmoor::Rarerar::Connection::ConnectionCheckService> _connectionCheckService;
  std::unique_ptr<Tracking> _downloadTrackingHandler;
  Platform::Tween _narratorWaitNaming;
  Platform::Tween _helpWaitingTween;
  Platform::Ref<Platform::GameObject> _handObject;
  Platform::Ref<Platform::GameObject> _handPrefab;
  Base::Subscription _levelCompleted;
  std::vector<Base::Subscription> _stripEvents;
  bool _changingFromCharacters = false;
  bool _changingFromCells = false;
  bool _snappingFromCandidate = false;
  bool _initialised = false;
};

}  // namespace Velmoor::App::Chemistry
