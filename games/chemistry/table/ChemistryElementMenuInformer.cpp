/*
 * Builds the element table as two linked strips, characters and cells, with one item in each per
 * level, and takes a tap through to the opened element. Scrolling one strip moves the other
 * through Follow, while a new snap candidate goes through OnCandidateChanged, which sets
 * _centeredLevel. A tap on another element only centres it; on the centred one it leads through
 * the character's tap and OnName to Launch. Init must come first, since it creates the items, the
 * download tracking and the links between the strips.
 */
#include "games/chemistry/table/ChemistryElementMenuInformer.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/widgets/ui/ScrollRectScript.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "games/chemistry/ChemistryGameContent.h"
#include "games/chemistry/ChemistryGameState.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryGameController.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "games/chemistry/table/ChemistryCharacterScrollItem.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"
#include "shell/backend/connection/ConnectionCheckService.h"

namespace Velmoor::App::Chemistry {

namespace {

using Quarn::LogUtil;
using ConnectionCheckService = Velmoor::Rarerar::Connection::ConnectionCheckService;

// Held, the cell strip's arrows cross the whole table in about 3 / 0.6 / N frames per element.
constexpr float kArrowStripsPerLevel = 3.0f * 0.6f;
constexpr float kPunchSeconds = 0.42f;
// The circle fade closes on the character from this half size (world units).
constexpr float kFadeExtent = 5.0f;

Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> SnapperOf(
    const Platform::Ref<Platform::ScrollRect>& scroll) {
  return scroll ? scroll->GetComponent<Quarn::Engine::UI::ScrollViewElementSnapper>()
                : Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper>();
}

// An index outside the content's children gives null, so callers may pass −1 for "no item".
Platform::Ref<Platform::RectTransform> ChildAt(const Platform::Ref<Platform::ScrollRect>& scroll,
                                               int index) {
  if (!scroll || !scroll->Content() || index < 0 || index >= scroll->Content()->ChildCount())
    return nullptr;
  return scroll->Content()->GetChild(index).As<Platform::RectTransform>();
}

}  // namespace

// ---- building ----------------------------------------------------------------------------------

void ChemistryElementMenuInformer::Init(const Platform::Ref<ChemistryGameContent>& game,
                                        const Platform::Ref<ChemistryRootInformer>& root) {
  // Only the first call builds the table; a second one would double the items and the listeners.
  if (_initialised) return;
  _initialised = true;
  _game = game;
  _rootInformer = root;
  _connectionCheckService = Quarn::Service::IService::GetOrNull<ConnectionCheckService>();
  if (_bubbleMentorController) _bubbleMentorController->SetShowStateForce(ShowState::Showed);
  const Platform::Ref<ChemistryElementMenuInformer> self(this);
  if (const auto controller = Controller())
    _levelCompleted = controller->LevelCompleted.Subscribe([self](std::int32_t id) {
      if (self) self->OnLevelCompleted(id);
    });
  _elementScrollCharacterSnapper = SnapperOf(_elementCharacterScroll);
  _elementScrollSnapper = SnapperOf(_elementItemScroll);
  if (!_game || !_elementCharacterScroll || !_elementItemScroll || !_elementCharacterPrefab ||
      !_elementPrefab || !_elementScrollCharacterSnapper || !_elementScrollSnapper) {
    LogUtil::LogError(*this, "The element table misses its content, strips or item templates");
    return;
  }
  // Made only after the check above, because it takes the content by reference, and before the
  // loop, which asks it for each cell's cache state.
  _downloadTrackingHandler = std::make_unique<Tracking>(*_game);

  // Items are added to both strips in the same pass, so a character and its cell share one sibling
  // index. OnCandidateChanged and Follow pair the strips by that index.
  for (const Platform::Ref<ChemistryLevel>& level : _game->Levels()) {
    if (!level) continue;
    const auto character = Platform::Object::Instantiate(
        _elementCharacterPrefab, _elementCharacterScroll->Content().As<Platform::Transform>(),
        false);
    const auto cell = Platform::Object::Instantiate(
        _elementPrefab, _elementItemScroll->Content().As<Platform::Transform>(), false);
    character->GameObject()->SetName(level->Name());
    cell->GameObject()->SetName(level->Name());
    character->GameObject()->SetActive(true);
    cell->GameObject()->SetActive(true);
    LogUtil::Log(*this,
                 Base::Format("{0}-{1}-{2}", level->ShortTableName, level->ID(), level->Index()));
    cell->SetLevel(level);
    character->SetLevel(level, [self, level] {
      if (self) self->OnName(level);
    });
    const bool notCompleted = !IsCompleted(*level);
    cell->SetQuestionEnabled(notCompleted);
    character->SetQuestionEnabled(notCompleted);
    // The last argument is the tracking flag: building the table only reads the cache state, while
    // OnName passes true.
    _downloadTrackingHandler->GetCacheState(level, cell, false);
    if (const auto button = character->Button())
      button->OnClick().AddListener([self, level] {
        if (self) self->OnCharacterClicked(level);
      });
    if (const auto button = cell->Button())
      button->OnClick().AddListener([self, level] {
        if (self) self->OnCellClicked(level);
      });
  }
  // The strips are linked once they have their items and before the first centring, so a candidate
  // change raised by that centring already reaches the handlers.
  LinkStrips();

  // Picked once and used for both calls: with every element completed, a second call could draw
  // another random level and put the hand on a character that is not centred.
  const Platform::Ref<ChemistryLevel> candidate = CenteringCandidate();
  CenterToLevel(candidate);
  ShowHand(GetElementCharacter(candidate));
}

void ChemistryElementMenuInformer::LinkStrips() {
  // The scroll amount shrinks as the table grows, so an arrow's pace per element stays the same:
  // 90 elements give 1.8 / 90 = 0.02. The test for an empty list also keeps the division from a
  // zero count.
  if (const auto arrows =
          _elementScrollSnapper->GetComponent<Quarn::Engine::UI::ScrollRectScript>();
      arrows && !_game->Levels().empty())
    arrows->SetScrollAmount(kArrowStripsPerLevel / static_cast<float>(_game->Levels().size()));

  const Platform::Ref<ChemistryElementMenuInformer> self(this);
  _elementScrollSnapper->SnapCandidateChanged().AddListener(
      [self](const Platform::Ref<Platform::RectTransform>& candidate) {
        if (self) self->OnCandidateChanged(self->_elementScrollCharacterSnapper, candidate);
      });
  _elementScrollCharacterSnapper->SnapCandidateChanged().AddListener(
      [self](const Platform::Ref<Platform::RectTransform>& candidate) {
        if (self) self->OnCandidateChanged(self->_elementScrollSnapper, candidate);
      });
  // A drag on one strip ends the other's snapping. Follow leaves a snapping strip alone, so
  // without this the other strip would not move along until its snap was over.
  _stripEvents.push_back(_elementScrollSnapper->BeginDrag().Subscribe([self] {
    if (self && self->_elementScrollCharacterSnapper)
      self->_elementScrollCharacterSnapper->StopSnapping();
  }));
  _stripEvents.push_back(_elementScrollCharacterSnapper->BeginDrag().Subscribe([self] {
    if (self && self->_elementScrollSnapper) self->_elementScrollSnapper->StopSnapping();
  }));
  // The two listeners mirror each other: each hands Follow its own flag to set and the other
  // strip's flag to test.
  _elementCharacterScroll->OnValueChanged().AddListener([self](Platform::Vector2) {
    if (self)
      self->Follow(self->_elementScrollCharacterSnapper, self->_elementScrollSnapper,
                   self->_changingFromCharacters, self->_changingFromCells);
  });
  _elementItemScroll->OnValueChanged().AddListener([self](Platform::Vector2) {
    if (self)
      self->Follow(self->_elementScrollSnapper, self->_elementScrollCharacterSnapper,
                   self->_changingFromCells, self->_changingFromCharacters);
  });
}

void ChemistryElementMenuInformer::OnCandidateChanged(
    const Platform::Ref<Snapper>& other, const Platform::Ref<Platform::RectTransform>& candidate) {
  // Centring the other strip changes its candidate too; that change must not come back.
  if (_snappingFromCandidate || !candidate || !_game) return;
  _snappingFromCandidate = true;
  // The sibling index serves twice: as the index into Levels() and as the place of the matching
  // item in the other strip. Anything that reorders or adds children in one strip alone breaks
  // both uses.
  const int index = candidate->GetSiblingIndex();
  const auto& levels = _game->Levels();
  // An index beyond the levels selects no element, but the other strip is still centred on it.
  if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) OnItemCentered(levels[index]);
  if (other) other->CenterToIndex(index, true);
  _snappingFromCandidate = false;
}

// Moves the follower so that it shows the same place between items as the leader. It does nothing
// when the follower is being dragged or is snapping, since its position then has another source.
void ChemistryElementMenuInformer::Follow(const Platform::Ref<Snapper>& leader,
                                          const Platform::Ref<Snapper>& follower, bool& ownFlag,
                                          bool otherFlag) {
  if (otherFlag || !leader || !follower || follower->IsDragging() || follower->IsSnapping()) return;
  const Platform::Ref<Platform::ScrollRect> followerScroll = follower->ScrollRect();
  if (!followerScroll || !followerScroll->Content()) return;
  // Setting the content's position can raise the follower's own value change. That handler
  // receives this flag as otherFlag and returns, which stops the strips from pushing each other
  // back and forth. The flag must therefore be up before the position is set.
  ownFlag = true;
  const Snapper& followerSnapper = *follower;
  // The leader supplies the items around its present position, and the callback answers with the
  // snap x of the follower's item at the same index. Items of different widths in the two strips
  // can thus still line up. With no matching item it answers the follower's present x.
  const float x = follower->GetHorizontalNormalizedSnapPosition(
      *leader, [&followerSnapper, followerScroll](
                   const Platform::Ref<Platform::RectTransform>& item, float) {
        const auto mate = ChildAt(followerScroll, item ? item->GetSiblingIndex() : -1);
        return mate ? followerSnapper.GetTargetSnapH2(mate)
                    : followerScroll->Content()->AnchoredPosition().x;
      });
  const Platform::Ref<Platform::RectTransform> content = followerScroll->Content();
  Platform::Vector2 position = content->AnchoredPosition();
  // Only x is replaced; the strip keeps its vertical position.
  position.x = x;
  content->SetAnchoredPosition(position);
  ownFlag = false;
}

// ---- queries -----------------------------------------------------------------------------------

std::shared_ptr<ChemistryGameController> ChemistryElementMenuInformer::Controller() const {
  return _rootInformer ? _rootInformer->Game() : nullptr;
}

// Without a controller every level counts as not completed, so the items get their question marks
// and the mentor names nothing.
bool ChemistryElementMenuInformer::IsCompleted(const ChemistryLevel& level) const {
  const auto controller = Controller();
  return controller && controller->IsCompleted(level.ID());
}

// The first level in list order that is not completed, or a random one when all are. Null only for
// missing content or an empty list; CenterToLevel and ShowHand both accept the result of that.
Platform::Ref<ChemistryLevel> ChemistryElementMenuInformer::CenteringCandidate() const {
  if (!_game || _game->Levels().empty()) return nullptr;
  const auto& levels = _game->Levels();
  for (const Platform::Ref<ChemistryLevel>& level : levels)
    if (level && !IsCompleted(*level)) return level;
  return levels[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(levels.size())))];
}

// Searches the strip's children by level on each call, so no separate map has to be kept in step
// with them. Null when the level is null or has no item; callers test for it.
Platform::Ref<ChemistryCharacterScrollItem> ChemistryElementMenuInformer::CharacterOf(
    const Platform::Ref<ChemistryLevel>& level) const {
  if (!level || !_elementCharacterScroll || !_elementCharacterScroll->Content()) return nullptr;
  const auto content = _elementCharacterScroll->Content();
  for (int i = 0; i < content->ChildCount(); ++i)
    if (const auto item = content->GetChild(i)->GetComponent<ChemistryCharacterScrollItem>();
        item && item->Level() == level)
      return item;
  return nullptr;
}

Platform::Ref<ChemistryElementScrollItem> ChemistryElementMenuInformer::CellOf(
    const Platform::Ref<ChemistryLevel>& level) const {
  if (!level || !_elementItemScroll || !_elementItemScroll->Content()) return nullptr;
  const auto content = _elementItemScroll->Content();
  for (int i = 0; i < content->ChildCount(); ++i)
    if (const auto item = content->GetChild(i)->GetComponent<ChemistryElementScrollItem>();
        item && item->Level() == level)
      return item;
  return nullptr;
}

Platform::Ref<Platform::Transform> ChemistryElementMenuInformer::GetElementCharacter(
    const Platform::Ref<ChemistryLevel>& level) const {
  const auto character = CharacterOf(level);
  return character ? character->Transform() : Platform::Ref<Platform::Transform>();
}

bool ChemistryElementMenuInformer::IsNamingPending() const {
  return _narratorWaitNaming.IsActive();
}

// ---- centring ----------------------------------------------------------------------------------

void ChemistryElementMenuInformer::CenterToLevel(const Platform::Ref<ChemistryLevel>& level) {
  // Centres by way of the cell strip only; the links between the strips bring the characters
  // along.
  const auto cell = CellOf(level);
  if (!cell || !_elementScrollSnapper) return;
  const auto rect = cell->Transform().As<Platform::RectTransform>();
  _elementScrollSnapper->CenterToItem(rect, true);
  _elementScrollSnapper->CenterToItem(rect, false);
}

// Makes the level the one a tap can open, reports it to the game state, lets its character morph
// and plans the mentor's naming. A null level just clears the centre.
void ChemistryElementMenuInformer::OnItemCentered(const Platform::Ref<ChemistryLevel>& level) {
  _centeredLevel = level;
  if (!level) return;
  if (const auto controller = Controller())
    if (ChemistryGameState* state = controller->GameState())
      state->OnSelectElementInTable(level->ID());
  if (const auto character = CharacterOf(level)) character->OnScrollCentered();
  // The call planned for the previous element goes first, so scrolling across several elements
  // leaves only the last one to be named. This also holds when the new element has no clip or is
  // not completed.
  CancelNaming();
  const Platform::Ref<Platform::AudioClip> clip = level->LevelSettings.MentorElementName;
  if (!clip || !IsCompleted(*level) || !_bubbleMentorController) return;
  const Platform::Ref<BubbleMentorController> mentor = _bubbleMentorController;
  _narratorWaitNaming = Platform::Tweens::DelayedCall(_mentorNamingDelay, [mentor, clip] {
    if (mentor && clip) mentor->PlayMentorSpeech(clip, {});
  });
}

void ChemistryElementMenuInformer::CancelNaming() { _narratorWaitNaming.Kill(); }

void ChemistryElementMenuInformer::Update() {
  if (_downloadTrackingHandler) _downloadTrackingHandler->Update();
  // While either strip is dragged no element counts as centred, so a tap that arrives then centres
  // its element instead of opening it, and no naming starts in mid-drag.
  if ((_elementScrollSnapper && _elementScrollSnapper->IsDragging()) ||
      (_elementScrollCharacterSnapper && _elementScrollCharacterSnapper->IsDragging())) {
    CancelNaming();
    _centeredLevel = nullptr;
  }
}

void ChemistryElementMenuInformer::Show() {
  MonoInformerBase::Show();
  if (!_elementCharacterScroll || !_elementCharacterScroll->Content()) return;
  const auto content = _elementCharacterScroll->Content();
  // Resetting clears each character's launched and tapped state. Launch refuses a character that
  // is still marked as launched, so an element opened before could not be opened again without
  // this.
  for (int i = 0; i < content->ChildCount(); ++i)
    if (const auto item = content->GetChild(i)->GetComponent<ChemistryCharacterScrollItem>())
      item->Reset();
}

void ChemistryElementMenuInformer::OnBackClick() {
  if (_rootInformer) _rootInformer->OnExitGameClicked();
}

// ---- taps and opening --------------------------------------------------------------------------

void ChemistryElementMenuInformer::OnCharacterClicked(const Platform::Ref<ChemistryLevel>& level) {
  const auto character = CharacterOf(level);
  OnElementClick(level, _elementScrollCharacterSnapper,
                 character ? character->Transform().As<Platform::RectTransform>()
                           : Platform::Ref<Platform::RectTransform>());
}

void ChemistryElementMenuInformer::OnCellClicked(const Platform::Ref<ChemistryLevel>& level) {
  const auto cell = CellOf(level);
  OnElementClick(level, _elementScrollSnapper,
                 cell ? cell->Transform().As<Platform::RectTransform>()
                      : Platform::Ref<Platform::RectTransform>());
}

// Both strips' taps end here and differ only in the strip and item to centre. An element off the
// centre is only scrolled to, and a tap on the centred one goes to its character.
void ChemistryElementMenuInformer::OnElementClick(
    const Platform::Ref<ChemistryLevel>& level, const Platform::Ref<Snapper>& snapper,
    const Platform::Ref<Platform::RectTransform>& item) {
  CancelNaming();
  if (_rootInformer) _rootInformer->PlayClickSound();
  if (!level) return;
  if (!(level == _centeredLevel)) {
    if (snapper && item) snapper->CenterToItem(item, false);
    return;
  }
  const auto character = CharacterOf(level);
  if (!character) return;
  // The first tap starts the character's animation, which leads to OnName. A further tap while the
  // character still counts as tapped launches directly, without waiting for the spoken name.
  if (character->IsTapped())
    Launch(level);
  else
    character->OnTap();
}

// False before the tracking exists, which makes Launch refuse. The tracking flag goes straight
// through to the cache query.
bool ChemistryElementMenuInformer::IsDownloaded(const Platform::Ref<ChemistryLevel>& level,
                                                bool track) {
  if (!_downloadTrackingHandler) return false;
  return _downloadTrackingHandler->GetCacheState(level, CellOf(level), track).IsDownloaded();
}

// Called by the character when its name is due. A downloaded element punches its cell, speaks its
// name and launches when the sound ends; any other starts its download and goes no further.
void ChemistryElementMenuInformer::OnName(const Platform::Ref<ChemistryLevel>& level) {
  if (!level || !_downloadTrackingHandler || !_game) return;
  const auto state = _downloadTrackingHandler->GetCacheState(level, CellOf(level), true);
  if (!state.IsDownloaded()) {
    if (const auto neighbours = FindChemistryNeighbours())
      neighbours->StartDownloadQueryWithConnectionCheck(state);
    return;
  }
  // Runs before the test for a playing name, so the next element's bundles are asked for even when
  // this call ends there.
  FetchAhead(*level);
  // A name already playing keeps its end handler, and that handler does the launching. Going on
  // would replace it and start a second voice over the first.
  if (_elementNameAudioInfo.IsPlaying()) return;

  if (const auto cell = CellOf(level))
    Platform::Tweens::PunchScale(cell->Transform(), Platform::Vector3(0.3f, 0.3f, 0.3f),
                                 kPunchSeconds, 10, 1.0f)
        .SetEase(Platform::Ease::InOutQuart);
  const Platform::Ref<Platform::AudioClip> clip =
      Quarn::Engine::AssetProvider::Get(level->LevelSettings.NameReference);
  // The old subscription goes before the new sound starts, so the end of an earlier name cannot
  // launch its element.
  _elementNameEnd.Dispose();
  _elementNameAudioInfo = clip ? Quarn::Sound::SoundPlayer::PlayInstance(clip, {}, {}, false)
                               : Quarn::Sound::AudioInfo();
  const auto& task = _elementNameAudioInfo.Task();
  if (!task) {
    // Without its spoken name the element still opens.
    Launch(level);
    return;
  }
  const Platform::Ref<ChemistryElementMenuInformer> self(this);
  _elementNameEnd = task->End().Subscribe([self, level](Reo::ITask&, const Base::Any&, bool) {
    // If the table has been hidden or disabled while the name played, its end opens nothing.
    if (self && self->IsActiveAndEnabled() && self->GameObject()->ActiveInHierarchy()) {
      self->_elementNameEnd.Dispose();
      self->Launch(level);
    }
  });
}

// Asks for the bundles of the element that follows this one, so that they may be there by the time
// the player reaches it.
void ChemistryElementMenuInformer::FetchAhead(const ChemistryLevel& level) {
  if (Config::EmulateBundleLoadingInEditor() || !_game) return;
  Platform::Ref<ChemistryLevel> next;
  // Finds the smallest Index above this level's own, whatever the list order. For Index 4 and
  // candidates 9, 5 and 2, it takes 9, replaces it with 5 and passes over 2. After the highest
  // Index, next stays null.
  for (const Platform::Ref<ChemistryLevel>& candidate : _game->Levels())
    if (candidate && candidate->Index() > level.Index() &&
        (!next || candidate->Index() < next->Index()))
      next = candidate;
  if (!next || !next->Bundle || next->IsComingSoon()) return;
  const auto neighbours = FindChemistryNeighbours();
  if (!neighbours || neighbours->GetBundlesQueryForLevel(*next, *_game).IsDownloaded()) return;
  // Only a service that reports no connection stops the loading; without the service it goes
  // ahead.
  if (_connectionCheckService && !_connectionCheckService->IsAvailable()) return;
  neighbours->ForceLoadDependedBundles(next->Bundle, _game->GetBundleCheckerForLevel(*next));
}

// Opens the level if it is downloaded and its character has not launched since the last reset.
// Both a second tap and the end of the spoken name come here.
void ChemistryElementMenuInformer::Launch(const Platform::Ref<ChemistryLevel>& level) {
  if (!level || !IsDownloaded(level, false)) return;
  const auto character = CharacterOf(level);
  if (!character || character->IsLaunched()) return;
  // Set before the controller is asked, because its answer comes through a callback. A name that
  // ends after a second tap then finds the flag set and does not launch again.
  character->SetLaunched(true);
  const auto controller = Controller();
  if (!controller || !_rootInformer) return;
  const Platform::Ref<ChemistryRootInformer> root = _rootInformer;
  const std::int32_t id = level->ID();
  // The position is taken now and captured by value, so the callback needs neither the character
  // nor this table.
  const Platform::Vector3 centre = character->Transform()->Position();
  controller->TryStartLevel(level, [root, level, id, centre, controller](bool granted) {
    if (!granted || !root) return;
    const auto neighbours = FindChemistryNeighbours();
    // Whether the level is completed is read when this runs: a completed one goes to the
    // laboratory, any other to the command for uncompleted items. The fade-out comes last, after
    // the new view has been asked for.
    const auto open = [root, level, id, controller, neighbours] {
      if (!root) return;
      if (controller->IsCompleted(id))
        root->CommandShowLaboratory(id);
      else
        root->CommandTableNotCompletedItemClicked(level);
      if (neighbours) neighbours->FadeOutAll();
    };
    // With no neighbours there is no fade, so the element opens at once.
    if (!neighbours) {
      open();
      return;
    }
    // The opening step is handed to the circle fade, whose area is 2 × 5 = 10 units wide and high
    // around the character.
    neighbours->FadeInAllWithCircleEffect(
        root->_chemistryCamera,
        Platform::Bounds(centre, Platform::Vector3(2 * kFadeExtent, 2 * kFadeExtent, 0)), open);
  });
}

// ---- progress and the hand ---------------------------------------------------------------------

void ChemistryElementMenuInformer::OnLevelCompleted(std::int32_t id) {
  // An id without a level gives null here, and both lookups below then find no item.
  const auto controller = Controller();
  const Platform::Ref<ChemistryLevel> level = controller ? controller->GetLevel(id) : nullptr;
  if (const auto cell = CellOf(level)) cell->SetQuestionEnabled(false);
  if (const auto character = CharacterOf(level)) character->SetQuestionEnabled(false);
  Onboarding::Tutorial::HideHand(_handObject, _helpWaitingTween);
  const Platform::Ref<ChemistryElementMenuInformer> self(this);
  // The candidate is chosen when the wait ends, not now, so the hand goes to whichever element is
  // the first uncompleted one by then.
  Onboarding::Tutorial::StartWaiting(
      _helpWaitingTween,
      [self] {
        if (self) self->ShowHand(self->GetElementCharacter(self->CenteringCandidate()));
      },
      HandMoveDelay);
}

void ChemistryElementMenuInformer::ShowHand(const Platform::Ref<Platform::Transform>& parent) {
  if (!parent) return;
  // The hand's prefab is fetched the first time it is needed and kept for later calls.
  if (!_handPrefab && _game)
    _handPrefab = Quarn::Engine::AssetProvider::Get(_game->HelpHandPrefab());
  Onboarding::Tutorial::ShowTutorialHand(_handObject, _handPrefab, parent->Position(), parent);
}

// ---- life --------------------------------------------------------------------------------------

void ChemistryElementMenuInformer::OnDisable() { CancelNaming(); }

// Ends both delayed calls, the naming and the hand's wait, along with the subscriptions, so none
// of them is left to run for a destroyed table.
void ChemistryElementMenuInformer::OnDestroy() {
  CancelNaming();
  _helpWaitingTween.Kill();
  _levelCompleted.Dispose();
  _elementNameEnd.Dispose();
  _stripEvents.clear();
}

}  // namespace Velmoor::App::Chemistry
