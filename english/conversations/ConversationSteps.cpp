/*
 * Implements what the steps do once begun: a step acts on the controller in _conversation, then
 * passes control on through BeginNext, or ends the conversation with Complete(false) when it
 * cannot go on. Steps that take time keep their tween in _running and advance from its completion
 * callback, so killing the tween on stop also keeps the conversation from advancing. Routing,
 * trigger and counter steps advance before OnBegin returns. Linear steps pick their continuation
 * through NextStep, which lets ConversationPlayLinearStep run one and substitute its own link.
 */
#include "english/conversations/ConversationSteps.h"

#include <charconv>
#include <utility>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationDescription.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/conversations/IConversationController.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;

constexpr const char* AnswerTidPlaceholder = "{AnswerTid}";
constexpr const char* NumberPlaceholder = "{R:";

// Empty parts are kept, and text without the separator comes back as a single part, so the result
// has at least one entry and callers may index it after a random draw. "a||b" gives "a", "" and
// "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? separator : "") + parts[i];
  return joined;
}

// Succeeds only if the number uses up the whole text: "12" parses, while "12x", " 5" and "" do
// not. A number too large for 32 bits is refused as well.
bool ParseInt(const std::string& text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

// The bounds of the first "{R:a-b}" of the text, or false when it is malformed.
bool NumberBounds(const std::string& text, std::size_t& start, std::size_t& stop, std::int32_t& a,
                  std::int32_t& b, std::string& params) {
  // start and stop index the two braces, so callers can cut the placeholder out whole. For
  // "n_{R:2-5}" start is 2, stop is 8, params is "2-5", and a and b become 2 and 5.
  start = text.find(NumberPlaceholder);
  if (start == std::string::npos) return false;
  stop = text.find('}', start);
  if (stop == std::string::npos) return false;
  params = text.substr(start + 3, stop - start - 3);
  // The first dash divides the bounds, so they cannot be negative at the lower end: "-3-5" splits
  // into "" and "3-5", and neither parses.
  const std::size_t dash = params.find('-');
  return dash != std::string::npos && ParseInt(params.substr(0, dash), a) &&
         ParseInt(params.substr(dash + 1), b) && a <= b;
}

// Begins the entry step of another conversation on the same controller.
void BeginEntryOf(ConversationStepBase& step, IConversationController& conversation,
                  const Platform::Ref<ConversationDescription>& other) {
  // A null reference and a conversation without a usable first step both end up as a null entry
  // and share the failure path below.
  const Platform::Ref<ConversationStepBase> entry = other ? other->EntryStep() : nullptr;
  if (!entry) {
    LogUtil::LogError("[Conversation] The step '" + step.Name() +
                      "' names no conversation with an entry step; the conversation completes "
                      "with failure");
    conversation.Complete(false);
    return;
  }
  conversation.BeginStep(entry.Get(), false);
}

}  // namespace

void ConversationTimedStepBase::OnStop() {
  if (_running && _running.IsActive()) _running.Kill(false);
  // Dropping the handle leaves nothing for a second stop to act on.
  _running = nullptr;
}

// ---- speaking -----------------------------------------------------------------------------------

void ConversationSayStep::OnBegin() {
  LogUtil::Log(Base::Format("Phrases. Add {0} {1}", _nativeLanguage, _phraseTid));
  // The callback captures a Ref instead of a bare this and tests it before advancing, so no next
  // step is begun through an empty reference. The other spoken and timed steps follow the same
  // pattern.
  const Platform::Ref<ConversationSayStep> self(this);
  _running = _conversation->Say(_nativeLanguage, {_phraseTid}).OnComplete([self] {
    if (self) self->BeginNext(self->_nextStep);
  });
}

std::optional<std::vector<CheckPhrase>> ConversationSayStep::CheckPhrases() {
  return std::vector<CheckPhrase>{{false, _nativeLanguage, _phraseTid}};
}

void ConversationSaySequenceStep::OnBegin() {
  for (const std::string& tid : _phraseTids)
    LogUtil::Log(Base::Format("Phrases. Add {0} {1}", _nativeLanguage, tid));
  const Platform::Ref<ConversationSaySequenceStep> self(this);
  _running = _conversation->Say(_nativeLanguage, _phraseTids).OnComplete([self] {
    if (self) self->BeginNext(self->_nextStep);
  });
}

std::optional<std::vector<CheckPhrase>> ConversationSaySequenceStep::CheckPhrases() {
  std::vector<CheckPhrase> phrases;
  for (const std::string& tid : _phraseTids) phrases.push_back({false, _nativeLanguage, tid});
  return phrases;
}

void ConversationSayRandomStep::OnBegin() {
  // Range excludes its upper bound, so the list size can be passed as it is. An empty list has
  // nothing to draw from; an empty tid is passed to Say instead, and the step still advances from
  // the completion callback.
  const std::string tid = _phraseTids.empty()
                              ? std::string()
                              : _phraseTids[static_cast<std::size_t>(Platform::Random::Range(
                                    0, static_cast<int>(_phraseTids.size())))];
  LogUtil::Log(
      Base::Format("Phrases. Add {0} {1} from {2}", _nativeLanguage, tid, Join(_phraseTids, ";")));
  const Platform::Ref<ConversationSayRandomStep> self(this);
  _running = _conversation->Say(_nativeLanguage, {tid}).OnComplete([self] {
    if (self) self->BeginNext(self->_nextStep);
  });
}

std::optional<std::vector<CheckPhrase>> ConversationSayRandomStep::CheckPhrases() {
  // Any of the phrases may be drawn in a run, so all of them are reported.
  std::vector<CheckPhrase> phrases;
  for (const std::string& tid : _phraseTids) phrases.push_back({false, _nativeLanguage, tid});
  return phrases;
}

ConversationStepLink& ConversationLinearStepBase::NextStep() {
  // IsSet decides, so passing an empty link to SetNextStep brings the authored _nextStep back into
  // force.
  return _nextStepOverride.IsSet() ? _nextStepOverride : _nextStep;
}

std::optional<std::vector<CheckPhrase>> ConversationLinearStepBase::CheckPhrases() {
  // A linear step that does not override this reports the phrases of the step after it. Only the
  // authored link is followed here, not the override.
  const Platform::Ref<ConversationStepBase> next = _nextStep.Resolve();
  return next ? next->CheckPhrases() : std::nullopt;
}

std::string ConversationPhrase::GetTidForLocalizatorDetective() const {
  const std::size_t at = Tid.find("R:");
  if (at == std::string::npos) return Tid;
  // Cuts off the brace before "R:" too, so "n_{R:2-5}" becomes "n_*". The test for 0 keeps at - 1
  // from wrapping round when the tid starts with "R:".
  return Tid.substr(0, at == 0 ? 0 : at - 1) + "*";
}

void ConversationSaySequenceAdvancedStep::OnBegin() {
  // The step object outlives a run, so the number of the previous run must be forgotten before new
  // phrases are built.
  _number.reset();
  LogUtil::Log(Base::Format("Phrases {0}", _phrases.size()));
  Platform::Sequence sequence;
  for (std::size_t i = 0; i < _phrases.size(); ++i) {
    const ConversationPhrase& phrase = _phrases[i];
    LogUtil::Log(Base::Format("Phrases. Add {0} {1}", phrase.IsNative, phrase.Tid));
    const std::vector<std::string> alternatives = Split(phrase.Tid, '|');
    // Split returns at least one part, so the draw has a valid range even for an empty tid.
    std::string tid = alternatives[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(alternatives.size())))];
    if (tid.find(NumberPlaceholder) != std::string::npos) {
      std::size_t start = 0, stop = 0;
      std::int32_t a = 0, b = 0;
      std::string params;
      if (NumberBounds(tid, start, stop, a, b, params)) {
        // The number is drawn once per run, within the bounds of the first placeholder reached.
        // Later phrases reuse it whatever their own bounds say, so a number spoken twice stays the
        // same.
        if (!_number) {
          LogUtil::Log("randomParams " + params);
          // The + 1 makes b itself a possible draw: for "{R:2-5}" the number is 2, 3, 4 or 5.
          _number = Platform::Random::Range(a, b + 1);
        }
        // With 4 drawn, "n_{R:2-5}" becomes "n_4".
        tid = tid.substr(0, start) + std::to_string(*_number) + tid.substr(stop + 1);
      } else {
        // Authored content always has the whole placeholder; this one is spoken as it stands.
        LogUtil::LogError("[Conversation] A malformed number placeholder in '" + tid + "' of " +
                          Name());
      }
    }
    // The answer is looked up when this step begins, and the first of its tids is spoken. Without
    // answers the tid becomes empty.
    if (tid == AnswerTidPlaceholder) {
      const auto& answers = _conversation->Answers();
      tid = answers && !answers->Tids.empty() ? answers->Tids.front() : std::string();
    }
    // The first phrase goes through Say and the others through AppendSay. The variable keeps the
    // handle returned last, and the completion callback is attached to that one.
    sequence = i == 0 ? _conversation->Say(phrase.IsNative, {tid})
                      : _conversation->AppendSay(phrase.IsNative, {tid});
  }
  const Platform::Ref<ConversationSaySequenceAdvancedStep> self(this);
  // Without phrases no sequence was assigned and no callback could ever fire, so the step advances
  // at once.
  if (!sequence) {
    BeginNext(NextStep());
    return;
  }
  _running = sequence.OnComplete([self] {
    if (self) self->BeginNext(self->NextStep());
  });
}

std::optional<std::vector<CheckPhrase>> ConversationSaySequenceAdvancedStep::CheckPhrases() {
  std::vector<CheckPhrase> phrases;
  for (const ConversationPhrase& phrase : _phrases) {
    // Lists every tid a run could speak, since the choice of alternative and number is made only
    // when the step begins.
    for (const std::string& alternative : Split(phrase.Tid, '|')) {
      // The actual tid is known only during a run, so the placeholder itself is reported and
      // flagged as an answer.
      if (alternative == AnswerTidPlaceholder) {
        phrases.push_back({true, phrase.IsNative, alternative});
        continue;
      }
      std::size_t start = 0, stop = 0;
      std::int32_t a = 0, b = 0;
      std::string params;
      if (NumberBounds(alternative, start, stop, a, b, params)) {
        // Both bounds are included: "n_{R:2-4}" adds "n_2", "n_3" and "n_4".
        for (std::int32_t n = a; n <= b; ++n)
          phrases.push_back(
              {false, phrase.IsNative,
               alternative.substr(0, start) + std::to_string(n) + alternative.substr(stop + 1)});
        continue;
      }
      // Plain tids land here, and so do malformed placeholders, which OnBegin also speaks
      // unchanged.
      phrases.push_back({false, phrase.IsNative, alternative});
    }
  }
  return phrases;
}

void ConversationPlaySoundStep::OnBegin() {
  const Platform::Ref<ConversationPlaySoundStep> self(this);
  _running = _conversation->PlaySound(_clip).OnComplete([self] {
    if (self) self->BeginNext(self->_nextStep);
  });
}

// ---- waiting and the avatar ---------------------------------------------------------------------

void ConversationPauseStep::OnBegin() {
  const Platform::Ref<ConversationPauseStep> self(this);
  _running = Platform::Tweens::DelayedCall(
      DelaySec,
      [self] {
        if (self) self->BeginNext(self->NextStep);
      },
      true);
}

void ConversationPlayAvatarAnimationStep::OnBegin() {
  // The avatar may be absent. The step then skips the animation but still waits and advances.
  if (IConversationTargetAvatar* avatar = _conversation->Avatar()) {
    // The variant numbers do not follow the order of AvatarAction, so the action cannot simply be
    // cast: LevelUp is 3 as an action but 4 as a variant.
    const auto variant = [](std::int32_t value) {
      return static_cast<AnswerAnimationVariant>(value);
    };
    switch (_avatarAction) {
      case AvatarAction::Hello:
        avatar->Hello();
        break;
      case AvatarAction::Tickle:
        avatar->Swipe();
        break;
      case AvatarAction::Fall:
        avatar->Shake();
        break;
      case AvatarAction::LevelUp:
        avatar->Answered(variant(4));
        break;
      case AvatarAction::WrongAnswer:
        avatar->Answered(variant(0));
        break;
      case AvatarAction::NeutralAnswer:
        avatar->Answered(variant(1));
        break;
      case AvatarAction::RightAnswer1:
        avatar->Answered(variant(2));
        break;
      case AvatarAction::RightAnswer2:
        avatar->Answered(variant(3));
        break;
      case AvatarAction::Sad:
        avatar->Sad();
        break;
      case AvatarAction::Custom:
        avatar->PlayAnimation(_customAnimationName, 0.25f);
        break;
    }
  }
  // The inherited delay does the waiting. Nothing here watches the animation itself, so DelaySec
  // alone decides when the next step begins.
  ConversationPauseStep::OnBegin();
}

// Reports the authored outcome and begins no further step.
void ConversationCompeteStep::OnBegin() { _conversation->Complete(_succesfull); }

// ---- routing ------------------------------------------------------------------------------------

void ConversationRoutingByAnswerStep::OnBegin() {
  // The first matching rule wins, so the order of the rules matters when two share a tid.
  for (RoutingRule& rule : _rules) {
    if (rule.Tid == _conversation->LastAnsweredTid()) {
      BeginNext(rule.Step);
      return;
    }
  }
  BeginNext(_defaultStep);
}

void ConversationRoutingByRandomStep::OnBegin() {
  const auto count = static_cast<std::int32_t>(_steps.size());
  const std::int32_t index =
      _randomName.empty()
          ? (count > 0 ? Platform::Random::Range(0, count) : 0)
          : WordvaleGameState::GetService<BalancedRandomProvider>()->CalculateNext(_randomName);
  // A named draw comes from a provider that is not told how many steps there are, so it must be
  // checked before indexing: with four steps, 3 is accepted and 4 ends the conversation.
  if (index < 0 || index >= count) {
    LogUtil::LogError(Base::Format(
        "[Conversation] The random routing '{0}' drew {1} of {2} steps ('{3}' must name as many); "
        "the conversation completes with failure",
        Name(), index, count, _randomName));
    _conversation->Complete(false);
    return;
  }
  BeginNext(_steps[static_cast<std::size_t>(index)]);
}

void ConversationTimeOfDayRouterStep::OnBegin() {
  // The clock is read once, so both range tests see the same hour. Hours after midnight fail both
  // and count as evening: 3 and 18 lead to the same conversation.
  const int hour = Base::DateTime::Now().Hour();
  const Platform::Ref<ConversationDescription>& chosen =
      hour >= 6 && hour < 12    ? _ifMorningConversation
      : hour >= 12 && hour < 18 ? _ifDayConversation
                                : _ifEveningConversation;
  BeginEntryOf(*this, *_conversation, chosen);
}

void ConversationJumpToOtherConversationStep::OnBegin() {
  // This step has no link of its own to return to; control passes to the entry step of the target.
  BeginEntryOf(*this, *_conversation, _targetConversation);
}

void ConversationScheduleNextConversationStep::OnBegin() {
  // Unlike a jump, this lets the current conversation go on: the other one is handed to the
  // controller and the linked step follows directly.
  _conversation->ScheduleConversation(_nextConversation);
  BeginNext(_nextStep);
}

void ConversationSendMessageStep::OnBegin() {
  _conversation->SendMessage(_message);
  BeginNext(_nextStep);
}

void ConversationSwitchAvatarStep::OnBegin() {
  LogUtil::Log(Base::Format("SwitchAvatar to {0}", _index));
  // An index out of range is reported by exception and turned into a failed completion. Other
  // exception types pass through to the caller.
  try {
    _conversation->SetCurrentAvatar(_index);
  } catch (const Base::IndexOutOfRangeException& e) {
    LogUtil::LogError("[Conversation] " + Name() + ": " + e.Message() +
                      "; the conversation completes with failure");
    _conversation->Complete(false);
    return;
  }
  BeginNext(_nextStep);
}

// ---- objects, counters, prompts -----------------------------------------------------------------

void ConversationInstantiatePrefabStep::OnBegin() {
  const Platform::Ref<Platform::GameObject> prefab = Quarn::Engine::AssetProvider::Get(_prefab);
  if (prefab) {
    const Platform::Ref<Platform::GameObject> made = Platform::Object::Instantiate(prefab);
    made->Transform()->SetPosition(_position);
    made->Transform()->SetLocalScale(_scale);
    // Handing the object to the controller lets a ConversationDestroyPrefabStep begun later find
    // it.
    _conversation->SetCustomGameObject(made);
  } else {
    // A missing template is logged but does not end the conversation; the next step begins without
    // the object.
    LogUtil::LogError("[Conversation] " + Name() + ": no template at '" + _prefab.Path() + "'");
  }
  BeginNext(_nextStep);
}

void ConversationDestroyPrefabStep::OnBegin() {
  if (const auto& made = _conversation->CustomGameObject()) Platform::Object::Destroy(made);
  // Cleared even when there was nothing to destroy, so the controller is not left holding a
  // destroyed object.
  _conversation->SetCustomGameObject(nullptr);
  BeginNext(_nextStep);
}

void ConversationAddNamedTriggerStep::OnBegin() {
  // Registered before advancing, so the trigger is in place when the next step begins. The
  // conversation does not wait here; OnTriggerStep goes to the trigger as its own branch.
  _conversation->AddTrigger(std::make_shared<NamedConversationTrigger>(TriggerName, OnTriggerStep));
  BeginNext(NextStep);
}

void ConversationAddWaitShakeTriggerStep::OnBegin() {
  _conversation->AddTrigger(std::make_shared<ShakeConversationTrigger>(OnTriggerStep));
  BeginNext(NextStep);
}

void ConversationAddWaitSwipeTriggerStep::OnBegin() {
  _conversation->AddTrigger(std::make_shared<SwipeConversationTrigger>(OnTriggerStep));
  BeginNext(NextStep);
}

void IncrementGameCounterStep::OnBegin() {
  const auto counters = WordvaleGameState::GetService<GameCountersProvider>();
  // The raised value is stored before advancing, so a following step that reads the counter sees
  // it.
  counters->SetCounterValue(_gameName, _counterName,
                            counters->GetCounterValue(_gameName, _counterName) + 1);
  BeginNext(NextStep);
}

void SetIgnorePromptsStep::OnBegin() {
  // The flag is set before the next step begins, and stopping this step does not clear it.
  _conversation->SetIgnorePrompts(true);
  BeginNext(_nextStep);
}

// ---- playing a linear step ----------------------------------------------------------------------

void ConversationPlayLinearStep::OnBegin() {
  _playing = _linearStep.Resolve().As<ConversationLinearStepBase>();
  if (!_playing) {
    LogUtil::LogError("[Conversation] " + Name() +
                      " has no linear step to play; the conversation completes with failure");
    _conversation->Complete(false);
    return;
  }
  // Must come before OnBegin: a linear step without phrases advances inside that call and would
  // otherwise follow its own link. An empty _nextStepBase leaves that authored link in force.
  _playing->SetNextStep(_nextStepBase);
  // Friendship is granted by ConversationStepBase, so its protected members are reached through a
  // reference of that type.
  ConversationStepBase& linear = *_playing;
  // The controller is set directly instead of going through BeginStep, which would make the linear
  // step the one being run. OnBegin uses _conversation, so this assignment has to come first.
  linear._conversation = _conversation;
  linear.OnBegin();
}

void ConversationPlayLinearStep::OnStop() {
  // The tween belongs to the played step, so only that step's OnStop can kill it.
  if (_playing) static_cast<ConversationStepBase&>(*_playing).OnStop();
}

void ConversationPlayLinearStep::ProcessAnswerError(
    const std::shared_ptr<RecognitionError>& recognitionError) {
  if (_playing) _playing->ProcessAnswerError(recognitionError);
}

void ConversationPlayLinearStep::ProcessAnswerResult(
    const std::shared_ptr<RecognitionError>& recognitionError) {
  // ConversationLinearStepBase swallows errors but not results, so a linear step without its own
  // ProcessAnswerResult throws the base's NotImplementedException here.
  if (_playing) _playing->ProcessAnswerResult(recognitionError);
}

}  // namespace Velmoor::App::Wordvale
