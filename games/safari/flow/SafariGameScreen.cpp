/*
 * Shows the child's candies as a row of slots and times them against the level-complete and
 * present windows. A candy flies into the first free slot, or waits for the level-complete window
 * to hide if it is a level reward; while a present is open, candies are queued instead. ShowReward
 * opens the present once the row is full and still, its window sends the candies off, and closing
 * it empties the row and replays the queue. A slot is free only if it is neither filled nor
 * animating, which keeps two candies out of one slot. The row mirrors the child's count and never
 * changes it. Each frame the screen also updates a hint for a drag target outside the view.
 */
#include "games/safari/flow/SafariGameScreen.h"

#include <algorithm>
#include <cmath>

#include "framework/engine/sound/SoundUtil.h"
#include "games/safari/AccountManager.h"
#include "games/safari/TrekwoodGameState.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariLevelEvents.h"
#include "games/safari/kit/InterfaceArgs.h"
#include "games/safari/kit/InterfaceManager.h"
#include "games/safari/world/SafariLocationController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Safari {

namespace {

// The scene's location, when one was made (asking for it would make one).
Platform::Ref<Platform::Camera> GameCamera() {
  if (!SafariLocationController::IsInstantiated()) return {};
  return SafariLocationController::Current()->GameCamera();
}

// The tween may outlive the image, so getter and setter test it on each call. The whole colour
// moves towards the end value, not just its alpha.
Platform::Tween FadeImage(const Platform::Ref<Platform::Image>& image, const Platform::Color& end,
                          float duration) {
  return Platform::Tweens::To(
             [image] { return image ? image->Color() : Platform::Color(); },
             [image](Platform::Color value) {
               if (image) image->SetColor(value);
             },
             end, duration)
      .SetTarget(image);
}

}  // namespace

// ---- a slot ---------------------------------------------------------------------------------

void CandyItem::Awake() {
  // Remembers the resting place before any flight moves the image; Restore returns it there.
  if (candy) defaultPos = candy->Transform()->LocalPosition();
}

// The image's enabled flag is the only record that a slot is filled.
bool CandyItem::slotted() const { return candy && candy->Enabled(); }

void CandyItem::SetSlotted(bool value) {
  if (candy) candy->SetEnabled(value);
}

// Undoes what AnimateTo leaves behind: an image far from its slot and fully transparent. Without
// this, the next candy would be invisible and AnimateFrom would take the wrong place for its home.
void CandyItem::Restore() {
  GameObject()->SetActive(true);
  if (!candy) return;
  candy->SetEnabled(false);
  candy->Transform()->SetLocalPosition(defaultPos);
  candy->SetColor(Platform::Color(1, 1, 1, 1));
}

// Keeps speed constant instead of duration: 600 local units at an animSpeed of 300 take 2 seconds.
// A speed of zero or less gives an instant move rather than a division by zero.
float CandyItem::FlightTime(const Platform::Vector3& from, const Platform::Vector3& to) const {
  const float distance = (to - from).Magnitude();
  return animSpeed > 0.0f ? distance / animSpeed : 0.0f;
}

void CandyItem::AnimateFrom(const Platform::Vector3& worldPosition) {
  if (!candy) return;
  // Set before the tween exists, so the slot counts as busy from this moment and the present waits
  // for the landing.
  animationInProgress = true;
  const Platform::Ref<Platform::Transform> image = candy->Transform();
  const Platform::Vector3 home = image->LocalPosition();
  // The tween works on local positions, so the world point is first brought into the slot's space.
  // The image then jumps there and travels back to where it was.
  const Platform::Vector3 start = Transform()->InverseTransformPoint(worldPosition);
  image->SetLocalPosition(start);
  const Platform::Ref<CandyItem> self(this);
  Platform::Tweens::LocalMove(image, home, FlightTime(start, home))
      .SetEase(easing)
      .OnComplete([self] {
        if (self) self->animationInProgress = false;
      });
}

void CandyItem::AnimateTo(const Platform::Vector3& worldPosition, float delay) {
  if (!candy) return;
  animationInProgress = true;
  const Platform::Ref<Platform::Transform> image = candy->Transform();
  const Platform::Vector3 end = Transform()->InverseTransformPoint(worldPosition);
  const Platform::Ref<CandyItem> self(this);
  Platform::Tweens::LocalMove(image, end, FlightTime(image->LocalPosition(), end))
      .SetDelay(delay)
      .SetEase(easing)
      .OnComplete([self] {
        // The slot may be destroyed during the flight, hence the test. It stays filled until the
        // candy has arrived; the image remains out there, transparent, until Restore.
        if (!self) return;
        self->animationInProgress = false;
        self->SetSlotted(false);
      });
  FadeImage(candy, Platform::Color(1, 1, 1, 0), colorSpeed);
}

void CandyItem::AnimateScale(float delay) {
  if (!candy) return;
  // Reserves the slot through the delay as well. The image is switched on only when the tween
  // starts, so without this flag firstEmptyCandyIndex would hand the same slot to the next candy.
  animationInProgress = true;
  const Platform::Ref<Platform::Transform> image = candy->Transform();
  const Platform::Vector3 end = image->LocalScale();
  const Platform::Ref<CandyItem> self(this);
  // colorSpeed serves as a duration here: a value of 1 gives a growth of half a second.
  Platform::Tweens::Scale(image, end, colorSpeed / 2.0f)
      .From(Platform::Vector3(scaleFrom.x, scaleFrom.y, 0.0f))
      .SetDelay(delay)
      .OnStart([self] {
        if (!self) return;
        self->SetSlotted(true);
        if (const auto effect = self->GetComponentInChildren<Platform::ParticleSystem>(true))
          effect->Play();
      })
      .OnComplete([self] {
        if (self) self->animationInProgress = false;
      });
}

// ---- the screen -----------------------------------------------------------------------------

Platform::Ref<SafariGameScreen> SafariGameScreen::Current() {
  // Empty without an interface manager, without a current screen, or when the current screen is of
  // another type, so callers must test the result.
  const Platform::Ref<InterfaceManager> manager = InterfaceManager::Current();
  if (!manager) return {};
  const Platform::Ref<AppScreen> screen = manager->CurrentScreen();
  return screen ? screen.As<SafariGameScreen>() : Platform::Ref<SafariGameScreen>{};
}

void SafariGameScreen::OnInit(const std::shared_ptr<EventsManagerArgs>&) {
  EventsManager::Subscribe(GlobalEvents::CandyRewarded,
                           EventsManagerHandler::Bind(this, &SafariGameScreen::OnCandyRewarded));
  EventsManager::Subscribe(GlobalEvents::ShowReward,
                           EventsManagerHandler::Bind(this, &SafariGameScreen::OnShowReward));
  EventsManager::Subscribe(GlobalEvents::AccountLoaded,
                           EventsManagerHandler::Bind(this, &SafariGameScreen::OnAccountLoaded));
  EventsManager::Subscribe(GlobalEvents::WindowHidden,
                           EventsManagerHandler::Bind(this, &SafariGameScreen::OnWindowHidden));
  // The account may have been loaded before this screen subscribed, so the row is filled once
  // directly. If there is no child yet, the call does nothing and the event does the work later.
  OnAccountLoaded({}, nullptr);
}

void SafariGameScreen::OnAccountLoaded(const EventsManagerSender&, const EventsManagerArgsPtr&) {
  const std::shared_ptr<SafariUserAccount> child = SafariGameManager::currentChild();
  if (!child) return;
  const CandyReward* reward = child->candyReward();
  if (reward == nullptr) return;
  // Slots first, then the fill, because Restore empties each slot it reuses. With 10 required and
  // 4 held, ten slots are laid out empty and the first four are switched on.
  SetSlotsCount(reward->candiesRequired);
  SetActiveCount(child->candiesCount);
}

void SafariGameScreen::SetSlotsCount(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    // Slots in the pool are reused and only the shortfall is made: a pool of 5 and a count of 8
    // restores five and creates three.
    if (static_cast<std::size_t>(i) < candyItemsPool.size()) {
      if (candyItemsPool[i]) candyItemsPool[i]->Restore();
    } else {
      CreateCandyItem();
    }
  }
}

void SafariGameScreen::SetActiveCount(std::int32_t count) {
  // Negative counts become 0 before the cast, which would otherwise turn them into huge numbers
  // and fill the whole row. A count of 12 with ten slots fills ten.
  const std::size_t filled = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)),
                                                   candyItemsPool.size());
  for (std::size_t i = 0; i < filled; ++i)
    if (candyItemsPool[i]) candyItemsPool[i]->SetSlotted(true);
}

Platform::Ref<CandyItem> SafariGameScreen::CreateCandyItem() {
  if (!candyItemPrefab) {
    Platform::Debug::LogError("The game screen has no candy slot template");
    return {};
  }
  const Platform::Ref<CandyItem> item = Platform::Object::Instantiate(
      candyItemPrefab, candyItemsContainer ? candyItemsContainer.As<Platform::Transform>()
                                           : Transform());
  // The template's image may be enabled, and a new slot has to start out empty.
  item->SetSlotted(false);
  candyItemsPool.push_back(item);
  return item;
}

std::int32_t SafariGameScreen::firstEmptyCandyIndex() const {
  for (std::size_t i = 0; i < candyItemsPool.size(); ++i) {
    const Platform::Ref<CandyItem>& item = candyItemsPool[i];
    // The animation test matters for a slot waiting in AnimateScale: its image is still off, but
    // it is already taken.
    if (item && !item->slotted() && !item->AnimationInProgress()) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void SafariGameScreen::SetDragScreenHint(Platform::Ref<Platform::Transform> target) {
  // An empty target ends the hint: the next UpdateDragTip removes it.
  _hintTargetTransform = std::move(target);
}

void SafariGameScreen::PlayCandyRewardSound() {
  if (const auto source = GetComponent<Platform::AudioSource>()) source->Play();
}

void SafariGameScreen::OnBackButtonClicked() {
  if (TrekwoodGameState* state = TrekwoodGameState::Running()) state->CommandExit();
}

float SafariGameScreen::NextCandyDelay() {
  const float now = Platform::Time::RealtimeSinceStartup();
  // Zero stands for no candy so far; the first one then has an elapsed time of 0 and waits exactly
  // candiesDelay.
  if (lastCandyDelay == 0.0f) lastCandyDelay = now;
  const float elapsed = now - lastCandyDelay;
  float delay = candiesDelay;
  if (elapsed <= 0.0f)
    delay = candiesDelay - elapsed;
  else if (elapsed < candiesDelay)
    delay = candiesDelay + elapsed;
  // Holds the moment at which this candy is due, which can lie in the future. With candiesDelay
  // 0.5 and three candies at time 10, the first waits 0.5 and leaves 10.5 here; the second sees
  // -0.5 and waits 1.0, the third 1.5. Candies of one batch thus appear one after another.
  lastCandyDelay = now + delay;
  return delay;
}

void SafariGameScreen::OnCandyRewarded(const EventsManagerSender&, const EventsManagerArgsPtr& args) {
  if (showingPresentWindow) {
    // The slots are being emptied for the present, so the event is kept whole and handled again in
    // OnPresentClosed.
    awardsOnPresentClose.push_back(args);
    return;
  }
  ShowCandy(args);
}

void SafariGameScreen::ShowCandy(const std::shared_ptr<EventsManagerArgs>& args) {
  const auto candy = std::dynamic_pointer_cast<CandyRewardedEventArgs>(args);
  if (!candy) return;
  const float delay = NextCandyDelay();
  if (candy->levelReward) {
    // Only the delay is kept; AnimateAfterLevelComplete picks the slot later, when the window no
    // longer covers the row.
    awardsOnLevelCompleteClose.push_back(delay);
    return;
  }
  const std::int32_t index = firstEmptyCandyIndex();
  // With no free slot the candy just isn't shown; the child's count is kept by SafariGameManager
  // and doesn't depend on this.
  if (index < 0) return;
  const Platform::Ref<CandyItem>& item = candyItemsPool[static_cast<std::size_t>(index)];
  // The image has to be enabled before the flight, or the candy would travel unseen.
  item->SetSlotted(true);
  item->AnimateFrom(candy->globalPosition);
}

void SafariGameScreen::OnWindowHidden(const EventsManagerSender&, const EventsManagerArgsPtr& args) {
  const auto hidden = std::dynamic_pointer_cast<WindowHiddenArgs>(args);
  // Other windows also report that they were hidden; only the level-complete window releases the
  // held candies.
  if (hidden && hidden->window && hidden->window.As<LevelCompleteWindow>())
    AnimateAfterLevelComplete();
}

void SafariGameScreen::AnimateAfterLevelComplete() {
  for (auto it = awardsOnLevelCompleteClose.begin(); it != awardsOnLevelCompleteClose.end();) {
    const std::int32_t index = firstEmptyCandyIndex();
    // Candies without a slot stay in the list for a later call, such as the one after a present
    // has been closed and the row emptied.
    if (index < 0) break;
    // Copied out because erase invalidates the iterator, while the sound below still needs the
    // value to come in with the growing candy.
    const float delay = *it;
    candyItemsPool[static_cast<std::size_t>(index)]->AnimateScale(delay);
    it = awardsOnLevelCompleteClose.erase(it);
    const Platform::Ref<SafariGameScreen> self(this);
    Platform::Tweens::DelayedCall(delay, [self] {
      if (self) self->PlayCandyRewardSound();
    }, false).SetTarget(self);
  }
}

// Empty pool entries are skipped, and a pool with no slots counts as ready.
bool SafariGameScreen::AllSlotsFullAndStill() const {
  for (const Platform::Ref<CandyItem>& item : candyItemsPool)
    if (item && (item->AnimationInProgress() || !item->slotted())) return false;
  return true;
}

void SafariGameScreen::OnShowReward(const EventsManagerSender&, const EventsManagerArgsPtr& args) {
  const auto reward = std::dynamic_pointer_cast<ShowRewardEventArgs>(args);
  if (!reward) return;
  // Kept for OnPresentClosed, which needs it long after this event is over.
  nextLevelAmount = reward->nextLevelAmount;
  if (AllSlotsFullAndStill()) {
    OpenPresent();
    return;
  }
  // The candy that filled the reward may still be flying, or be waiting for the level-complete
  // window, so the present is put off until it has settled.
  StartCoroutine(OpenPresentWhenReady());
}

// Looks again at the end of each frame and opens the present on the first one that finds the whole
// row filled and at rest.
Platform::Routine SafariGameScreen::OpenPresentWhenReady() {
  while (!AllSlotsFullAndStill()) co_await Platform::EndOfFrame{};
  OpenPresent();
}

void SafariGameScreen::OpenPresent() {
  // Raised before the window is requested, so candies arriving from now on are queued instead of
  // landing in slots that are about to be cleared.
  showingPresentWindow = true;
  auto args = std::make_shared<ShowWindowArgs>("RewardWindow");
  const Platform::Ref<SafariGameScreen> self(this);
  args->onHideComplete = [self] {
    if (self) self->OnPresentClosed();
  };
  EventsManager::FireEvent(self, args);
}

void SafariGameScreen::OnPresentClosed() {
  // Has to be cleared before the replay, or OnCandyRewarded would put each waiting candy straight
  // back into the queue.
  showingPresentWindow = false;
  SetSlotsCount(nextLevelAmount);
  // The queue is moved into a local because the replay calls OnCandyRewarded, which can append to
  // the member.
  const std::vector<std::shared_ptr<EventsManagerArgs>> waiting = std::move(awardsOnPresentClose);
  awardsOnPresentClose.clear();
  for (const std::shared_ptr<EventsManagerArgs>& args : waiting) OnCandyRewarded({}, args);
  // Replayed level rewards only land in the held list, and their window may be long gone, so they
  // are released here.
  AnimateAfterLevelComplete();
}

void SafariGameScreen::Update() { UpdateDragTip(Platform::Time::DeltaTime()); }

void SafariGameScreen::UpdateDragTip(float deltaTime) {
  if (!_hintTargetTransform) {
    if (_dragScreenTip) Platform::Object::Destroy(_dragScreenTip);
    _dragScreenTip = {};
    return;
  }
  const Platform::Ref<Platform::Camera> camera = GameCamera();
  if (!camera) return;
  // Viewport x runs from 0 at the left edge to 1 at the right, so -0.1 is off to the left and 1.2
  // off to the right.
  const float x = camera->WorldToViewportPoint(_hintTargetTransform->Position()).x;
  if (x < 0.0f || x > 1.0f) {
    if (static_cast<std::int32_t>(_screenDragTipState) > static_cast<std::int32_t>(ScreenDragTipState::WaitingShow))
      return;
    _screenDragTipState = ScreenDragTipState::WaitingShow;
    _tipDelayElapsed += deltaTime;
    // The target must stay out of view for longer than TipShowDelay; coming back earlier resets
    // the time in the switch below.
    if (_tipDelayElapsed <= TipShowDelay) return;
    if (_dragScreenTip) Platform::Object::Destroy(_dragScreenTip);
    _dragScreenTip = {};
    const Platform::Ref<SafariConfig> config = SafariConfig::current();
    // The state is still WaitingShow here, so a missing template is looked for again on the next
    // frame.
    if (!config || !config->ScreenDragHint()) return;
    _dragScreenTip = Platform::Object::Instantiate(config->ScreenDragHint(), Transform());
    const bool offLeft = x < 0.0f;
    _screenDragTipState = offLeft ? ScreenDragTipState::RightDragShowing : ScreenDragTipState::LeftDragShowing;
    // The hint sits on the side where the target lies. For x = 1.2 it is anchored to the right
    // edge, 40 units inwards, with the hand at 1 - DragTipViewportX.
    const float handX = offLeft ? DragTipViewportX : 1.0f - DragTipViewportX;
    if (const auto rect = _dragScreenTip->GetComponent<Platform::RectTransform>()) {
      const Platform::Vector2 anchor(offLeft ? 0.0f : 1.0f, 0.5f);
      rect->SetAnchorMin(anchor);
      rect->SetAnchorMax(anchor);
      rect->SetAnchoredPosition(Platform::Vector2(offLeft ? 40.0f : -40.0f, 0.0f));
    }
    // The name must match the child in the hint prefab; without it the hint appears but the hand
    // isn't moved. Only the hand's x changes.
    if (const auto hand = _dragScreenTip->Transform()->Find("Safari_dragHint")) {
      Platform::Vector3 position = hand->Position();
      position.x = camera->ViewportToWorldPoint(Platform::Vector3(handX, 0.0f, 0.0f)).x;
      hand->SetPosition(position);
    }
    return;
  }
  switch (_screenDragTipState) {
    case ScreenDragTipState::LeftDragShowing:
    case ScreenDragTipState::RightDragShowing:
      // The target has just come into view. The timer starts from zero, and the hint stays until
      // TipHideDelay has passed in WaitingHide.
      _tipDelayElapsed = 0.0f;
      _screenDragTipState = ScreenDragTipState::WaitingHide;
      break;
    case ScreenDragTipState::WaitingHide:
      _tipDelayElapsed += deltaTime;
      if (_tipDelayElapsed > TipHideDelay) {
        if (_dragScreenTip) Platform::Object::Destroy(_dragScreenTip);
        _dragScreenTip = {};
        _screenDragTipState = ScreenDragTipState::None;
      }
      break;
    case ScreenDragTipState::WaitingShow:
      _tipDelayElapsed = 0.0f;
      break;
    case ScreenDragTipState::None:
      break;
  }
}

// ---- the level-complete window --------------------------------------------------------------

void LevelCompleteWindow::OnInit(const std::shared_ptr<EventsManagerArgs>& args) {
  const auto level = std::dynamic_pointer_cast<LevelCompleteEventArgs>(args);
  if (!level) {
    Platform::Debug::LogError("The level-complete window was opened without its LevelCompleteEventArgs");
    return;
  }
  // Clamped at both ends: a count of 3 with two candy objects lights two, and a negative count
  // lights none.
  const std::size_t shown = std::min<std::size_t>(
      static_cast<std::size_t>(std::max(level->candiesCount, 0)), candies.size());
  for (std::size_t i = 0; i < shown; ++i)
    if (candies[i]) candies[i]->SetActive(true);
  // The prefab is empty when CompleteLevel cleared it for a level already completed, or when the
  // level set gives none.
  PlaceReward(level->nextLevel.rewardPrefab ? level->nextLevel.rewardPrefab : placeholderPrefab);
  if (catAnimator) catAnimator->SetTrigger(triggerForCatAnimation);
  if (firstSound) firstSound->Play();
  const Platform::Ref<LevelCompleteWindow> self(this);
  OnShowComplete().AddListener([self] {
    if (self) self->PlaySecondSound();
  });
  OnHideStarted().AddListener([self] {
    if (self) self->OnHideStart();
  });
  _delayedHintShow = Platform::Tweens::DelayedCall(HintDelay, [self] {
    if (!self) return;
    if (self->_hintHand) self->_hintHand->SetActive(true);
    // Drops the handle once the hint is up, leaving OnHideStart nothing to cancel.
    self->_delayedHintShow = {};
  }, true);
}

void LevelCompleteWindow::OnHideStart() {
  if (!_delayedHintShow.IsActive()) return;
  if (_hintHand) _hintHand->SetActive(false);
  // Stops a pending hint from bringing up the hand while the window is closing.
  _delayedHintShow.Kill();
  _delayedHintShow = {};
}

void LevelCompleteWindow::OnDestroy() {
  // The window can be destroyed before the hint is due, so the pending call is cancelled here as
  // well.
  if (_delayedHintShow.IsActive()) _delayedHintShow.Kill();
  AppWindow::OnDestroy();
}

void LevelCompleteWindow::PlaceReward(const Platform::Ref<Platform::GameObject>& prefab) {
  if (!prefab) {
    Platform::Debug::LogError("Reward prefab can't be null!");
    return;
  }
  const Platform::Ref<Platform::GameObject> reward = Platform::Object::Instantiate(
      prefab, rewardContainer ? rewardContainer.As<Platform::Transform>() : Transform());
  // Puts the reward on the container's origin, whatever offset its prefab was saved with.
  reward->Transform()->SetLocalPosition(Platform::Vector3(0, 0, 0));
}

void LevelCompleteWindow::PlaySecondSound() {
  if (secondSound) secondSound->Play();
}

void LevelCompleteWindow::PlayCandySound() {
  Quarn::Sound::SoundUtil::PlayInstance(_candyRewardSound);
}

// ---- the present window ---------------------------------------------------------------------

void RewardWindow::OnInit(const std::shared_ptr<EventsManagerArgs>&) {
  const Platform::Ref<Platform::Camera> camera = GameCamera();
  // The candies fly towards the camera's position; without a camera, the zero vector takes its
  // place.
  const Platform::Vector3 target = camera ? camera->Transform()->Position() : Platform::Vector3();
  if (gift) Platform::Tweens::Scale(gift->Transform(), Platform::Vector3(endScale, endScale, 1.0f), animDuration);
  float delay = 0.0f;
  if (const Platform::Ref<SafariGameScreen> screen = SafariGameScreen::Current()) {
    for (const Platform::Ref<CandyItem>& item : screen->CandyItems()) {
      if (item) item->AnimateTo(target, delay);
      // Grows for empty entries too. With ten slots and a delayStep of 0.1, the last candy leaves
      // at 0.9 and delay ends at 1.0, so the completion event and the gift's fade both start at
      // 2.0 seconds.
      delay += delayStep;
    }
  }
  StartCoroutine(FireCompleteAfter(delay + 1.0f));
  if (gift) {
    const Platform::Ref<RewardWindow> self(this);
    FadeImage(gift, Platform::Color(1, 1, 1, 0), animDuration)
        .SetDelay(delay + 1.0f)
        .OnComplete([self] {
          // Hiding begins only after the gift has faded out; the end of the hide then calls the
          // screen's onHideComplete, which lays out the next row.
          if (self) self->FireHideEvent();
        });
  }
}

Platform::Routine RewardWindow::FireCompleteAfter(float seconds) {
  co_await Platform::WaitSeconds{seconds};
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           EventsManagerArgs::Make(GlobalEvents::RewardAnimComplete));
}

}  // namespace Velmoor::App::Safari
