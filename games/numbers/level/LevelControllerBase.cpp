/*
 * Keeps what the numbers level controllers share: the init record, clones of two scene panels, the
 * tutorial hand and the event subscriptions. Initialize stores the record first and clones the
 * panels after it, and the helpers that follow read the record, yielding null or doing nothing
 * while it is absent. Progress goes out in two ways, as integers set on animators of the
 * background template and as delayed events fired on the active informers found in the scene.
 * CompleteOrContinue picks between the completed and the continue form, using the count in the
 * saved record. Close drops the subscriptions and then the clones.
 */
#include "games/numbers/level/LevelControllerBase.h"

#include <utility>

#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/level/PuzzleNumberInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Numbers {

namespace {

using Quarn::Engine::EngineUtil;
using Velmoor::Lib::Extensions::Extensions;

// A copy of a panel template beside it, placed as the clone came out.
Platform::Ref<Platform::Transform> ClonePanel(const Platform::Ref<Platform::Transform>& panel) {
  // A scene without this panel gives a null clone, which DestroyPanel later passes over.
  if (!panel) return nullptr;
  const Platform::Ref<Platform::Transform> parent = panel->Parent();
  return parent ? EngineUtil::Clone(panel, parent, false) : EngineUtil::Clone(panel);
}

// Takes the reference itself so that the caller's field is cleared too; a repeated Close then
// finds null and destroys nothing twice.
void DestroyPanel(Platform::Ref<Platform::Transform>& panel) {
  if (panel) EngineUtil::DestroyWithGameObject(panel);
  panel = nullptr;
}

}  // namespace

LevelControllerBase::LevelControllerBase(Platform::Ref<NumbersViewInformer> informer)
    : ControllerBase<NumbersViewInformer>(std::move(informer)) {}

// Covers a controller that goes away without Close. After Close the list is empty and the loop
// does nothing.
LevelControllerBase::~LevelControllerBase() {
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
}

void LevelControllerBase::Close() {
  // Handlers go before the panels, so no event reaches this level while its objects are being
  // destroyed.
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  DestroyPanel(_backgroundPanel);
  DestroyPanel(_stickersPanel);
}

void LevelControllerBase::Initialize(const NumbersControllerInitArgs& initArgs) {
  // Stored before the scene check: without a scene the panels stay null, yet CurrentLevel,
  // LevelData and FlushLevelData still work from the record.
  _initArgs.emplace(initArgs);
  _rootInformer = initArgs.NumbersScene();
  if (!_rootInformer) {
    Quarn::LogUtil::LogError("The numbers level has no numbers scene");
    return;
  }
  _backgroundPanel = ClonePanel(_rootInformer->BackgroundPanelPrefab);
  _stickersPanel = ClonePanel(_rootInformer->StickersPanelPrefab);
}

// `completedCount` includes the puzzle just solved. With 2, the animators get Completed = 2 and
// each active informer fires its second completed event; 0 or anything above 3 still reaches the
// animators but fires no event.
void LevelControllerBase::OnPuzzleCompleted(std::int32_t completedCount) {
  // The template itself, not this level's clone: its animators carry the level-wide progress.
  if (_rootInformer) {
    for (const auto& animator : AnimatorsWith(_rootInformer->BackgroundPanelPrefab, "Completed"))
      animator->SetInteger("Completed", completedCount);
  }
  // The search by base type finds derived views as well, among them the background informer.
  for (const auto& informer : Platform::Object::FindObjectsOfType<PuzzleNumberInformer>()) {
    if (!informer->IsActiveAndEnabled()) continue;
    switch (completedCount) {
      case 1:
        informer->OnFirstPuzzleCompleted().Invoke();
        break;
      case 2:
        informer->OnSecondPuzzleCompleted().Invoke();
        break;
      case 3:
        informer->OnThirdPuzzleCompleted().Invoke();
        break;
      default:
        break;
    }
  }
}

// Here the count is of puzzles already done, so everything points to the next one: 0 sets Continue
// to 1 and fires the first continue event, 2 sets it to 3 and fires the third. With 3 the
// animators get 4 and no event fires.
void LevelControllerBase::OnPuzzleContinue(std::int32_t completedCount) {
  if (_rootInformer) {
    for (const auto& animator : AnimatorsWith(_rootInformer->BackgroundPanelPrefab, "Continue"))
      animator->SetInteger("Continue", completedCount + 1);
  }
  for (const auto& informer : Platform::Object::FindObjectsOfType<PuzzleNumberInformer>()) {
    if (!informer->IsActiveAndEnabled()) continue;
    switch (completedCount) {
      case 0:
        informer->OnFirstPuzzleContinue().Invoke();
        break;
      case 1:
        informer->OnSecondPuzzleContinue().Invoke();
        break;
      case 2:
        informer->OnThirdPuzzleContinue().Invoke();
        break;
      default:
        break;
    }
  }
}

void LevelControllerBase::HideHand() {
  if (_handObject) EngineUtil::DestroyObject(_handObject);
  // Cleared so that a further call, or the next ShowHand, does not meet the destroyed hand.
  _handObject = nullptr;
}

Platform::Ref<NumbersLevelBase> LevelControllerBase::CurrentLevel() const {
  return _initArgs ? _initArgs->Level() : nullptr;
}

// The count is read at the moment of the call, so a finished puzzle must be in the record
// beforehand. Without a record it is 0: a completion then fires no informer event, while a
// continue fires the first one.
void LevelControllerBase::CompleteOrContinue(bool completed) {
  const std::shared_ptr<NumbersLevelData> data = LevelData();
  const std::int32_t count = data ? data->CompletedCount() : 0;
  if (completed)
    OnPuzzleCompleted(count);
  else
    OnPuzzleContinue(count);
}

void LevelControllerBase::AssignHedgehogEvents(
    const Platform::Ref<NumbersBackgroundInformer>& background) {
  if (!background || !_initArgs) return;
  const Platform::Ref<NumbersContentBundleConfig> config = _initArgs->NumbersContentBundleConfig();
  const Platform::Ref<Platform::AudioSource> source =
      _rootInformer ? _rootInformer->NumbersAudioSource : nullptr;
  // The handler captures the config and the audio source rather than the controller, and picks a
  // new random sound at each raise. Keeping the subscription in the list is what lets Close detach
  // it from the background.
  _subscriptions.push_back(background->OnInvokePlayHedgehogHappy().Subscribe([config, source] {
    if (!config || !source) return;
    AudioReference reference = Quarn::Collections::ArrayExt::Random(config->HedghogSounds);
    if (const auto clip = Quarn::Engine::AssetProvider::Get(reference)) source->PlayOneShot(clip);
  }));
  _subscriptions.push_back(background->OnInvokePlayHedgehogSad().Subscribe([] {}));
}

void LevelControllerBase::ShowHand(const Platform::Vector3& worldPosition) {
  if (!_initArgs) return;
  TemplateReference reference = _initArgs->Config().HandPrefab;
  const Platform::Ref<Platform::GameObject> handTemplate =
      Quarn::Engine::AssetProvider::Get(reference);
  // `_handObject` is handed over to be filled, and HideHand later destroys whatever it holds.
  Onboarding::Tutorial::ShowTutorialHand(_handObject, handTemplate, worldPosition, _stickersPanel);
}

std::shared_ptr<NumbersLevelData> LevelControllerBase::LevelData() const {
  return _initArgs ? _initArgs->LevelData() : nullptr;
}

void LevelControllerBase::FlushLevelData() const {
  if (_initArgs) _initArgs->FlushLevelData();
}

void LevelControllerBase::LogFromView(std::string_view text) const {
  if (informer_)
    Quarn::LogUtil::Log(*informer_, text);
  else
    Quarn::LogUtil::Log(text);
}

// A null root gives an empty list, so callers can loop over the result without a check of their
// own.
std::vector<Platform::Ref<Platform::Animator>> LevelControllerBase::AnimatorsWith(
    const Platform::Ref<Platform::Transform>& root, std::string_view parameter) {
  std::vector<Platform::Ref<Platform::Animator>> found;
  if (!root) return found;
  for (const auto& animator : root->GetComponentsInChildren<Platform::Animator>(false)) {
    // The parameter test keeps callers from setting an integer on an animator that does not define
    // it.
    if (animator->IsActiveAndEnabled() && Extensions::ContainsParam(animator, parameter))
      found.push_back(animator);
  }
  return found;
}

}  // namespace Velmoor::App::Numbers
