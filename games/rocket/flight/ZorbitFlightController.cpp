/*
 * Runs one flight: it places rows of objects ahead of the rocket, counts the fragments picked up,
 * tells a fact for each full set and reports the win or the exit. Init must come before InitView,
 * because the window is given the counts and lane positions that Init prepares. After that the
 * scene drives the run through distance reports and pick-ups, while the window sends steering, win
 * and close. Callbacks hold weak pointers, so a late one finds nothing to call once the controller
 * is gone. The fact counters, the flag for a fact being told and the distance threshold together
 * decide whether more objects are placed and when the run is won.
 */
#include "games/rocket/flight/ZorbitFlightController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"
#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/flow/ZorbitController.h"
#include "games/rocket/flow/ZorbitFactPlayer.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {

namespace {

using Pattern = Platform::Ref<ZorbitFlightObjectsPatternConfig>;

constexpr const char* kFlightBlackHoleToken = "B";

void PlayFlightSound(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound);
}

// Looks for the token as a plain substring, so its place among the line's other objects does not
// matter.
bool HasBlackHoleLine(const ZorbitFlightObjectsPatternConfig& pattern) {
  return std::any_of(pattern.Lines.begin(), pattern.Lines.end(), [](const auto& line) {
    return line.Objects.find(kFlightBlackHoleToken) != std::string::npos;
  });
}

// The kinds that cost a shield or, without one, stop the flight for a while.
bool IsFlightHazard(FlightObjectType type) {
  return type == FlightObjectType::Meteor || type == FlightObjectType::SmallRocks ||
         type == FlightObjectType::SatelliteParts;
}

}  // namespace

ZorbitFlightController::ZorbitFlightController(Platform::Ref<ZorbitFlightInformer> informer)
    : ZorbitScreenController(std::move(informer)) {}

ZorbitFlightController::~ZorbitFlightController() = default;

// Works only once a shared_ptr owns the controller, so it must not be called from the constructor.
std::weak_ptr<ZorbitFlightController> ZorbitFlightController::Weak() {
  return std::static_pointer_cast<ZorbitFlightController>(shared_from_this());
}

// ---- start ----

void ZorbitFlightController::Init(ZorbitController& mainController, std::int32_t missionIndex,
                                  bool isTutorial) {
  // Held by address, not owned: it is used later for the window template, the music volume and the
  // end of the tutorial, so it must outlive the flight. A run started through the other overload
  // alone goes without these.
  _mainController = &mainController;
  Init(mainController.RocketItems(), mainController.Level(), missionIndex, isTutorial);
}

void ZorbitFlightController::Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items,
                                  const Platform::Ref<ZorbitSelectableLevel>& levelData,
                                  std::int32_t missionIndex, bool isTutorial) {
  _shieldSize = 0;
  _isTutorial = isTutorial;
  _levelData = levelData;

  _currentFragmentsCount = 0;
  ZorbitSelectableLevel::Mission mission;
  if (levelData && !levelData->Missions().empty()) {
    const auto last = static_cast<std::int32_t>(levelData->Missions().size()) - 1;
    // Keeps the index inside the list: with three missions, 5 becomes 2 and −1 becomes 0.
    _missionIndex = std::clamp(missionIndex, 0, last);
    mission = levelData->Missions()[static_cast<std::size_t>(_missionIndex)];
  } else {
    // The record's defaults keep the run winnable.
    Quarn::LogUtil::LogError("[ZorbitFlightController] The flight's level has no missions");
    _missionIndex = 0;
  }
  _factsCount = std::max(mission.FactsCount, 0);
  _fragmentsCount = std::max(mission.FragmentsCount, 0);
  // The total shown by the counter: 3 facts of 4 fragments each need 12.
  _needFragmentsCount = _factsCount * _fragmentsCount;

  _factPlayer = std::make_shared<ZorbitFactPlayer>(
      levelData ? levelData->Facts() : std::vector<ZorbitFactPlayer::Clip>{});

  // The scene's patterns go in before the mission's, and null entries are dropped here, so later
  // loops can use each pattern unchecked.
  _objectPatterns.clear();
  if (informer_)
    for (const auto& pattern : informer_->ObjectPatterns)
      if (pattern) _objectPatterns.push_back(pattern);
  for (const auto& pattern : mission.ObjectsPatterns)
    if (pattern) _objectPatterns.push_back(pattern);
  // Highest priority first, the order in which GetPattern tries them. The stable sort keeps scene
  // patterns ahead of mission patterns of equal priority.
  std::stable_sort(_objectPatterns.begin(), _objectPatterns.end(),
                   [](const Pattern& a, const Pattern& b) { return a->Priority > b->Priority; });

  if (!informer_) {
    Quarn::LogUtil::LogError("[ZorbitFlightController] The flight has no scene");
    return;
  }
  informer_->Init(items, levelData, [weak = Weak()](float distance) {
    if (const auto self = weak.lock()) self->OnRocketChangeDistanceHandler(distance);
  });
  _generateObjects = true;
  // The first pattern is placed when the rocket has flown this far; each later one moves the
  // threshold on.
  _nextGenerateObjectsDistance = informer_->GenerateObjectsPatternDistance;
}

// ---- the window ----

void ZorbitFlightController::InitView(::Base::Action<> onComplete,
                                      const Platform::Ref<ZorbitFlightViewInformer>& viewInformer) {
  // A window handed in by the caller is used as it is; otherwise one is made from the template in
  // the main controller's config.
  if (viewInformer) {
    InitViewController(viewInformer);
    if (onComplete) onComplete();
    return;
  }
  Platform::Ref<Platform::GameObject> viewTemplate;
  if (_mainController)
    if (const auto config = _mainController->Config()) viewTemplate = config->ZorbitFlightView();
  const auto neighbours = FlightNeighbours();
  Platform::Ref<ZorbitFlightViewInformer> view;
  if (neighbours && viewTemplate) view = neighbours->CreateFlightView(viewTemplate);
  if (!view) {
    // Without its window the child could neither steer nor leave: uncover and go back.
    Quarn::LogUtil::LogError("[ZorbitFlightController] The flight window could not be made");
    if (onComplete) onComplete();
    // The exit goes through a zero-delay call, after onComplete has been called. The controller
    // may be gone or destroyed by the time it runs, hence both tests.
    Platform::Tweens::DelayedCall(0.0f, [weak = Weak()] {
      const auto self = weak.lock();
      if (!self || self->_destroyed) return;
      self->StopEverything();
      if (self->OnCloseClickedAction) self->OnCloseClickedAction();
    });
    return;
  }
  InitViewController(view);
  if (onComplete) onComplete();
}

void ZorbitFlightController::InitViewController(
    const Platform::Ref<ZorbitFlightViewInformer>& viewInformer) {
  _viewController = ControllerFactory::Create<ZorbitFlightViewController>(viewInformer);
  _viewController->Initialize();
  const auto weak = Weak();
  _viewController->OnWinAction = [weak] {
    if (const auto self = weak.lock()) self->WinHandler();
  };
  _viewController->OnLeftAction = [weak] {
    if (const auto self = weak.lock()) self->LeftHandler();
  };
  _viewController->OnRightAction = [weak] {
    if (const auto self = weak.lock()) self->RightHandler();
  };
  _viewController->OnChangeLine = [weak](std::int32_t line) {
    if (const auto self = weak.lock()) self->ChangeLineHandler(line);
  };
  // Comes after Initialize and the steering callbacks. Without a level the skin name is empty, and
  // without a scene the list of lanes is.
  _viewController->Init(_fragmentsCount, _factsCount, _levelData ? _levelData->SkinName() : "",
                        informer_ ? informer_->GetScreenLinesPositions() : std::vector<float>{});
  UpdateCounter();
  _viewController->OnCloseClickedAction = [weak] {
    if (const auto self = weak.lock()) self->OnViewClosed();
  };
}

// Counts finished facts as full sets: with 4 fragments a fact, 2 facts and 1 loose fragment show
// as 1 + 2 * 4 = 9.
void ZorbitFlightController::UpdateCounter() {
  if (_viewController)
    _viewController->UpdateCount(_currentFragmentsCount + _currentFactCounts * _fragmentsCount,
                                 _needFragmentsCount);
}

// ---- the end ----

void ZorbitFlightController::Destroy() {
  // Set first, so that a fact ending late or the delayed exit of InitView does nothing from here
  // on.
  _destroyed = true;
  if (_factPlayer) _factPlayer->ClearOnComplete();
  // The member is emptied before Close runs, so anything Close sets off finds no window here.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  BlackHoleBoostComponent::ResetShared();
  ZorbitScreenController::Destroy();
}

void ZorbitFlightController::OnViewClosed() {
  _viewController.reset();
  StopEverything();
  if (OnCloseClickedAction) OnCloseClickedAction();
}

// Halts generation, the scene and the fact being told, but raises no action; the callers do that
// where they need to.
void ZorbitFlightController::StopEverything() {
  _generateObjects = false;
  if (informer_) informer_->StopEverything();
  if (_factPlayer) _factPlayer->Stop(false);
}

void ZorbitFlightController::WinHandler() {
  // The window's win control and the win sound's end may both come: the run is won once.
  if (_winRaised) return;
  // Set before the action is raised, so a second call arriving from inside it is ignored too.
  _winRaised = true;
  if (OnWinAction) OnWinAction();
}

// Stops placing objects and clears the scene first, then lets the scene play its win; the run is
// reported as won when the scene calls back. Without a scene no win is raised here.
void ZorbitFlightController::Won() {
  StopGenerate();
  if (!informer_) return;
  informer_->Win([weak = Weak()] {
    if (const auto self = weak.lock()) self->WinHandler();
  });
}

void ZorbitFlightController::StopGenerate() {
  _generateObjects = false;
  if (informer_) informer_->FreeSceneObjects(false);
}

// ---- patterns ----

void ZorbitFlightController::OnRocketChangeDistanceHandler(float distance) {
  if (!_generateObjects || !informer_) return;
  if (distance >= _nextGenerateObjectsDistance) GeneratePattern();
  // Tested after GeneratePattern, which may just have ended the tutorial; the spoken hints then
  // stop at once.
  if (!_isTutorial) return;
  // Whole units flown since the first pattern was placed. With a pattern distance of 20, a
  // distance of 27.6 gives 7, so a hint set to 7 plays somewhere from 27 up to 28. Several reports
  // can fall in that span, and the flags below keep the hint to one playing.
  const auto d = static_cast<std::int32_t>(distance - informer_->GenerateObjectsPatternDistance);
  if (d == informer_->TutorialMoveLeftAndRightLineIndex && !_tutorialMoveLeftAndRightLineIndex) {
    _tutorialMoveLeftAndRightLineIndex = true;
    PlayFlightSound(informer_->TutorialMoveLeftAndRight);
  }
  if (d == informer_->TutorialBeCarefulLineIndex && !_tutorialBeCarefulLineIndex) {
    _tutorialBeCarefulLineIndex = true;
    PlayFlightSound(informer_->TutorialBeCareful);
  }
}

void ZorbitFlightController::GeneratePattern() {
  // Once all facts are collected nothing more is placed, even if distance reports keep coming.
  if (_currentFactCounts == _factsCount || !informer_) return;
  // Lines already present mean the tutorial pattern has been placed, so this second call ends the
  // tutorial. It must be decided before GetPattern, which would otherwise still see a tutorial
  // run.
  if (_isTutorial && !informer_->GeneratedLines().empty()) {
    _isTutorial = false;
    if (_mainController) _mainController->OnCompleteTutorial();
  }
  const Pattern pattern = GetPattern();
  if (!pattern) {
    // Nothing to place: try again a pattern's distance later instead of every frame.
    Quarn::LogUtil::LogError("[ZorbitFlightController] The flight scene has no pattern to place");
    _nextGenerateObjectsDistance += std::max(informer_->GenerateObjectsPatternDistance, 1.0f);
    return;
  }
  const float y0 =
      informer_->PlanetHolder ? informer_->PlanetHolder->Transform()->Position().y : 0.0f;
  const float offset =
      PlaceLines(pattern, static_cast<std::int32_t>(pattern->Lines.size()) - 1, y0, 0.0f);
  // Added to the old threshold, not to the distance flown, so a late report does not stretch the
  // gaps. With a threshold of 20, lines adding up to 6 and a pattern gap of 5, the next pattern
  // comes at 31.
  _nextGenerateObjectsDistance += offset + pattern->NextPatternDistance;
}

// Takes the first pattern, by priority, that is past its activation distance and wins its own
// draw. With two active patterns of chance 0.3 and 0.5, the first comes up about 30% of the time,
// the second 0.7 * 0.5 = 35%, and the default the remaining 35%. The result may be null, which
// GeneratePattern handles; the scene must exist.
Pattern ZorbitFlightController::GetPattern() {
  if (_isTutorial && informer_->GeneratedLines().empty()) return informer_->TutorialPattern;
  const float d = informer_->Rocket ? informer_->Rocket->GetDistance() : 0.0f;
  for (const auto& pattern : _objectPatterns) {
    // Strictly greater: a pattern with an activation distance of 100 is not yet eligible at
    // exactly 100.
    if (!(d > static_cast<float>(pattern->ActivateDistance))) continue;
    if (Platform::Random::Value() <= pattern->Chance) return pattern;
  }
  return informer_->DefaultPattern;
}

float ZorbitFlightController::PlaceLines(const Pattern& pattern, std::int32_t lastLine,
                                         float yStart, float offset) {
  for (std::int32_t i = lastLine; i >= 0; --i) {
    const auto& line = pattern->Lines[static_cast<std::size_t>(i)];
    informer_->GenerateLine(pattern, line.Objects, !_factIsPlayed, yStart, offset);
    offset += line.NextLineDistance;
  }
  return offset;
}

void ZorbitFlightController::GeneratePatternFromLine(const GeneratedLine& currentLine, float yDelta,
                                                     bool killObjects) {
  if (!informer_) return;
  // The line goes with the objects below: take what is needed of it first.
  const Pattern currentPattern = currentLine.PatternConfig;
  float y0 = 0.0f;
  if (!currentLine.Objects.empty() && currentLine.Objects.front()) {
    // The height of the entered line becomes the start of the new pattern, so it has to be read
    // before the objects are freed.
    y0 = currentLine.Objects.front()->Transform()->Position().y;
  } else {
    Quarn::LogUtil::LogError("[ZorbitFlightController] The black hole's line holds no object");
    if (informer_->PlanetHolder) y0 = informer_->PlanetHolder->Transform()->Position().y;
  }
  informer_->FreeSceneObjects(killObjects);

  std::vector<Pattern> candidates;
  // The current pattern is left out, so the jump leads to a different one; a pattern without a
  // black hole would offer no way out.
  for (const auto& pattern : _objectPatterns)
    if (pattern != currentPattern && HasBlackHoleLine(*pattern)) candidates.push_back(pattern);
  // No other pattern with a black hole: the rocket comes out where it went in.
  if (candidates.empty()) return;
  const Pattern pattern = candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];

  std::int32_t k = static_cast<std::int32_t>(pattern->Lines.size()) - 1;
  while (k >= 0 && pattern->Lines[static_cast<std::size_t>(k)].Objects.find(
                       kFlightBlackHoleToken) == std::string::npos)
    --k;
  // The offset starts at yDelta, so the returned sum includes it: four lines of 2 with a yDelta of
  // −1.5 give 6.5.
  const float offset = PlaceLines(pattern, k, y0, yDelta);
  _nextGenerateObjectsDistance += offset + pattern->NextPatternDistance;
}

// ---- pick-ups ----

bool ZorbitFlightController::CanPlayTutorialMessageForBoost(FlightObjectType type) {
  if (!_isTutorial) return false;
  if (std::find(_playedTutorialBoostTips.begin(), _playedTutorialBoostTips.end(), type) !=
      _playedTutorialBoostTips.end())
    return false;
  _playedTutorialBoostTips.push_back(type);
  return true;
}

void ZorbitFlightController::PlayTip(FlightObjectType type) {
  const auto& tips = informer_->BonusTutorialTips;
  const auto tip = std::find_if(tips.begin(), tips.end(),
                                [type](const BonusTutorialTip& t) { return t.BonusType == type; });
  // Leaves before recording anything, so a kind without a tip is not marked here.
  if (tip == tips.end()) return;
  if (std::find(_playedTutorialBoostTips.begin(), _playedTutorialBoostTips.end(), type) !=
      _playedTutorialBoostTips.end())
    return;
  _playedTutorialBoostTips.push_back(type);
  PlayFlightSound(tip->TutorialTipSound);
}

void ZorbitFlightController::CommandObjectPickedUp(
    const Platform::Ref<Platform::GameObject>& target) {
  if (!target || !informer_) return;
  const auto object = target->GetComponent<ZorbitFlightObjectComponent>();
  if (!object) return;
  const FlightObjectType type = object->ObjectType;
  // A speed zone acts while the rocket is inside it and a black hole until its jump looks up its
  // line: both work on the rocket's 2D shape, and only the collector takes them away.
  if (type == FlightObjectType::DustCloudBoost || type == FlightObjectType::BlackHoleBoost) return;
  informer_->FreeObject(object, true);
  informer_->PlayFx(type, object->Transform()->Position());
  if (_isTutorial) PlayTip(type);

  if (type == FlightObjectType::Fact) {
    OnFactPicked();
  } else if (type == FlightObjectType::Shield) {
    if (_viewController) _viewController->AvatarDoPositive();
    PlayFlightSound(informer_->ShiedSound);
    // Set, not added: a second shield picked up while one is held still absorbs a single hit.
    _shieldSize = 1;
    if (informer_->Rocket) informer_->Rocket->ShowShield();
  } else if (IsFlightHazard(type)) {
    // Both loops end on any hazard, even one the shield absorbs.
    SpeedModifierBoostComponent::StopLoopSound();
    SpeedModifierColliderBoostComponent::StopLoopSound();
    // The shield goes from 1 to 0 and the hit ends here, with no shake and no pause; the next
    // hazard takes the branch below.
    if (_shieldSize >= 1) {
      PlayFlightSound(informer_->ShiedHitSound);
      _shieldSize -= 1;
      if (informer_->Rocket) informer_->Rocket->HideShield();
      return;
    }
    if (_viewController) _viewController->AvatarDoNegative();
    informer_->ShakeCamera();
    PlayFlightSound(informer_->HitSound);
    informer_->PauseMoving({});
  }
}

void ZorbitFlightController::OnFactPicked() {
  // Fragments of a finished run no longer count (the counter stays full).
  if (_currentFactCounts >= _factsCount) return;
  if (_viewController) _viewController->AvatarDoPositive();
  PlayFlightSound(informer_->BoostSound);
  _currentFragmentsCount += 1;
  // Runs before the set is folded into a fact. With 4 fragments a fact, the fourth shows as 4 + 0
  // * 4 = 4, and after folding the sum is 0 + 1 * 4, the same, so no second update is needed.
  UpdateCounter();
  if (_currentFragmentsCount < _fragmentsCount) return;
  _currentFactCounts += 1;
  _currentFragmentsCount = 0;
  const bool last = _currentFactCounts == _factsCount;
  // Clears the scene as soon as the last set is full, before its fact is told, so nothing is left
  // to hit meanwhile.
  if (last) informer_->FreeSceneObjects(false);
  // A tutorial run tells no facts and is won on the last set directly; otherwise the win waits for
  // OnFactEnded.
  if (!_isTutorial) {
    TellFact();
  } else if (last) {
    Won();
  }
}

void ZorbitFlightController::TellFact() {
  // Set before Play, because OnFactEnded ignores calls while this flag is down, and it has to
  // accept one that comes straight away.
  _factIsPlayed = true;
  if (_viewController) _viewController->AvatarSetTalking(true);
  if (_mainController) _mainController->ChangeMusicVolume(FactMusicVolume, MusicFadeDuration);
  _factPlayer->Play(
      [weak = Weak()] {
        if (const auto self = weak.lock()) self->OnFactEnded();
      },
      false);
}

// Undoes what TellFact set up. A call after Destroy, or a repeated one, is ignored.
void ZorbitFlightController::OnFactEnded() {
  if (_destroyed || !_factIsPlayed) return;
  if (_mainController) _mainController->ChangeMusicVolume(MusicVolume, MusicFadeDuration);
  _factIsPlayed = false;
  if (_viewController) _viewController->AvatarSetTalking(false);
  // Reached after the fact has been told, so the win does not cut off the last one.
  if (_currentFactCounts == _factsCount) Won();
}

// ---- steering, from the window ----

void ZorbitFlightController::LeftHandler() {
  if (informer_) informer_->MoveRocketLeft();
}

void ZorbitFlightController::RightHandler() {
  if (informer_) informer_->MoveRocketRight();
}

// The lane index is passed on as it comes, with no range check here.
void ZorbitFlightController::ChangeLineHandler(std::int32_t lineIndex) {
  if (informer_) informer_->MoveRocketToLine(lineIndex);
}

}  // namespace Velmoor::App::Zorbit
