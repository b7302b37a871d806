/*
 * Runs an activity in which the right letter tile must be brought to a zone. The state's Start
 * loads the template, the controller's constructor clones and checks it, and OnInit deals the
 * target and the wrong letters out to shuffled tiles and starts the first hint. A drop in the zone
 * or a tap sends the tile there, and HandleLetterAttached judges it on arrival: a wrong letter
 * costs a mistake and play goes on, the right one ends it. Taking a tile locks the letters until a
 * miss or a wrong letter frees them.
 */
#include "edition/english/choose_letter/MarwenChooseLetterActivity.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "base/Text.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::ChooseLetter {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// These three values shape the shake of the object when a wrong letter reaches the zone.
const Vector3 ObjectShakeStrength(0.1f, 0.0f, 0.0f);
constexpr int ObjectShakeVibrato = 10;
constexpr float ObjectShakeRandomness = 90.0f;

[[noreturn]] void RefuseChooseLetter(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenChooseLetterController] " + why);
}

// The hash is worked out on the first call and kept for later ones.
int ChooseLetterAction() {
  static const int hash = Platform::Animator::StringToHash("Action");
  return hash;
}

// The elements in the order of a fresh uniform key each.
template <class T>
std::vector<T> ShuffledByKey(std::vector<T> items) {
  // Pairs each element with a random key and sorts by the key alone, so T needs no ordering of its
  // own and equal keys keep their input order. Keys 0.7, 0.2 and 0.5 for A, B and C give B, C, A.
  // The list is taken by value, so the caller's order is untouched.
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(items.size());
  for (T& item : items) keyed.emplace_back(Platform::Random::Value(), std::move(item));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  out.reserve(keyed.size());
  for (auto& [key, item] : keyed) out.push_back(std::move(item));
  return out;
}

}  // namespace

// ---- controller ----

MarwenChooseLetterController::MarwenChooseLetterController(Ref<GameObject> objectTemplate) {
  // Refuses a template without the parts that play cannot do without. The tutorial hand, the
  // effect, the audio source, the clips and the speaker button are optional and are tested where
  // they are used.
  if (!objectTemplate) RefuseChooseLetter("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenChooseLetterHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) RefuseChooseLetter(name + " has no MarwenChooseLetterHierarchy");
  if (!_hierarchy->ObjectAnimator) RefuseChooseLetter(name + " has no ObjectAnimator");
  if (!_hierarchy->CommonHierarchy) RefuseChooseLetter(name + " has no CommonHierarchy");
  const auto& common = *_hierarchy->CommonHierarchy;
  if (!common.Zone) RefuseChooseLetter(name + " has no Zone");
  for (std::size_t i = 0; i < common.Letters.size(); ++i) {
    const auto& tile = common.Letters[i];
    // Messages count tiles from 1, so Letters[0] is reported as letter 1.
    const std::string which = name + " letter " + std::to_string(i + 1);
    if (!tile) RefuseChooseLetter(which + " has no MarwenDraggableLetterHierarchy");
    if (!tile->SimpleDraggableBehaviour)
      RefuseChooseLetter(which + " has no SimpleDraggableBehaviour");
    if (!tile->Title) RefuseChooseLetter(which + " has no Title");
    if (!tile->Background) RefuseChooseLetter(which + " has no Background");
    if (!tile->SortingGroup) RefuseChooseLetter(which + " has no SortingGroup");
  }
}

MarwenChooseLetterController::~MarwenChooseLetterController() {
  if (!IsDisposed()) Dispose();
}

// A missing source or clip means silence, so callers pass their clips on unchecked.
void MarwenChooseLetterController::PlayOnce(const Ref<Platform::AudioClip>& clip) {
  const auto& source = Common().AudioSource;
  if (source && clip) source->PlayOneShot(clip);
}

void MarwenChooseLetterController::OnInit() {
  const std::string& target = ActivityDescription->Target;
  // Counts decoded characters and not bytes: "é" written as one code point takes two bytes in
  // UTF-8 but passes as one character. Any other count creates no tiles and ends in the empty-list
  // branch below.
  const bool oneCharacter = Base::Text::DecodeUtf8(target).size() == 1;
  if (oneCharacter) CreateLetters(target, ActivityDescription->LettersSet);
  if (ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->IntroConversation));
  if (_hierarchy->SpeakerButtonHierarchy) {
    _speakerButton = AddDisposable(
        std::make_shared<SpeakerButtonController>(_hierarchy->SpeakerButtonHierarchy));
    AddDisposable(_speakerButton->Clicked.Subscribe(
        this, &MarwenChooseLetterController::HandleSpeakerButtonClicked));
  }
  // Reached with a bad target as well as with a template without tiles. Returning here also keeps
  // StartTutorial from picking out of an empty list.
  if (_letters.empty()) {
    // Nothing to drag: the child can only pass.
    LogUtil::LogError("[MarwenChooseLetterController] " + ActivityDescription->Id +
                      (oneCharacter ? " has no letter tile on its play field"
                                    : " has the letter \"" + target + "\", not one character"));
    InvokeReadyToComplete();
    return;
  }
  StartTutorial(StartTutorialDelay);
}

void MarwenChooseLetterController::CreateLetters(const std::string& target,
                                                 const std::string& lettersSet) {
  // The first shuffled tile gets the target, so the right letter lands at a random place on the
  // field.
  const std::vector<Ref<MarwenDraggableLetterHierarchy>> tiles = ShuffledByKey(Common().Letters);
  const std::u32string targetCode = Base::Text::DecodeUtf8(target);
  const std::u32string set = Base::Text::DecodeUtf8(lettersSet);
  std::vector<char32_t> others = ShuffledByKey(std::vector<char32_t>(set.begin(), set.end()));
  // Takes the target out of the wrong letters, so exactly one tile carries it. With target "a" and
  // the set "abca", "b" and "c" remain. Other repeated letters stay in and may appear on two
  // tiles.
  std::erase_if(others, [&](char32_t c) { return targetCode.size() == 1 && c == targetCode[0]; });
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i == 0) {
      CreateLetter(tiles[i], target, true);
    } else if (i - 1 < others.size()) {
      CreateLetter(tiles[i], Base::Text::EncodeUtf8(others[i - 1]), false);
    } else {
      // No letter left for it: a blank tile would only puzzle the child.
      tiles[i]->GameObject()->SetActive(false);
    }
  }
  // One tile is taken by the target, hence the + 1. Four tiles with two other letters give 4 > 3
  // and the message "2 of 3 tiles", with one tile switched off. The condition implies at least two
  // tiles, so the subtraction cannot wrap below zero.
  if (tiles.size() > others.size() + 1)
    LogUtil::LogWarning("[MarwenChooseLetterController] " + ActivityDescription->Id +
                        ": LettersSet \"" + lettersSet + "\" has letters other than " + target +
                        " for " + std::to_string(others.size()) + " of " +
                        std::to_string(tiles.size() - 1) + " tiles; the others are left out");
}

void MarwenChooseLetterController::CreateLetter(Ref<MarwenDraggableLetterHierarchy> hierarchy,
                                                const std::string& letter, bool isTarget) {
  // Without a context the tile is given a null camera.
  const Ref<Platform::Camera> camera = MarwenContext() ? MarwenContext()->Camera() : nullptr;
  auto tile = AddDisposable(std::make_shared<MarwenDraggableLetterController>(
      std::move(hierarchy), letter, isTarget, camera));
  AddDisposable(tile->Taken.Subscribe(
      [this](MarwenDraggableLetterController& taken) { HandleLetterTaken(taken); }));
  AddDisposable(tile->Dropped.Subscribe(
      [this](MarwenDraggableLetterController& dropped) { HandleLetterDropped(dropped); }));
  AddDisposable(tile->Clicked.Subscribe(
      [this](MarwenDraggableLetterController& clicked) { HandleLetterClicked(clicked); }));
  AddDisposable(tile->Attached.Subscribe(
      [this](MarwenDraggableLetterController& attached) { HandleLetterAttached(attached); }));
  // The list shares ownership with the disposables; hints, locking and the final hiding go through
  // it.
  _letters.push_back(std::move(tile));
}

void MarwenChooseLetterController::StartTutorial(float delay) {
  // The old hint goes first, so it is gone even when the method returns early for want of a tile
  // or a hand.
  _tutorial.DisposeValue();
  std::shared_ptr<MarwenDraggableLetterController> tile;
  // Before the first mistake the hint may carry any tile, right or wrong; afterwards it shows the
  // target. The random pick needs a non-empty _letters and a range that leaves out its upper
  // bound: with four tiles the valid indexes are 0 to 3.
  if (Mistakes == 0) {
    tile = _letters[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(_letters.size())))];
  } else {
    const auto target = std::find_if(_letters.begin(), _letters.end(),
                                     [](const auto& letter) { return letter->IsTarget(); });
    if (target != _letters.end()) tile = *target;
  }
  if (!tile || !Common().TutorialHand) return;
  auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      Common().TutorialHand, TutorialRepeat, tile->StartPosition(),
      Common().Zone->Transform()->Position()));
  _tutorial.SetValue(hint);
  // The hint's callback holds the tile weakly, so it neither keeps the tile alive nor copies one
  // that has been disposed; in that case there is no ghost.
  std::weak_ptr<MarwenDraggableLetterController> weakTile = tile;
  hint->AppendUnderlineObject(
      [weakTile]() -> Ref<GameObject> {
        const auto source = weakTile.lock();
        if (!source || source->IsDisposed()) return nullptr;
        const Ref<GameObject> ghost = source->GetCopy();
        // The ghost starts at fade value 0. The next callback passes its value straight on and the
        // last one passes 1 - value, so at 0.25 they give 0.25 and 0.75.
        MarwenDraggableLetterController::DoFade(ghost, 0.0f);
        return ghost;
      },
      [](const Ref<GameObject>& ghost, float value) {
        MarwenDraggableLetterController::DoFade(ghost, value);
      },
      [](const Ref<GameObject>& ghost, float value) {
        MarwenDraggableLetterController::DoFade(ghost, 1.0f - value);
      });
  hint->Show(delay);
}

void MarwenChooseLetterController::SetLettersLocked(bool locked) {
  for (const auto& letter : _letters) letter->SetLocked(locked);
}

// The lock is lifted by HandleLetterDropped after a miss or by HandleLetterAttached after a wrong
// letter. A new way for a drag to end must lift it too, or the tiles stay locked.
void MarwenChooseLetterController::HandleLetterTaken(MarwenDraggableLetterController&) {
  _tutorial.DisposeValue();
  SetLettersLocked(true);
  PlayOnce(Common().TakeLetterClip);
}

// The sound tells right from wrong at the moment of the drop, but the mistake or the ending waits
// for Attached. The early return leaves the letters locked while the tile travels.
void MarwenChooseLetterController::HandleLetterDropped(MarwenDraggableLetterController& letter) {
  if (Common().Zone->OverlapPoint(letter.Position())) {
    PlayOnce(letter.IsTarget() ? Common().PutCorrectLetterClip : Common().PutWrongLetterClip);
    letter.Attach(Common().Zone->Transform()->Position(), DropAttachSeconds);
    return;
  }
  letter.MoveBack();
  SetLettersLocked(false);
}

// A tap goes to the same place with its own duration and ends in the same Attached handler; it
// plays no put clip here.
void MarwenChooseLetterController::HandleLetterClicked(MarwenDraggableLetterController& letter) {
  letter.Attach(Common().Zone->Transform()->Position(), TapAttachSeconds);
}

void MarwenChooseLetterController::HandleLetterAttached(MarwenDraggableLetterController& letter) {
  if (!letter.IsTarget()) {
    // Must come before StartTutorial below, which picks the target tile only once Mistakes is
    // above 0.
    AddMistake();
    PlayHeroesAnimation(false);
    const Ref<Core::MarwenDescription>& root = MarwenDescription();
    // The list is tested for being empty before PlayRandom is asked to choose from it.
    if (root && !root->Common.WrongAnswers.empty() && ConversationPlayer())
      KeepPlayback(ConversationPlayer()->PlayRandom(root->Common.WrongAnswers));
    letter.MoveOut();
    const Ref<Platform::Transform> object = _hierarchy->ObjectAnimator->Transform();
    AddDisposable(Platform::Tweens::ShakePosition(object, ShakeSeconds, ObjectShakeStrength,
                                                  ObjectShakeVibrato, ObjectShakeRandomness, false,
                                                  true));
    SetLettersLocked(false);
    StartTutorial(WrongTutorialDelay);
    return;
  }
  // The right letter ends the play: nothing on this path unlocks the tiles or starts another hint.
  PlayOnce(Common().PedestalDisappearanceClip);
  if (Common().Fx) Common().Fx->Play();
  // Hides all tiles, the attached one included.
  for (const auto& tile : _letters) tile->Hide();
  Velmoor::Lib::Extensions::Extensions::TrySetTrigger(_hierarchy->ObjectAnimator,
                                                      ChooseLetterAction());
  PlayHeroesAnimation(true);
  if (ConversationPlayer())
    KeepPlayback(ConversationPlayer()->Play(ActivityDescription->FinalConversation));
  InvokeReadyToComplete();
  // The pass is offered at once, while completion waits for the description's FinishDelay. The
  // delayed call is registered for disposal because it uses this.
  AddDisposable(Platform::Tweens::DelayedCall(ActivityDescription->FinishDelay,
                                              [this] { InvokeCompleted(); }));
  // Null when the template has no speaker button.
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonHideSeconds);
}

void MarwenChooseLetterController::HandleSpeakerButtonClicked(
    SpeakerButtonController&, const SpeakerButtonController::LinkedSoundReference& clip) {
  if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(clip));
}

// ---- state ----

MarwenChooseLetterActivityState::MarwenChooseLetterActivityState(
    Ref<MarwenChooseLetterActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenChooseLetterActivityState::~MarwenChooseLetterActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment is started before the template is loaded. If building the controller throws out
// of StartController, _controller keeps its null value.
void MarwenChooseLetterActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenChooseLetterController>(reference.Path(),
                                                              LoadTemplate(Name, reference));
}

}  // namespace Velmoor::Marwen::Core::Activities::ChooseLetter
