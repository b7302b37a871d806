/*
 * Builds the pet world from the save, takes the egg from care to hatching, switches to the
 * mini-games and back, and writes the progress. Init restores the records, creates the dinosaurs
 * and then sets up the elements; UpdateStore refuses to write before that last step. Entering and
 * leaving a mini-game share one pattern: a callback named covered swaps cameras and games once the
 * screen is hidden, or at once when there are no neighbours to fade it. _isInMiniGame is shared by
 * these paths and mutes the voice hints. Delayed callbacks hold a reference to the controller and
 * test it before use.
 */
#include "games/dino/flow/DinoGameController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/dino/DinoGameState.h"
#include "games/dino/IDinoNeighbours.h"
#include "games/dino/elements/DinoBall.h"
#include "games/dino/elements/DinoCookingPlace.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "games/dino/minigames/DinoBirthMinigame.h"
#include "games/dino/minigames/DinoCareEggMinigame.h"
#include "games/dino/minigames/DinoCookingMinigame.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoWaterPoolController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "games/dino/progress/DinoPlayer.h"
#include "games/dino/progress/PlayerInfoView.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Dino {

namespace {

using Quarn::LogUtil;

// Seconds that must pass between two wish changes before the later one may be voiced; Init sets
// its clock back by one second less than this.
constexpr float kVoiceHintWindow = 10.0f;
constexpr float kEggHandDelay = 2.0f;
// In units per second: LateUpdate multiplies it by the frame time.
constexpr float kListenerAwaySpeed = 10.0f;
constexpr float kListenerAwayZ = -100.0f;
// Half sizes. The callers double them for the bounds, which gives a flat square of 5 by 5 units
// around the centre.
const Platform::Vector3 kCircleExtents{2.5f, 2.5f, 0.0f};

// Levels are stored from 0 and named from 1: level 0 gives "dino_game_level_1".
std::string LevelReference(std::int32_t level) {
  return Base::Format("dino_game_level_{0}", level + 1);
}

void SetPauseCloseRef(const std::string& reference) {
  if (const auto neighbours = FindDinoNeighbours()) neighbours->SetAppPauseCloseRef(reference);
}

// The handle is emptied after the kill, so a second call on the same field does nothing.
void KillTween(Platform::Tween& tween) {
  if (tween) tween.Kill();
  tween = {};
}

// Pet seconds grow by elapsed / ratio; the sum stops at the largest count a save can hold.
std::int32_t AddPetSeconds(std::int32_t petSeconds, std::int64_t elapsed, std::int32_t ratio) {
  // The ratio check guards the division, and the elapsed check covers a save time that lies in the
  // future after the clock was set back. The division drops the remainder: with ratio 10, 65 s
  // away add 6 pet seconds and 9 s add none.
  if (ratio <= 0 || elapsed < 1) return petSeconds;
  const std::int64_t sum = static_cast<std::int64_t>(petSeconds) + elapsed / ratio;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

DinoGameController::DinoGameController() : _player(std::make_shared<DinoPlayer>()) {}

DinoGameController::~DinoGameController() = default;

// ---- the world's start --------------------------------------------------------------------------

void DinoGameController::Init(DinoGameState& state) {
  // Stored first, since Data and Flush reach the save through it. shared_from_this requires the
  // state to be owned by a shared_ptr already.
  _dinoGameState = std::dynamic_pointer_cast<DinoGameState>(state.shared_from_this());
  // Puts the last hint 9 s into the past, so hints open 1 s after the start: begun at 100, the
  // clock reads 91, a wish change at 100.5 stays silent and one at 101 may speak.
  _lastPlayTutorialSoundTime = Platform::Time::Time() - (kVoiceHintWindow - 1.0f);
  _dinoControllers.clear();
  const std::shared_ptr<DinoData> data = Data();
  _player->Level = data ? std::max(data->PlayerLevel, 0) : 0;
  _player->Expirience = data ? std::max(data->PlayerExpirience, 0) : 0;
  SetPauseCloseRef(LevelReference(_player->Level));
  for (const auto& surface : _navMeshSurfaces)
    if (surface) surface->BuildNavMesh();
  LogUtil::Log(*this, Base::Format("Player level {0}", _player->Level));
  // Leaving here skips SetupElements, and with it the flag that UpdateStore waits for, so a world
  // without its configuration does not overwrite the saved progress with an empty one.
  if (!_dinoConfig) {
    LogUtil::LogError(*this, "The pet world has no DinoConfig: it stays empty");
    SetEggShown(false);
    return;
  }
  if (!data) LogUtil::LogError(*this, "The pet world has no save data: nothing is stored");

  // Stands in for missing save data so that the rest of the start needs no second path; what is
  // written to it is gone when Init returns.
  DinoData empty;
  DinoData& saved = data ? *data : empty;
  RestoreRecords(saved);
  // The optional can be dereferenced because RestoreRecords leaves it filled, if only with an
  // empty list. It is a reference, so a kind name that CreateDino fills in lands in the save data.
  std::vector<DinoStateData>& records = *saved.DinoStates;

  // The dinosaurs and the awards of the levels reached.
  const std::vector<DinoPlayerLevelAward> opened = saved.ActivatedActiveElements;
  std::vector<DinoPlayerLevelAward> awards;
  // Index of the last dinosaur the reached levels entitle the player to; -1 means that there is no
  // record at all. With one record and one Dino award reached it ends at 1, which is past the
  // single record, so a dinosaur is still to hatch and the egg is shown.
  std::int64_t eggIndex = -1;
  if (!records.empty()) {
    CreateDino(SpawnPoint(0), records[0]);
    eggIndex = 0;
  }
  const auto& levels = _dinoConfig->PlayerLevels();
  // Entry i is the award for completing level i, so level 3 grants entries 0 to 2. The second
  // condition covers a saved level beyond the end of the table.
  for (std::int32_t i = 0; i < _player->Level && static_cast<std::size_t>(i) < levels.size(); ++i) {
    if (levels[static_cast<std::size_t>(i)].Award == DinoPlayerLevelAward::Dino) {
      ++eggIndex;
      if (static_cast<std::size_t>(eggIndex) < records.size())
        CreateDino(SpawnPoint(static_cast<std::size_t>(eggIndex)),
                   records[static_cast<std::size_t>(eggIndex)]);
    } else {
      // Dino awards are used up by the records above; the others are passed on to unlock elements.
      awards.push_back(levels[static_cast<std::size_t>(i)].Award);
    }
  }

  // The egg: shown when a dinosaur is still to hatch, and then it always asks for care.
  if (eggIndex == -1 || static_cast<std::size_t>(eggIndex) >= records.size()) {
    _caresCount = std::max(saved.EggCares, 0);
    SetEggShown(true);
    StartEggHandTimer();
    // Zero is read as an egg without a drawn care target. With another value the saved target
    // stays, so restarting the game does not change how many cares the egg needs.
    if (saved.NextCareOrBirthTime == 0) {
      DrawEggCaresTarget(saved);
      saved.NextCareOrBirthTime = _dinoConfig->EggCareInterval().Random();
    }
    Flush();
    SetEggOn(true);
  } else {
    SetEggShown(false);
    SetEggOn(false);
  }

  SetupElements(awards, opened);
  // Runs the store that CreateDino had to put off; it comes after SetupElements because the opened
  // elements are known only then. The exchange clears the request in the same step.
  if (std::exchange(_storeAfterStart, false)) UpdateStore();
  InitMinigames();
  if (_startDinoBirthMinigameButton) {
    const Platform::Ref<DinoGameController> self(this);
    _subscriptions.push_back(
        _startDinoBirthMinigameButton->PointerUp.Subscribe([self](Platform::PointerEventData&) {
          if (self) self->OnEggTap();
        }));
  }
  ForwardGroundDrags();
  if (_playerInfoView)
    _playerInfoView->Init(Platform::Ref<Platform::MonoBehaviour>(this), _dinoConfig, *_player);
  if (_themeAudioSource) {
    const Platform::Ref<Platform::AudioSource> source = _themeAudioSource;
    // Silenced before Play, so the theme rises through the tween instead of starting at the level
    // set on the source.
    source->SetVolume(0.0f);
    Platform::Tweens::ToTarget(
        source, [source] { return source ? source->Volume() : 0.0f; },
        [source](float volume) {
          if (source) source->SetVolume(volume);
        },
        0.1f, 0.5f);
    source->Play();
  }
  // Clears the hand the scene may have left visible. The timer started for the egg above keeps
  // running and still shows it after its 2 s.
  HideEggHelpHand();
  // A player with neither level nor experience starts with the world's scrolling locked.
  if (_player->Level == 0 && _player->Expirience == 0 && _draggableCamera)
    _draggableCamera->LockCamera();
}

void DinoGameController::ForwardGroundDrags() {
  // The world camera's raycaster finds the ground first: drags that start on it scroll the world.
  if (!_areaMesh || !_draggableCamera) return;
  const auto ground =
      _areaMesh->GameObject()->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
  if (!ground) return;
  // The handlers hold the camera itself, not the controller, so each of them needs to test just
  // that one reference.
  const Platform::Ref<Velmoor::Lib::Cameras::DraggableCamera> camera = _draggableCamera;
  _subscriptions.push_back(ground->BeginDrag.Subscribe([camera](Platform::PointerEventData& data) {
    if (camera) camera->OnBeginDrag(data);
  }));
  _subscriptions.push_back(ground->Drag.Subscribe([camera](Platform::PointerEventData& data) {
    if (camera) camera->OnDrag(data);
  }));
  _subscriptions.push_back(ground->EndDrag.Subscribe([camera](Platform::PointerEventData& data) {
    if (camera) camera->OnEndDrag(data);
  }));
}

// Brings old and new saves to one form: a filled list of records is repaired in place and credited
// with the time away, while a save without one is rebuilt from the plain growth indexes. It needs
// _dinoConfig, which Init has checked.
void DinoGameController::RestoreRecords(DinoData& data) {
  const Base::DateTime now = Base::DateTime::UtcNow();
  if (data.DinoStates && !data.DinoStates->empty()) {
    std::vector<DinoStateData>& records = *data.DinoStates;
    // Names count from 1, so an unnamed record at index 0 becomes "DinoLifeLineConfig1". The
    // numbering follows the position in the list, which has to stay in order of birth.
    for (std::size_t i = 0; i < records.size(); ++i)
      if (records[i].DinoLifeLineConfigName.empty())
        records[i].DinoLifeLineConfigName = Base::Format("DinoLifeLineConfig{0}", i + 1);
    const std::int32_t ratio = _dinoConfig->OfflineTimeSlowRatio();
    for (DinoStateData& record : records) {
      record.DinoGrowthTargetIndex = std::max(record.DinoGrowthTargetIndex, 0);
      record.TimeTillLastGrowthTargetCompleted =
          std::max(record.TimeTillLastGrowthTargetCompleted, 0);
      // Ticks are 100 ns long, hence ten million to the second. After an hour away this gives
      // 3600, which at a ratio of 60 adds 60 pet seconds.
      const std::int64_t elapsed = (now - record.StateSaveTime).Ticks() / 10'000'000;
      record.TimeTillLastGrowthTargetCompleted =
          AddPetSeconds(record.TimeTillLastGrowthTargetCompleted, elapsed, ratio);
    }
    return;
  }
  // A save from before the records (or a new one): one record per saved growth index.
  std::vector<DinoStateData> records;
  for (std::size_t i = 0; i < data.DinoGrowthTargetIndexes.size(); ++i) {
    DinoStateData record;
    record.DinoLifeLineConfigName = Base::Format("DinoLifeLineConfig{0}", i + 1);
    record.DinoGrowthTargetIndex = std::max(data.DinoGrowthTargetIndexes[i], 0);
    record.TimeTillLastGrowthTargetCompleted = 0;
    // Stamped with the present, so a rebuilt record earns no time for a period the old save knew
    // nothing about.
    record.StateSaveTime = now;
    records.push_back(std::move(record));
  }
  // Assigned even when the list is empty, because Init dereferences DinoStates right after this
  // method returns.
  data.DinoStates = std::move(records);
  Flush();
}

Platform::Vector3 DinoGameController::SpawnPoint(std::size_t index) const {
  if (_spawnPoints.empty()) return Transform()->Position();
  // The index wraps round: with 3 points, dinosaur 4 shares point 1. The empty list has been dealt
  // with above, so the remainder is never taken by zero.
  const Platform::Ref<Platform::Transform>& point = _spawnPoints[index % _spawnPoints.size()];
  return point ? point->Position() : Transform()->Position();
}

// Clones the template, places it facing 180 degrees about the y axis, finds its kind and starts it
// with the record. A missing template or component is logged and leaves the world without this
// dinosaur.
void DinoGameController::CreateDino(Platform::Vector3 position, DinoStateData& record) {
  if (!_dinoPrefab) {
    LogUtil::LogError(*this, "The pet world has no dinosaur template: the dinosaur is left out");
    return;
  }
  const Platform::Ref<Platform::GameObject> clone = Platform::Object::Instantiate(_dinoPrefab);
  clone->SetActive(true);
  if (_dinoRoot) clone->Transform()->SetParent(_dinoRoot, true);
  clone->Transform()->SetPosition(position);
  clone->Transform()->SetRotation(Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  const Platform::Ref<DinoController> dino = clone->GetComponent<DinoController>();
  if (!dino) {
    LogUtil::LogError(*this, "The dinosaur template has no DinoController");
    // The clone is already in the scene at this point, so it has to be destroyed before giving up.
    Platform::Object::Destroy(clone);
    return;
  }
  // Added before the kind is looked up, because the choice by count below takes the new dinosaur
  // as included.
  _dinoControllers.push_back(dino);

  Platform::Ref<DinoLifeLineConfig> kind = _dinoConfig->FindDinoKind(record.DinoLifeLineConfigName);
  const bool byCount = !kind;
  if (byCount) {
    // A record whose name matches no kind gets one by order of birth: the second dinosaur finds a
    // list of 2 and takes kind 1. The name is then written into the record, which is why a store
    // is needed further down.
    kind = _dinoConfig->GetDinoKind(static_cast<std::int32_t>(_dinoControllers.size()) - 1);
    if (kind) record.DinoLifeLineConfigName = kind->Name();
  }
  dino->Init(Platform::Ref<DinoGameController>(this), kind, record);
  const Platform::Ref<DinoGameController> self(this);
  // Subscribed after Init, so a wish announced while the dinosaur is being set up starts no voice
  // hint.
  _subscriptions.push_back(dino->OnGrowthTargetChanged.Subscribe(
      [self](Platform::Ref<DinoController>, GrowthTargetType target) {
        if (self) self->OnGrowthTargetChanged(target);
      }));
  // Before the elements are collected a store would write no opened elements: it waits for the
  // end of the world's start.
  if (byCount) {
    if (_elementsCollected)
      UpdateStore();
    else
      _storeAfterStart = true;
  }
}

// Matches the awards of the reached levels with the elements found under the location root,
// inactive ones included. An element without its award starts Deactivated, an earned one InBox,
// and one that the save lists as opened starts Activated.
void DinoGameController::SetupElements(const std::vector<DinoPlayerLevelAward>& awards,
                                       const std::vector<DinoPlayerLevelAward>& opened) {
  _interactiveElements.clear();
  if (_locationRoot)
    _interactiveElements =
        _locationRoot->GameObject()->GetComponentsInChildren<IDinoInteractiveElement>(true);
  std::vector<DinoPlayerLevelAward> left = awards;
  const Platform::Ref<DinoGameController> self(this);
  for (const auto& element : _interactiveElements) {
    if (!element) continue;
    const DinoPlayerLevelAward award = element->GetAwardType();
    const auto found = std::find(left.begin(), left.end(), award);
    if (found == left.end()) {
      element->Init(self, InteractiveElementActivationState::Deactivated);
      continue;
    }
    // An award is used up by the element that takes it, so of two elements with the same award the
    // second stays Deactivated unless the levels grant that award twice.
    left.erase(found);
    const bool isOpened = std::find(opened.begin(), opened.end(), award) != opened.end();
    element->Init(self, isOpened ? InteractiveElementActivationState::Activated
                                 : InteractiveElementActivationState::InBox);
  }
  _elementsCollected = true;
}

void DinoGameController::InitMinigames() {
  const Platform::Ref<DinoGameController> self(this);
  // Makes one closing handler per mini-game. The name is captured as a plain pointer, which holds
  // because the callers pass string literals; OnMinigameClosing compares it with the same words.
  const auto closing = [this, self](const char* which) {
    return [self, which] {
      if (self) self->OnMinigameClosing(which);
    };
  };
  if (_cookingMinigame) {
    _cookingMinigame->Init(*this);
    _subscriptions.push_back(_cookingMinigame->Closing().Subscribe(closing("cooking")));
  }
  if (_birthMinigame) {
    _birthMinigame->Init(*this);
    _subscriptions.push_back(_birthMinigame->Closing().Subscribe(closing("birth")));
  }
  if (_waterfallMinigame) {
    _waterfallMinigame->Init(self);
    _subscriptions.push_back(_waterfallMinigame->Closing.Subscribe(closing("waterfall")));
  }
  if (careEggCareMinigame) {
    careEggCareMinigame->Init(*this);
    _subscriptions.push_back(careEggCareMinigame->Cared().Subscribe([self] {
      if (self) self->OnCared();
    }));
    _subscriptions.push_back(careEggCareMinigame->Closing().Subscribe(closing("care")));
  }
}

// ---- the egg --------------------------------------------------------------------------------

void DinoGameController::DrawEggCaresTarget(DinoData& data) {
  data.EggCaresTarget = _dinoConfig ? _dinoConfig->EggCareCount().Random() : 0;
}

void DinoGameController::SetEggShown(bool shown) {
  if (_dinoEgg) _dinoEgg->SetActive(shown);
}

void DinoGameController::SetEggOn(bool on) {
  // Nothing is set while the animator's object is inactive, so callers that switch the egg on must
  // show it first.
  if (_dinoEggAnimator && _dinoEggAnimator->GameObject()->ActiveInHierarchy())
    _dinoEggAnimator->SetBool("On", on);
}

void DinoGameController::StartEggHandTimer() {
  // Drops a pending timer, so repeated starts leave one hand to appear and the 2 s count from the
  // latest start.
  KillTween(_dinoEggHelpShowHand);
  const Platform::Ref<DinoGameController> self(this);
  _dinoEggHelpShowHand = Platform::Tweens::DelayedCall(kEggHandDelay, [self] {
    if (self && self->_dinoEggHelpHand) self->_dinoEggHelpHand->SetActive(true);
  });
}

void DinoGameController::HideEggHelpHand() {
  if (_dinoEggHelpHand) _dinoEggHelpHand->SetActive(false);
}

// Switches the egg's animation off and waits a random interval before it asks for care again. The
// saved value is that interval in seconds, not a moment in time; a negative one waits 0 s, and
// without a configuration the interval is 0.
void DinoGameController::StartNextCareWait() {
  SetEggOn(false);
  const std::shared_ptr<DinoData> data = Data();
  const std::int32_t interval = _dinoConfig ? _dinoConfig->EggCareInterval().Random() : 0;
  if (data) data->NextCareOrBirthTime = interval;
  Flush();
  KillTween(_careWaitingTween);
  const Platform::Ref<DinoGameController> self(this);
  _careWaitingTween =
      Platform::Tweens::DelayedCall(static_cast<float>(std::max(interval, 0)), [self] {
        if (!self) return;
        self->SetEggShown(true);
        self->SetEggOn(true);
        self->StartEggHandTimer();
      });
}

// Hides the hand, covers the screen around the egg and then opens either the care game or the
// birth game.
void DinoGameController::OnEggTap() {
  SetPauseCloseRef("dino_game_egg");
  HideEggHelpHand();
  // The hand may still be waiting to appear; unless its timer is killed it would show up during
  // the mini-game.
  KillTween(_dinoEggHelpShowHand);
  SetIsInMiniGame(true);
  const Platform::Vector3 centre = _startDinoBirthMinigameButton
                                       ? _startDinoBirthMinigameButton->Transform()->Position()
                                       : Transform()->Position();
  const Platform::Ref<DinoGameController> self(this);
  const auto covered = [self] {
    if (!self) return;
    if (const auto neighbours = FindDinoNeighbours()) neighbours->FadeOutAll({});
    if (self->_dinoCamera) self->_dinoCamera->SetEnabled(false);
    const std::shared_ptr<DinoData> data = self->Data();
    // At level 0 the egg hatches without care. Later, with a target of 3, the taps at 0, 1 and 2
    // cares open the care game and the tap at 3 cares opens the birth game.
    const bool needsCare =
        data && data->PlayerLevel > 0 && self->_caresCount < data->EggCaresTarget;
    if (needsCare) {
      if (self->careEggCareMinigame) self->careEggCareMinigame->Show();
      return;
    }
    // The number of living dinosaurs is the index of the next kind: with 2 in the world it is kind
    // 2, the same one CreateDino reaches as 3 - 1 once the newborn is in the list.
    const Platform::Ref<DinoLifeLineConfig> kind =
        self->_dinoConfig ? self->_dinoConfig->GetDinoKind(
                                static_cast<std::int32_t>(self->_dinoControllers.size()))
                          : Platform::Ref<DinoLifeLineConfig>();
    if (self->_birthMinigame && kind) self->_birthMinigame->Show(*kind, true);
  };
  if (const auto neighbours = FindDinoNeighbours())
    neighbours->FadeInAllWithCircleEffect(_dinoCamera,
                                          Platform::Bounds(centre, kCircleExtents * 2.0f), covered);
  else
    covered();
}

// Counts one finished care and returns to the world. The wait for the next care starts at once,
// while the care game is closed only when the screen is covered.
void DinoGameController::OnCared() {
  StartNextCareWait();
  ++_caresCount;
  if (const std::shared_ptr<DinoData> data = Data()) data->EggCares = _caresCount;
  Flush();
  const Platform::Ref<DinoGameController> self(this);
  const auto covered = [self] {
    if (!self) return;
    if (self->careEggCareMinigame) self->careEggCareMinigame->Close();
    SetPauseCloseRef("dino_game_egg");
    self->ShowDinoGame();
  };
  if (const auto neighbours = FindDinoNeighbours())
    neighbours->FadeInAll(covered);
  else
    covered();
}

// Turns the hatched egg into a dinosaur: the care count starts over, the newborn is created at its
// place, the world becomes visible, the result is stored and the birth experience is granted at
// the egg's position.
void DinoGameController::BornDino() {
  _caresCount = 0;
  const std::shared_ptr<DinoData> data = Data();
  if (data) {
    data->EggCares = 0;
    // The target for the next egg is drawn now, together with the reset count, so a later tap does
    // not compare against the hatched egg's target.
    DrawEggCaresTarget(*data);
    Flush();
    if (!data->DinoStates) data->DinoStates.emplace();
  }
  // A temporary record with no kind name, so CreateDino falls back to the count when the name
  // finds nothing. UpdateStore afterwards builds the lasting record from the dinosaur itself.
  DinoStateData record;
  record.StateSaveTime = Base::DateTime::UtcNow();
  if (_dinoConfig) {
    const Platform::Vector3 place = _bornPlace ? _bornPlace->Position() : Transform()->Position();
    CreateDino(place, record);
  }
  SetEggShown(false);
  SetEggOn(false);
  if (_dinoCamera) _dinoCamera->SetEnabled(true);
  SetIsInMiniGame(false);
  UpdateStore();
  const Platform::Vector3 eggPosition =
      _dinoEgg ? _dinoEgg->Transform()->Position() : Transform()->Position();
  if (_dinoConfig) AddExpirience(_dinoConfig->DinoBirthExpirience(), eggPosition);
  // A care wait still pending from the last care would bring the egg back when it ran out, so it
  // is killed and the egg hidden once more.
  KillTween(_careWaitingTween);
  SetEggShown(false);
  SetPauseCloseRef("dino_game_egg");
}

// ---- the mini-games -----------------------------------------------------------------------

void DinoGameController::OnMinigameClosing(const char* which) {
  // Copied into a string that the callback owns, since the fade may run it after this method has
  // returned.
  const std::string name = which;
  const Platform::Ref<DinoGameController> self(this);
  const auto covered = [self, name] {
    if (!self) return;
    if (name == "cooking" && self->_cookingMinigame) self->_cookingMinigame->Close();
    if (name == "birth" && self->_birthMinigame) self->_birthMinigame->Close();
    if (name == "waterfall" && self->_waterfallMinigame) self->_waterfallMinigame->Close();
    if (name == "care" && self->careEggCareMinigame) self->careEggCareMinigame->Close();
    self->ShowDinoGame();
  };
  if (const auto neighbours = FindDinoNeighbours())
    neighbours->FadeInAll(covered);
  else
    covered();
}

void DinoGameController::ShowEatMinigame(DinoCookingPlace& place) {
  const std::shared_ptr<DinoData> data = Data();
  // Two signs rule out a first time: the saved flag, or a dinosaur that has already eaten. The
  // second also covers a save in which the flag is not set.
  bool firstTime = !(data && data->CookingCompleted);
  for (const auto& dino : _dinoControllers)
    if (dino && dino->IsAteFood()) firstTime = false;
  SetIsInMiniGame(true);
  const Platform::Vector3 centre =
      _eatingPlace ? _eatingPlace->Position() : Transform()->Position();
  if (_homeButton) _homeButton->GameObject()->SetActive(false);
  const Platform::Ref<DinoGameController> self(this);
  const Platform::Ref<DinoCookingPlace> placeRef(&place);
  const auto covered = [self, placeRef, firstTime] {
    if (!self) return;
    // The eating camera goes on before the world's camera goes off, and the fade-out is asked for
    // after both.
    if (self->_eatingCamera) self->_eatingCamera->SetEnabled(true);
    if (self->_dinoCamera) self->_dinoCamera->SetEnabled(false);
    if (const auto neighbours = FindDinoNeighbours()) neighbours->FadeOutAll({});
    if (self->_cookingMinigame) self->_cookingMinigame->Show(placeRef, firstTime);
  };
  if (const auto neighbours = FindDinoNeighbours())
    neighbours->FadeInAllWithCircleEffect(_dinoCamera,
                                          Platform::Bounds(centre, kCircleExtents * 2.0f), covered);
  else
    covered();
}

void DinoGameController::CookingCompleted() {
  if (const std::shared_ptr<DinoData> data = Data()) data->CookingCompleted = true;
  Flush();
}

void DinoGameController::FadeAndShowDinoGame() {
  const Platform::Ref<DinoGameController> self(this);
  const auto covered = [self] {
    if (self) self->ShowDinoGame();
  };
  if (const auto neighbours = FindDinoNeighbours())
    neighbours->FadeInAll(covered);
  else
    covered();
}

// Expects a covered screen, because it swaps the cameras before it asks the neighbours to uncover.
// Clearing the mini-game flag here also lets the voice hints speak again.
void DinoGameController::ShowDinoGame() {
  SetIsInMiniGame(false);
  if (_eatingCamera) _eatingCamera->SetEnabled(false);
  if (_dinoCamera) _dinoCamera->SetEnabled(true);
  if (const auto neighbours = FindDinoNeighbours()) neighbours->FadeOutAll({});
}

void DinoGameController::CompleteCareDebug() {
  if (careEggCareMinigame) careEggCareMinigame->CallCared();
}

void DinoGameController::CompleteBirthDebug() {
  HideEggHelpHand();
  KillTween(_dinoEggHelpShowHand);
  if (_birthMinigame) _birthMinigame->BornFast();
}

void DinoGameController::CompleteCookingDebug() {
  if (_cookingMinigame) _cookingMinigame->CompleteEnd();
}

void DinoGameController::StartWaterfallDebug() {
  // Starts the first pool in the collected order and stops there; the other elements are skipped
  // because they lack the pool component.
  for (const auto& element : _interactiveElements) {
    if (!element) continue;
    if (const auto pool = element->GetGameObject()->GetComponent<DinoWaterPoolController>()) {
      pool->StartWaterpool();
      return;
    }
  }
}

// ---- services -------------------------------------------------------------------------------

Platform::Bounds DinoGameController::GetAreaBounds() const {
  return _areaMesh ? _areaMesh->Bounds() : Platform::Bounds();
}

Platform::Ref<IDinoInteractiveElement> DinoGameController::GetInteractiveFreeInteractiveElement(
    GrowthTargetType target) const {
  // The first match in the collected order wins. The state is tested besides IsFree, so an element
  // still in its box is not offered; with no match the caller gets an empty reference.
  for (const auto& element : _interactiveElements)
    if (element && element->GetGrowthTarget() == target && element->IsFree() &&
        element->GetActivationState() == InteractiveElementActivationState::Activated)
      return element;
  return {};
}

void DinoGameController::CallDinos(GrowthTargetType target) {
  // Walks a copy of the list, so a call that ends up adding a dinosaur cannot invalidate the loop.
  for (const auto& dino : std::vector(_dinoControllers))
    if (dino) dino->CallDino(target);
}

bool DinoGameController::TryActivateBall(const Platform::PointerEventData& eventData) {
  if (!_dinoCamera) return false;
  const Platform::Vector2 screen = eventData.Position();
  const Platform::Ray ray = _dinoCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
  // The hits go into a reused buffer: entries from count onwards are left over from earlier casts,
  // and hits beyond its size are dropped. The order does not matter here, since a ball anywhere
  // along the ray is accepted.
  const int count = Platform::Physics::RaycastNonAlloc(ray, _results);
  for (int i = 0; i < count; ++i) {
    const Platform::Ref<Platform::Collider> collider =
        _results[static_cast<std::size_t>(i)].Collider();
    if (!collider) continue;
    // Searches upwards from the collider, so the ball's collider may sit on one of its children.
    if (const Platform::Ref<DinoBall> ball = collider->GetComponentInParent<DinoBall>()) {
      ball->Activate();
      return true;
    }
  }
  return false;
}

Quarn::Sound::AudioInfo DinoGameController::PlayTutorialSound(DinoClipReference& clip) {
  if (clip.IsNull()) return {};
  const Platform::Ref<Platform::AudioClip> audio = Quarn::Engine::AssetProvider::Get(clip);
  if (!audio) return {};
  return Quarn::Sound::SoundUtil::PlayInstance(audio);
}

// Finds the voice-over item for the current language, or for English when there are no neighbours
// to ask. A null result is logged once, as the wishes would otherwise repeat the message each
// time.
const DinoLocalizationConfigItem* DinoGameController::CurrentLocalizationItem() const {
  const auto neighbours = FindDinoNeighbours();
  const std::string language = neighbours ? neighbours->CurrentLanguage() : std::string("English");
  const DinoLocalizationConfigItem* item = _dinoConfig && _dinoConfig->LocalizationConfig()
                                               ? _dinoConfig->LocalizationConfig()->Find(language)
                                               : nullptr;
  if (!item && !_loggedMissingVoice) {
    _loggedMissingVoice = true;
    LogUtil::LogError(*this, "The voice-over table has no item for " + language +
                                 " nor English: no voice-overs are played");
  }
  return item;
}

Platform::Ref<DinoDifficultySet> DinoGameController::DifficultySet() const {
  if (!_dinoConfig || _dinoConfig->DifficultySets().empty()) return {};
  const auto neighbours = FindDinoNeighbours();
  // Without neighbours the first set is used; with them, an empty answer means no set. The index
  // is checked against the list again before use.
  const std::optional<std::size_t> index =
      neighbours ? neighbours->DifficultySetIndex(_dinoConfig->DifficultySets().size())
                 : std::optional<std::size_t>(0);
  if (!index || *index >= _dinoConfig->DifficultySets().size()) return {};
  return _dinoConfig->DifficultySets()[*index];
}

const std::vector<Ingredient2Sprites>& DinoGameController::IngredientBase() const {
  // Static because the method returns a reference, which has to outlive the call when there is no
  // configuration.
  static const std::vector<Ingredient2Sprites> none;
  return _dinoConfig ? _dinoConfig->IngredientBase() : none;
}

std::int32_t DinoGameController::ExamplesPerCookingMiniGame() const {
  return _dinoConfig ? _dinoConfig->ExamplesPerCookingMiniGame() : 0;
}

void DinoGameController::OnGrowthTargetChanged(GrowthTargetType target) {
  LogUtil::Log(*this, "OnGrowthTargetChanged");
  const float now = Platform::Time::Time();
  if (now - _lastPlayTutorialSoundTime < kVoiceHintWindow) return;
  // The window restarts before the mini-game and the wish are looked at, so a silent change uses
  // it up too: one at 50 s during a mini-game also mutes a hint at 55 s, and the next can sound
  // from 60 s.
  _lastPlayTutorialSoundTime = now;
  if (IsInMiniGame()) return;
  // A pointer to the member picks the clip by wish alone; it is applied to the language's item
  // further down. A wish outside the cases leaves without a sound.
  DinoClipReference DinoLocalizationConfigItem::*clip = nullptr;
  switch (target) {
    case GrowthTargetType::ToPlayWithBall:
    case GrowthTargetType::ToPlayWithPlant:
    case GrowthTargetType::ToPlayWithHarp:
    case GrowthTargetType::ToPlayWithWaterFall:
    case GrowthTargetType::ToPlayWithWaterPool:
      LogUtil::Log(*this, "To play!!");
      clip = &DinoLocalizationConfigItem::TutorialYourPetBored;
      break;
    case GrowthTargetType::ToEat:
      LogUtil::Log(*this, "To eat!!");
      clip = &DinoLocalizationConfigItem::TutorialYourPetHungry;
      break;
    default:
      return;
  }
  if (const DinoLocalizationConfigItem* item = CurrentLocalizationItem()) {
    // Copied because the item is const while PlayTutorialSound takes a reference it could change.
    DinoClipReference reference = item->*clip;
    PlayTutorialSound(reference);
  }
}

bool DinoGameController::IsInMiniGame() const {
  LogUtil::Log(*this, Base::Format("IsInMiniGame Check {0}", _isInMiniGame));
  return _isInMiniGame;
}

void DinoGameController::SetIsInMiniGame(bool value) {
  LogUtil::Log(*this, Base::Format("IsInMiniGame Set {0} -> {1}", _isInMiniGame, value));
  _isInMiniGame = value;
}

// ---- the save -------------------------------------------------------------------------------

std::shared_ptr<DinoData> DinoGameController::Data() const {
  const std::shared_ptr<DinoGameState> state = _dinoGameState.lock();
  if (!state || !state->Storage()) return nullptr;
  return state->Storage()->Data();
}

// Writes the save data as it stands, without gathering the world's state as UpdateStore does. A
// failed write is logged and the game goes on.
void DinoGameController::Flush() {
  const std::shared_ptr<DinoGameState> state = _dinoGameState.lock();
  if (!state || !state->Storage()) return;
  try {
    state->Storage()->FlushBuffers();
  } catch (const std::exception& error) {
    LogUtil::LogError("The dino save could not be written: " + LogUtil::ToFullErrorMessage(error));
  }
}

void DinoGameController::UpdateStore() {
  const std::shared_ptr<DinoGameState> state = _dinoGameState.lock();
  // Before the elements are collected the list of opened ones would be empty, and storing it would
  // put every opened element back in its box at the next start. OnDisable can ask for a store that
  // early.
  if (!state || !state->Storage() || !_elementsCollected) return;
  try {
    const std::shared_ptr<DinoData> data = state->Storage()->Data();
    if (!data) return;
    data->PlayerLevel = _player->Level;
    data->PlayerExpirience = _player->Expirience;
    const Base::DateTime now = Base::DateTime::UtcNow();
    std::vector<std::int32_t> indexes;
    std::vector<DinoStateData> records;
    // Both lists are filled in the same pass, so the plain growth indexes and the full records
    // stay in step, and their order is the order of birth that Init relies on.
    for (const auto& dino : _dinoControllers) {
      if (!dino) continue;
      indexes.push_back(dino->GrowthTargetIndex());
      DinoStateData record;
      record.DinoLifeLineConfigName = dino->DinoLifeLineConfigName();
      record.DinoGrowthTargetIndex = dino->GrowthTargetIndex();
      record.TimeTillLastGrowthTargetCompleted = dino->TimeTillLastGrowthTargetCompleted();
      // The next start measures the time away from this stamp.
      record.StateSaveTime = now;
      records.push_back(std::move(record));
    }
    data->DinoGrowthTargetIndexes = std::move(indexes);
    data->DinoStates = std::move(records);
    // Boxed elements are left out on purpose of the rule in SetupElements: an award that is
    // reached but not listed here comes back as InBox.
    std::vector<DinoPlayerLevelAward> opened;
    for (const auto& element : _interactiveElements)
      if (element && element->GetActivationState() == InteractiveElementActivationState::Activated)
        opened.push_back(element->GetAwardType());
    data->ActivatedActiveElements = std::move(opened);
    state->Storage()->FlushBuffers();
  } catch (const std::exception& error) {
    LogUtil::LogError(LogUtil::ToFullErrorMessage(error));
  }
}

// ---- frame hooks ------------------------------------------------------------------------------

void DinoGameController::LateUpdate() {
  const auto neighbours = FindDinoNeighbours();
  const Platform::Ref<Platform::Transform> listener =
      neighbours ? neighbours->AudioListenerTransform() : Platform::Ref<Platform::Transform>();
  if (!listener) return;
  if (_dinoCamera && _dinoCamera->IsActiveAndEnabled()) {
    // While the world's camera is active, the listener sits below it on the x axis, which also
    // brings it back at once from wherever it had drifted during a mini-game.
    listener->SetPosition({_dinoCamera->Transform()->Position().x, 0.0f, 0.0f});
    return;
  }
  Platform::Vector3 position = listener->Position();
  // With the world's camera off, the listener moves away along z and so from the world's sounds:
  // from 0 it takes 10 s at 10 units per second. The last step may end slightly beyond -100.
  if (position.z > kListenerAwayZ) {
    position.z -= kListenerAwaySpeed * Platform::Time::DeltaTime();
    listener->SetPosition(position);
  }
}

// Stores here rather than in OnDestroy, since OnDisable runs earlier, while the dinosaurs and
// elements are more likely to be readable still.
void DinoGameController::OnDisable() { UpdateStore(); }

void DinoGameController::OnDestroy() {
  // Delayed calls and sequences run outside this object's own life, so they are stopped along with
  // it; their callbacks test the reference as a second guard.
  KillTween(_dinoEggHelpShowHand);
  if (_expSequence) _expSequence.Kill();
  KillTween(_careWaitingTween);
  KillTween(_showElementTutorialHand);
  _subscriptions.clear();
}

}  // namespace Velmoor::App::Dino
