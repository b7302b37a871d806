/*
 * Turns recognized speech into the next step of a conversation. The init step builds an answer set
 * from text ids and stores it on the conversation; the listening step must come after it, since it
 * starts recording with that set's texts. A transcript is tested against the wrong answers, then
 * the English ones, the sound-alikes and the native ones, and the outcome is reported, uploaded
 * and followed by a step. Failures and silence go through counters kept on the conversation, so
 * they outlive a single listening step.
 */
#include "english/conversations/ConversationAnswers.h"

#include <utility>

#include "base/Format.h"
#include "base/Text.h"
#include "english/conversations/IConversationController.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/speech/IRecognitionManager.h"
#include "english/speech/RecognitionResultUpload.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;
using Localizator = Quarn::Engine::Localization::Localizator;
using LanguagePtr = std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>;

std::string TextOf(const LanguagePtr& language, const std::string& tid) {
  return language ? language->GetString(tid) : std::string();
}

// Texts of the tids in a language, lower-cased; the non-empty ones as written go to `all`.
std::vector<std::optional<std::string>> Texts(const LanguagePtr& language,
                                              const std::vector<std::string>& tids,
                                              std::vector<std::string>* all) {
  // Sized up front so that position i always belongs to tid i. A tid without text stays an empty
  // optional rather than being dropped, because matches are later turned back into tids by
  // position.
  std::vector<std::optional<std::string>> texts(tids.size());
  for (std::size_t i = 0; i < tids.size(); ++i) {
    const std::string text = TextOf(language, tids[i]);
    if (text.empty()) continue;
    if (all) all->push_back(text);
    texts[i] = Base::Text::ToLowerInvariant(text);
  }
  return texts;
}

const char* NameOf(RecognitionErrorType type) {
  switch (type) {
    case RecognitionErrorType::RecordingTimeout:
      return "RecordingTimeout";
    case RecognitionErrorType::Network:
      return "Network";
    case RecognitionErrorType::ServiceNoVoiceDetected:
      return "ServiceNoVoiceDetected";
    case RecognitionErrorType::Service:
      return "Service";
    case RecognitionErrorType::None:
      return "None";
  }
  // Reached just for a number that is no enumerator, as the switch covers the named ones by
  // returning.
  return "Unknown";
}

// Apostrophes and hyphens are not separators, so "it's" stays one word.
bool IsSeparator(char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '.' || c == ',' || c == '?' || c == '!';
}

// Walks the transcript token by token and compares whole tokens. In "red, blue" the comma and the
// space enclose an empty token, which the end > start test skips; "blue" is then compared in full.
// The comparison is case-sensitive, so callers lower-case both sides first.
bool HasWord(const std::string& transcript, const std::string& word) {
  std::size_t start = 0;
  while (start <= transcript.size()) {
    std::size_t end = start;
    while (end < transcript.size() && !IsSeparator(transcript[end])) ++end;
    if (end > start && transcript.compare(start, end - start, word) == 0 &&
        end - start == word.size())
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// ---- the answer set -----------------------------------------------------------------------------

ConversationAnswers::ConversationAnswers(std::vector<std::string> answerTids, bool allowNative,
                                         bool exactEntryOnly,
                                         std::vector<std::string> wrongAnswerTids)
    : Tids(std::move(answerTids)),
      AllowNative(allowNative),
      ExactEntryOnly(exactEntryOnly),
      WrongAnswerTids(std::move(wrongAnswerTids)) {
  const LanguagePtr robo = LocalizatorWQK::RoboEnglish();
  const LanguagePtr current = Localizator::CurrentLanguage();
  // AllTexts receives the English texts first and then, if allowed, the native ones. The wrong
  // answers are left out of it by passing null, so they are not among the texts handed to the
  // recording.
  EnglishTexts = Texts(robo, Tids, &AllTexts);
  if (AllowNative) NativeTexts = Texts(current, Tids, &AllTexts);
  WrongAnswers = Texts(robo, WrongAnswerTids, nullptr);

  const auto& description = WordvaleGameState::GeneralDescription();
  // The sound-alikes do not depend on AllowNative: they are native spellings of the English
  // answer, and a hit later counts as an English success.
  if (!description || !current) return;
  for (std::size_t i = 0; i < Tids.size(); ++i) {
    for (const Platform::Ref<WordDescription>& word : description->Words) {
      if (!word || word->FirstNameTid() != Tids[i]) continue;
      for (const WordsSoundsLike& soundsLike : word->NativeWordsSoundLike) {
        if (soundsLike.Language != current->Name()) continue;
        // A text listed twice keeps its first answer.
        for (const std::string& text : soundsLike.Words)
          NativeWordsSoundLike.emplace(text, static_cast<std::int32_t>(i));
      }
      // Only the first description with this tid is used; a later one with the same tid adds
      // nothing.
      break;
    }
  }
}

const std::string& ConversationInitAnswersStep::FirstAnswerTid() const {
  // The method returns a reference, so the empty result needs an object that outlives the call.
  static const std::string none;
  return _answerTids.empty() ? none : _answerTids.front();
}

void ConversationInitAnswersStep::OnBegin() {
  // The set has to be stored before the next step begins, because a listening step reads it as
  // soon as it starts.
  _conversation->SetAnswers(std::make_shared<ConversationAnswers>(
      _answerTids, _allowNativeAnswers, _exactEntryOnly, _wrongAnswerTids));
  BeginNext(_nextStep);
}

// ---- checks -------------------------------------------------------------------------------------

std::int32_t ConversationListeningStep::CheckResult(
    const std::string& transcript, const std::vector<std::optional<std::string>>& texts,
    bool exactEntryOnly) {
  // The result is the position of the first matching text in the list, not a place in the
  // transcript; -1 means no match.
  if (texts.empty()) return -1;
  const std::string lower = Base::Text::ToLowerInvariant(transcript);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // A hole is a tid that had no text. It is logged and skipped, and the positions after it keep
    // their meaning.
    if (!texts[i]) {
      LogUtil::LogError(
          Base::Format("Found answer == null in allowed answers list at position {0}", i));
      continue;
    }
    const std::string entry = Base::Text::ToLowerInvariant(*texts[i]);
    // An entry containing a space is searched as a substring even in exact mode, since HasWord
    // compares single tokens and could never find it. For "a catalog", the entry "cat" matches in
    // loose mode and fails in exact mode.
    const bool matches = !exactEntryOnly || entry.find(' ') != std::string::npos
                             ? lower.find(entry) != std::string::npos
                             : HasWord(lower, entry);
    if (matches) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t ConversationListeningStep::CheckSoundLike(
    const std::string& transcript, const std::map<std::string, std::int32_t>& map) {
  const std::string lower = Base::Text::ToLowerInvariant(transcript);
  // The map is walked in key order, so the alphabetically first text found wins, not the longest.
  // With "kat" giving 0 and "katze" giving 1, the transcript "katze" returns 0.
  for (const auto& [text, index] : map)
    if (lower.find(Base::Text::ToLowerInvariant(text)) != std::string::npos) return index;
  return -1;
}

// ---- listening ----------------------------------------------------------------------------------

void ConversationListeningStep::OnBegin() {
  const auto& answers = _conversation->Answers();
  if (!answers) {
    // Authored only after an init-answers step; without one nothing counts as an answer.
    LogUtil::LogError("[Conversation] The listening step '" + Name() +
                      "' has no answer set; the conversation completes with failure");
    _conversation->Complete(false);
    return;
  }
  _conversation->StartRecording(answers->AllTexts);
}

// Tolerates a step without a conversation and a conversation without an avatar. The recording is
// stopped in either case where there is a conversation.
void ConversationListeningStep::OnStop() {
  if (IConversationTargetAvatar* avatar = _conversation ? _conversation->Avatar() : nullptr) {
    avatar->SetListening(false);
    avatar->SetThinking(false);
  }
  if (_conversation) _conversation->StopRecording();
}

// Gives the lower-cased form, as EnglishTexts holds it, and skips tids without text.
std::string ConversationListeningStep::FirstEnglishText() const {
  const auto& answers = _conversation->Answers();
  if (!answers) return {};
  for (const auto& text : answers->EnglishTexts)
    if (text) return *text;
  return {};
}

void ConversationListeningStep::Report(const RecognitionError& error,
                                       const std::string& status) const {
  LexvaleAnalyticTracker::TrackAttemptToSayWord(FirstEnglishText(), status, error.RecordDuration);
}

// Uploading is optional: without a service layer or an uploader the result is silently not sent.
// Callers set CheckAnswerResult first, because the outcome travels inside the error object.
void ConversationListeningStep::Upload(const std::shared_ptr<RecognitionError>& error) const {
  if (const auto layer = WordvaleGameState::Services())
    if (const auto uploader = layer->TryGetService<RecognitionResultUploader>())
      uploader->ReportRecognitionResult(error);
}

void ConversationListeningStep::ProcessAnswerResult(
    const std::shared_ptr<RecognitionError>& recognitionError) {
  const std::string& transcript = recognitionError->AllResults;
  LogUtil::Log("ConversationListeningStep.ProcessAnswerResult '" + transcript + "'");
  const auto answers = _conversation->Answers();
  if (!answers) return;
  // An empty transcript counts as silence if a silence step is authored, and then nothing is
  // uploaded. Otherwise it runs on through the checks below.
  if (transcript.empty()) {
    Report(*recognitionError, "FailedNoVoiceDetectedByService");
    if (OnSilence.IsSet()) {
      SilencePath();
      return;
    }
  }
  // Wrong answers are tested first and overrule a right one in the same transcript: with "dog"
  // wrong and "cat" right, "dog or cat" fails.
  const bool wrong = CheckResult(transcript, answers->WrongAnswers, answers->ExactEntryOnly) >= 0;
  if (!wrong) {
    std::int32_t index = CheckResult(transcript, answers->EnglishTexts, answers->ExactEntryOnly);
    // Sound-alikes are consulted only after the English texts fail. Both give an index into Tids,
    // so the code below need not know which one matched.
    if (index < 0) index = CheckSoundLike(transcript, answers->NativeWordsSoundLike);
    if (index >= 0) {
      _conversation->SetLastAnsweredTid(answers->Tids[static_cast<std::size_t>(index)]);
      // The uploads go before the next step: it may start listening again at once.
      Report(*recognitionError, "Success");
      recognitionError->CheckAnswerResult = CheckAnswerResult::Success;
      Upload(recognitionError);
      BeginNext(AnsweredStep);
      return;
    }
    // Without a native step a native answer is not looked for, and the transcript falls through to
    // the failure below.
    if (answers->AllowNative && NativeAnsweredStep.IsSet()) {
      index = CheckResult(transcript, answers->NativeTexts, answers->ExactEntryOnly);
      if (index >= 0) {
        _conversation->SetLastAnsweredTid(answers->Tids[static_cast<std::size_t>(index)]);
        Report(*recognitionError, "SuccessNative");
        recognitionError->CheckAnswerResult = CheckAnswerResult::SuccessNative;
        Upload(recognitionError);
        BeginNext(NativeAnsweredStep);
        return;
      }
    }
  }
  std::string all;
  for (const std::string& text : answers->AllTexts) all += (all.empty() ? "" : ", ") + text;
  LogUtil::Log(Base::Format("Final result wrong '{0}' != {1}", transcript, all));
  // An empty transcript was already reported above, so this keeps one attempt from being tracked
  // twice.
  if (!transcript.empty()) Report(*recognitionError, "FailedWordNotRecognized");
  recognitionError->CheckAnswerResult = CheckAnswerResult::FailedWordNotRecognized;
  Upload(recognitionError);
  ErrorPath();
}

void ConversationListeningStep::ProcessAnswerError(
    const std::shared_ptr<RecognitionError>& recognitionError) {
  const RecognitionErrorType type = recognitionError->ErrorType();
  LogUtil::Log(Base::Format("ConversationListeningStep.ProcessAnswerError recognitionError='{0}'",
                            NameOf(type)));
  // Raises the combined and the error counter but not the silence counter, so it does not use up
  // the first-silence step.
  if (type == RecognitionErrorType::ServiceNoVoiceDetected && OnNoVoiceByService.IsSet()) {
    _conversation->SetSilenceOrNoVoiceCounter(_conversation->SilenceOrNoVoiceCounter() + 1);
    _conversation->SetErrorCounter(_conversation->ErrorCounter() + 1);
    if (_maxErrors != 0 && _conversation->ErrorCounter() >= _maxErrors &&
        OnMaxErrorsReached.IsSet())
      BeginNext(OnMaxErrorsReached);
    else
      BeginNext(OnNoVoiceByService);
    return;
  }
  if (type == RecognitionErrorType::RecordingTimeout && OnSilence.IsSet()) {
    SilencePath();
    return;
  }
  // Takes the remaining errors, and also silence or missing voice when no step is authored for
  // them.
  ErrorPath();
}

void ConversationListeningStep::SilencePath() {
  _conversation->SetSilenceCounter(_conversation->SilenceCounter() + 1);
  _conversation->SetSilenceOrNoVoiceCounter(_conversation->SilenceOrNoVoiceCounter() + 1);
  _conversation->SetErrorCounter(_conversation->ErrorCounter() + 1);
  // Here a limit of 0 means no limit. With a limit of 3, three silences in a row lead to
  // OnFirstSilence, OnSilence and OnMaxErrorsReached, given that these steps are set. The error
  // counter is shared with wrong answers, so after two of those even the first silence reaches the
  // limit.
  if (_maxErrors != 0 && _conversation->ErrorCounter() >= _maxErrors && OnMaxErrorsReached.IsSet())
    BeginNext(OnMaxErrorsReached);
  else if (_conversation->SilenceCounter() == 1 && OnFirstSilence.IsSet())
    BeginNext(OnFirstSilence);
  else
    BeginNext(OnSilence);
}

void ConversationListeningStep::ErrorPath() {
  // The count is raised before the comparison: with a limit of 2 the first error gives 1 < 2 and
  // goes to OnError, and the second reaches the limit.
  _conversation->SetErrorCounter(_conversation->ErrorCounter() + 1);
  // At the limit (always, without one) OnMaxErrorsReached; a conversation authored without it
  // goes on to OnError rather than to a step that is not there.
  if (_conversation->ErrorCounter() < _maxErrors || !OnMaxErrorsReached.IsSet())
    BeginNext(OnError);
  else
    BeginNext(OnMaxErrorsReached);
}

}  // namespace Velmoor::App::Wordvale
