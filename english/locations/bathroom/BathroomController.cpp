/*
 * Runs the bathroom game from loaded bundles to exit. Build picks a level, places the location and
 * avatar, creates the care activities and the window, then starts the take stage. When that stage
 * completes, the items are unlocked, hints are scheduled and the words' skip counts are stored.
 * Each finished activity then reports to OnActivityCompleted, which either praises the child or,
 * once none is left, applies the result and exits after a delay. Callbacks hold weak pointers to
 * the controller, and their subscriptions are collected so that OnDispose can end them before it
 * tears down the rest.
 */
#include "english/locations/bathroom/BathroomController.h"

#include <algorithm>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/AvatarTypes.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomHairMakeActivityController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/locations/bathroom/BathroomShowerController.h"
#include "english/locations/bathroom/BathroomTakeStage.h"
#include "english/locations/bathroom/BathroomToolActivities.h"
#include "english/locations/bathroom/BathroomWashController.h"
#include "english/locations/bathroom/ToothCleaningController.h"
#include "english/services/MainCamera.h"
#include "english/services/UiManager.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Button.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector3;

namespace {

// The first hierarchy of that kind among the template's, in hierarchy order.
template <class T>
Ref<T> FirstOf(const std::vector<Ref<BathroomActivityHierarchy>>& hierarchies) {
  // A hierarchy of another type casts to null and is passed over; null is returned when no element
  // matches, and callers then skip that activity.
  for (const auto& hierarchy : hierarchies)
    if (auto typed = Ref<T>(dynamic_cast<T*>(hierarchy.Get()))) return typed;
  return nullptr;
}

}  // namespace

BathroomController::~BathroomController() = default;

// Remembers the camera's place and size before an activity can zoom it. OnDispose puts them back
// only when the saved size is above 0.
void BathroomController::OnInitialize() {
  _uiManager = Bathroom::EnglishService<UiManager>();
  _mainCamera = Bathroom::EnglishService<MainCamera>();
  if (_mainCamera && _mainCamera->Camera()) {
    _cameraPosition = _mainCamera->Transform()->Position();
    _cameraSize = _mainCamera->GetOrthographicSize();
  }
}

// Logs, asks for the exit and returns false, so that a build step can report and stop with a
// single return statement.
bool BathroomController::Fail(const std::string& what) {
  Quarn::LogUtil::LogError(*this, "The bathroom has no " + what + "; back to the hub");
  InvokeExit();
  return false;
}

// The result can be dropped, because a failing Build has already asked for the exit itself.
void BathroomController::OnBundlesLoaded() { Build(); }

// The order matters: the avatar is needed by the hint controller, both are needed by the
// activities, and the take stage needs the location, the avatar and the chosen level. A failure
// may stop the build after any step, which is why OnDispose tests most members for null.
bool BathroomController::Build() {
  // The location goes under this object, and the avatar and activity templates go under the
  // location, so destroying the root removes the whole scene.
  _root = Platform::GameObject::Create(RootName);
  if (const auto& header = MiniGameHeader()) {
    const auto asset = Quarn::Engine::AssetProvider::GetOrNull(header->MiniGameDescription);
    // An asset of another type becomes null here and ends in the same failure as a missing one.
    _bathroomDescription =
        Ref<BathroomDescription>(asset ? dynamic_cast<BathroomDescription*>(asset.Get()) : nullptr);
  }
  if (!_bathroomDescription)
    return Fail("description (the header's MiniGameDescription, a BathroomDescription)");

  // The first level whose conditions hold wins, so the order of Levels is their priority. When two
  // levels match, the later one is never looked at.
  for (const auto& level : _bathroomDescription->Levels)
    if (level && level->CheckConditions()) {
      _levelDescription = level;
      break;
    }
  if (!_levelDescription) {
    Quarn::LogUtil::LogError("No level selected. Check conditions.");
    InvokeExit();
    return false;
  }
  Quarn::LogUtil::Log("Level selected " + _levelDescription->Name());

  const auto locationTemplate =
      Quarn::Engine::AssetProvider::GetOrNull(_bathroomDescription->Location);
  const auto location =
      locationTemplate ? Platform::Object::Instantiate(locationTemplate, _root->Transform(), true)
                       : Ref<Platform::GameObject>();
  _bathroomLocationHierarchy =
      location ? location->GetComponent<BathroomLocationHierarchy>() : nullptr;
  if (!_bathroomLocationHierarchy)
    return Fail("location (BathroomDescription.Location " + _bathroomDescription->Location.Path() +
                " with a BathroomLocationHierarchy)");
  if (!CreateAvatar(_bathroomLocationHierarchy)) return false;

  // Gets the pointer to the activity list while the list is still empty; CreateActivities fills
  // the list afterwards through the same pointer.
  _hintController = std::make_shared<BathroomHintController>(
      _avatar, _activities, _bathroomDescription->HintNotActiveDelaySec);
  // The shower is optional. Without one the controller stays null and is handed to the washes as
  // null.
  if (_bathroomLocationHierarchy->Shower)
    _showerController = std::make_shared<BathroomShowerController>(
        _bathroomLocationHierarchy->Shower, _avatar, _hintController);
  if (!CreateActivities()) return false;
  LiftAvatarOverTheBelt();

  if (_uiManager)
    _windowHierarchy = _uiManager->CreateWindow<BathroomWindowHierarchy>(
        Quarn::Engine::AssetProvider::GetOrNull(_bathroomDescription->BathroomWindow),
        FormShowMode::Usual);
  // Covers a missing UI manager as well, since no window was created in that case.
  if (!_windowHierarchy)
    return Fail("window (BathroomDescription.BathroomWindow with a BathroomWindowHierarchy)");
  if (_windowHierarchy->WinPanel) _windowHierarchy->WinPanel->SetActive(false);
  if (const auto& back = _windowHierarchy->BackButton) {
    // The pointer is weak so that the button does not keep the controller alive. The base class
    // provides it, hence the cast back. The delegate is kept in a member because OnDispose needs
    // the same one to remove the listener.
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    _backClicked = Base::Delegate<void()>([weak] {
      if (const auto self = weak.lock()) static_cast<BathroomController&>(*self).Back();
    });
    back->OnClick().AddListener(_backClicked);
  }

  // Flattens the items of the level's activities in their listed order; empty references are left
  // out, and an item used by two activities appears twice.
  std::vector<Ref<BathroomLevelItemDescription>> items;
  for (const auto& activity : _levelDescription->Activities)
    if (activity)
      for (const auto& item : activity->Items)
        if (item) items.push_back(item);
  // Without the statistics service the selection keeps its default value, and the take stage is
  // started with that.
  if (WordStatisticProvider())
    // The walk over known words starts at the first item every game.
    _selection = ItemSelectHelper().Select(items, *WordStatisticProvider(), 3, 0, 3);

  BathroomStageArgs args{
      _bathroomDescription, _bathroomLocationHierarchy, _root, _levelDescription, _avatar, items};
  _takeStage = std::make_shared<BathroomTakeStage>(std::move(args));
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  _subscriptions.push_back(_takeStage->Completed().Subscribe([weak] {
    if (const auto self = weak.lock())
      static_cast<BathroomController&>(*self).OnTakeStageCompleted();
  }));
  // Switched on before the stage starts, because the stage's completion switches it off. In the
  // reverse order, a stage that completed at once would leave the items locked.
  if (_bathroomLocationHierarchy->LockItemsObject)
    _bathroomLocationHierarchy->LockItemsObject->SetActive(true);
  _takeStage->Start(_selection);
  return true;
}

// Makes the avatar from the general description's template and prepares it for the care: scale,
// collider layer and hidden board. Returns false, with the exit already requested, only when the
// template is missing.
bool BathroomController::CreateAvatar(const Ref<BathroomLocationHierarchy>& location) {
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto avatarTemplate =
      general && general->AvatarDescription
          ? Quarn::Engine::AssetProvider::GetOrNull(general->AvatarDescription->AvatarGameObject)
          : Ref<Platform::GameObject>();
  if (!avatarTemplate) return Fail("avatar template (AvatarDescription.AvatarGameObject)");
  // A location without an anchor places the avatar at its own transform.
  const auto anchor =
      location->AvatarPositionAnchor ? location->AvatarPositionAnchor : location->Transform();
  // Under the anchor in its frame: the anchor places and sizes the avatar.
  _avatar = std::make_shared<AvatarController>(
      Platform::Object::Instantiate(avatarTemplate, anchor, false), false);
  // Lifted above the belt only once the activities are made (LiftAvatarOverTheBelt).
  if (const auto model = _avatar->ModelRoot()) model->SetLocalScale(Vector3(2.2f, 2.2f, 2.2f));
  // The avatar's colliders come on the default layer (the English game names its layers at run
  // time, after templates are authored); the washes find the body on the avatar layer.
  if (const auto root = _avatar->Root()) {
    const std::int32_t avatarLayer = WordvaleGameState::AvatarLayerIndex();
    // A negative index means there is no layer to assign, so the colliders then keep the one they
    // came with.
    if (avatarLayer >= 0)
      for (const auto& collider : root->GetComponentsInChildren<Platform::Collider2D>(true))
        collider->GameObject()->SetLayer(avatarLayer);
  }
  // Only the renderer is switched off; the board's object itself is left as it is.
  if (const auto board = _avatar->Customizer().GetCustomMeshPart(AvatarPart::Howerboard))
    if (const auto renderer = board->GetComponent<Platform::Renderer>())
      renderer->SetEnabled(false);
  return true;
}

// The washes sample the body where it stands for the care, down at its anchor, where the belt's
// end brings it back; in between it stands 0.95 higher, over the belt.
void BathroomController::LiftAvatarOverTheBelt() {
  if (const auto model = _avatar ? _avatar->ModelRoot() : nullptr)
    model->SetPosition(model->Position() + Vector3(0, 0.95f, 0));
}

// Instantiates each activity template of the level and makes a controller for the hierarchies
// found in it. A template may hold several washes, but of each other kind only the first is used.
// A missing template stops the build, while a kind that a template does not contain is simply
// skipped.
bool BathroomController::CreateActivities() {
  // Builds the context that the simpler activities share; the hierarchy's type is deduced from the
  // argument, so one lambda serves the different kinds.
  auto context = [this](auto hierarchy) {
    using H = typename decltype(hierarchy)::element_type;
    return BathroomActivityBaseContext<H>(hierarchy, _avatar, _hintController,
                                          _bathroomDescription);
  };
  for (const auto& activity : _levelDescription->Activities) {
    const auto prefab =
        activity ? Quarn::Engine::AssetProvider::GetOrNull(activity->ActivityPrefab) : nullptr;
    if (!prefab) {
      Fail("activity template " +
           (activity ? activity->ActivityPrefab.Path() : std::string("(none)")) + " in level " +
           _levelDescription->Name());
      return false;
    }
    const auto instance =
        Platform::Object::Instantiate(prefab, _bathroomLocationHierarchy->Transform(), true);
    const auto hierarchies = instance->GetComponentsInChildren<BathroomActivityHierarchy>();
    for (const auto& hierarchy : hierarchies) {
      const auto wash = Ref<BathroomWashActivityHierarchy>(
          dynamic_cast<BathroomWashActivityHierarchy*>(hierarchy.Get()));
      // This loop takes washes only; the other kinds are looked up once per template after it.
      if (!wash) continue;
      // The location's first wash gives the one towel every wash shares.
      if (!_dryer)
        _dryer =
            BathroomDryerController::Create(wash->Dryer, _hintController, _bathroomDescription);
      AddActivity(BathroomWashController::Create(wash, _hintController, _avatar, _dryer,
                                                 _showerController, _bathroomDescription),
                  true);
      // Each wash dirties its own parts, so a level with one wash for the head and one for the
      // body starts with both dirty.
      if (_avatar) _avatar->SetDirtyBody(true, 0, wash->DirtyParts);
    }
    if (const auto teeth = FirstOf<ToothCleaningActivityHierarchy>(hierarchies)) {
      // Does not go through AddActivity, because praise and completion hang on two different
      // events here: Completed brings the phrase, and the end of the zoom brings
      // OnActivityCompleted.
      auto tooth = std::make_shared<ToothCleaningController>(teeth, _avatar, _hintController,
                                                             _bathroomDescription);
      const std::weak_ptr<MiniGameController> weak = weak_from_this();
      // Clean teeth get the good-job phrase at once; the game's end waits for the zoom-out.
      _subscriptions.push_back(tooth->Completed().Subscribe([weak] {
        const auto self = weak.lock();
        if (!self) return;
        auto& controller = static_cast<BathroomController&>(*self);
        if (controller._avatar) controller._avatar->SetDirtyTooth(false);
        if (controller._hintController && controller._bathroomDescription)
          controller._hintController->Play(controller._bathroomDescription->TidSayBathroomGoodJob,
                                           LocalizatorWQK::RoboEnglish());
      }));
      // Passes false because the phrase was already played on Completed; true would play it a
      // second time.
      _subscriptions.push_back(tooth->ZoomAfterCompleteFinished().Subscribe([weak] {
        if (const auto self = weak.lock())
          static_cast<BathroomController&>(*self).OnActivityCompleted(false);
      }));
      _activities->push_back(std::move(tooth));
    }
    if (const auto spray = FirstOf<BathroomSprayActivityHierarchy>(hierarchies))
      AddActivity(std::make_shared<BathroomSprayActivityController>(context(spray)), true);
    if (const auto cut = FirstOf<BathroomCutActivityHierarchy>(hierarchies))
      AddActivity(std::make_shared<BathroomCutActivityController>(context(cut)), true);
    if (const auto hair = FirstOf<BathroomHairMakeActivityHierarchy>(hierarchies))
      AddActivity(std::make_shared<BathroomHairMakeActivityController>(context(hair)), true);
    if (const auto wipe = FirstOf<HandkerchiefBathroomActivityHierarchy>(hierarchies))
      AddActivity(std::make_shared<HandkerchiefBathroomActivityController>(context(wipe)), true);
    if (const auto swabs = FirstOf<BathroomCottonSwabsActivityHierarchy>(hierarchies))
      AddActivity(std::make_shared<BathroomCottonSwabsActivityController>(context(swabs)), true);
    if (const auto cream = FirstOf<BathroomCreamActivityHierarchy>(hierarchies))
      AddActivity(std::make_shared<BathroomCreamActivityController>(context(cream)), true);
  }
  return true;
}

// Links one finished activity to the end-of-game check and adds it to the shared list. The
// activity must not be null, as it is used at once.
void BathroomController::AddActivity(std::shared_ptr<IBathroomActivityController> activity,
                                     bool withPhrase) {
  const std::weak_ptr<MiniGameController> weak = weak_from_this();
  _subscriptions.push_back(activity->Completed().Subscribe([weak, withPhrase] {
    if (const auto self = weak.lock())
      static_cast<BathroomController&>(*self).OnActivityCompleted(withPhrase);
  }));
  _activities->push_back(std::move(activity));
}

void BathroomController::OnTakeStageCompleted() {
  if (_bathroomLocationHierarchy && _bathroomLocationHierarchy->LockItemsObject)
    _bathroomLocationHierarchy->LockItemsObject->SetActive(false);
  if (_hintController) _hintController->ScheduleHint();
  if (const auto& stats = WordStatisticProvider()) {
    // These values are stored as they stand, while the loop below recalculates them from the
    // word's counters. A word present in both therefore ends with the recalculated value.
    for (const auto& [tid, skip] : _selection.NewSkipValue)
      stats->SetParameter(tid, WordStatisticParameterName::SkipCount, skip);
    for (const auto& item : _selection.UpdateSkipValueItems)
      if (item && item->Word) stats->UpdateSkipCount(item->Word->FirstNameTid());
  }
}

// Relies on an activity reporting IsCompleted as true by the time its event arrives; otherwise the
// last one would still count as open and the game would not end.
void BathroomController::OnActivityCompleted(bool withPhrase) {
  // With three activities and two done, one is still open, so only the good-job phrase follows.
  // When the third is done none is left, and the closing part runs instead of that phrase.
  const bool left = std::any_of(_activities->begin(), _activities->end(),
                                [](const auto& activity) { return !activity->IsCompleted(); });
  if (!left) {
    const auto& general = WordvaleGameState::GeneralDescription();
    if (_hintController && general)
      _hintController->Play(general->TidBestResult,
                            Quarn::Engine::Localization::Localizator::CurrentLanguage());
    // Applied before the delay and not after it, so a child who presses Back while the game is
    // closing still gets the result.
    ApplyResult();
    if (_avatar) _avatar->Answered(AnswerAnimationVariant::RightAnswer2);
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    // A tween left from an earlier call is stopped first, so that at most one delayed exit is
    // pending.
    _delayCloseTween.Kill();
    _delayCloseTween = Platform::Tweens::DelayedCall(
        CloseDelay,
        [weak] {
          if (const auto self = weak.lock()) self->InvokeExit();
        },
        true);
    return;
  }
  if (withPhrase && _hintController && _bathroomDescription)
    _hintController->Play(_bathroomDescription->TidSayBathroomGoodJob,
                          LocalizatorWQK::RoboEnglish());
}

void BathroomController::ApplyResult() {
  // Both the normal finish and the complete button come here; the flag keeps the start counter and
  // the player's experience from growing twice in one game.
  if (_resultApplied) return;
  _resultApplied = true;
  SetStartCounter(StartCounter() + 1);
  MiniGameResult result;
  result.Status = MiniGameResultStatus::Excellent;
  result.MinMistakesAmount = 0;
  // Without a loaded description, the amount comes from a default-constructed one.
  result.Experience =
      _bathroomDescription ? _bathroomDescription->Experience : BathroomDescription().Experience;
  if (PlayerModel()) PlayerModel()->AddResult(result);
}

void BathroomController::Back() {
  // Stops the pending delayed exit, which would otherwise ask for the exit a second time.
  _delayCloseTween.Kill();
  InvokeExit();
}

void BathroomController::OnCompleteButtonClicked() {
  if (_takeStage) _takeStage->InvokeComplete();
  ApplyResult();
}

// Covers the words of every level in the description, not just those of the level being played.
void BathroomController::OnResetButtonClicked() {
  if (!_bathroomDescription) return;
  for (const auto& level : _bathroomDescription->Levels)
    if (level)
      for (const auto& activity : level->Activities)
        if (activity)
          for (const auto& item : activity->Items)
            if (item) ResetWordStatistic(item->Word);
}

// Ends callbacks first, then the scene, the window and the controllers, and restores the camera
// near the end. The members are set to null last because the steps before still use them.
void BathroomController::OnDispose() {
  _delayCloseTween.Kill();
  // Comes before the activities are disposed, so that an event raised during their disposal cannot
  // start the closing sequence again.
  for (auto& subscription : _subscriptions) subscription.Dispose();
  if (_avatar) _avatar->Dispose();
  if (_root) Platform::Object::Destroy(_root);
  if (_hintController) _hintController->Dispose();
  // The window was created by the UI manager and not under the root, so it has to be destroyed
  // separately.
  if (_windowHierarchy) {
    if (_windowHierarchy->BackButton)
      _windowHierarchy->BackButton->OnClick().RemoveListener(_backClicked);
    Platform::Object::Destroy(_windowHierarchy->GameObject());
  }
  _windowHierarchy = nullptr;
  if (_showerController) _showerController->Dispose();
  if (_dryer) _dryer->Dispose();
  for (const auto& activity : *_activities) activity->Dispose();
  // The list is emptied and not replaced, because the hint controller was given a pointer to this
  // same list.
  _activities->clear();
  if (_takeStage) _takeStage->Dispose();
  // The tooth cleaning's zoom must not outlive the location.
  if (_mainCamera && _mainCamera->Camera() && _cameraSize > 0) {
    // Done after the activities' Dispose has released their tweens, so a zoom still running cannot
    // move the camera away again.
    _mainCamera->Transform()->SetPosition(_cameraPosition);
    _mainCamera->SetOrthographicSize(_cameraSize);
  }
  _avatar = nullptr;
  _hintController = nullptr;
  _showerController = nullptr;
  _dryer = nullptr;
  _takeStage = nullptr;
  MiniGameController::OnDispose();
}

}  // namespace Velmoor::App::Wordvale
