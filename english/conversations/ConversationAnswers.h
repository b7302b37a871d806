#pragma once
// The answer set of a listening: the answer tids and the texts that count as each (their robot
// English, the child's own language when allowed, and the words of the child's language that
// recognition may return instead of the English word), and the texts of known wrong answers.
// Built once by an init-answers step from the texts the localizer has at that moment.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "english/conversations/ConversationStep.h"

namespace Velmoor::App::Wordvale {

class ConversationAnswers {
 public:
  // Reads the texts of RoboEnglish and of the current interface language, and the sound-alikes
  // of the general description's words for the interface language.
  ConversationAnswers(std::vector<std::string> answerTids, bool allowNative, bool exactEntryOnly,
                      std::vector<std::string> wrongAnswerTids);

  std::vector<std::string> Tids;
  bool AllowNative = false;
  bool ExactEntryOnly = false;
  // Lower-cased, index i for answer i; none where the tid has no text.
  std::vector<std::optional<std::string>> EnglishTexts;
  // Ordered by text, so the first match of a transcript does not depend on hashing.
  std::map<std::string, std::int32_t> NativeWordsSoundLike;
  std::vector<std::optional<std::string>> NativeTexts;
  // What the recognizer is given: the English texts as written, then the native ones.
  std::vector<std::string> AllTexts;
  std::vector<std::optional<std::string>> WrongAnswers;
  std::vector<std::string> WrongAnswerTids;
};

// Builds the answer set, stores it on the conversation and goes on.
class ConversationInitAnswersStep final : public ConversationStepBase {
 public:
  ConversationInitAnswersStep() = default;
  const std::string& FirstAnswerTid() const;

  bool _allowNativeAnswers = false;
  bool _exactEntryOnly = false;
  std::vector<std::string> _answerTids;
  std::vector<std::string> _wrongAnswerTids;
  ConversationStepLink _nextStep;

 protected:
  void OnBegin() override;
};

// Listens for the answer and continues with the step linked for the outcome. Every outcome
// counts on the conversation's counters, which nothing resets during its run, so silences,
// no-voice results and wrong answers all count towards _maxErrors.
class ConversationListeningStep final : public ConversationStepBase {
 public:
  ConversationListeningStep() = default;

  void ProcessAnswerResult(const std::shared_ptr<RecognitionError>& recognitionError) override;
  void ProcessAnswerError(const std::shared_ptr<RecognitionError>& recognitionError) override;

  // The index of the first entry the transcript holds (a whole word when exact entry applies);
  // -1 for none. Null entries are logged and skipped.
  static std::int32_t CheckResult(const std::string& transcript,
                                  const std::vector<std::optional<std::string>>& texts,
                                  bool exactEntryOnly);
  // The answer of the first sound-alike text the transcript holds; -1 for none.
  static std::int32_t CheckSoundLike(const std::string& transcript,
                                     const std::map<std::string, std::int32_t>& map);

  ConversationStepLink AnsweredStep;
  ConversationStepLink NativeAnsweredStep;
  ConversationStepLink OnFirstSilence;
  ConversationStepLink OnSilence;
  ConversationStepLink OnNoVoiceByService;
  ConversationStepLink OnError;
  std::int32_t _maxErrors = 0;  // 0: no limit
  ConversationStepLink OnMaxErrorsReached;

 protected:
  void OnBegin() override;
  void OnStop() override;

 private:
  void SilencePath();
  void ErrorPath();
  void Report(const RecognitionError& error, const std::string& status) const;
  void Upload(const std::shared_ptr<RecognitionError>& error) const;
  std::string FirstEnglishText() const;
};

}  // namespace Velmoor::App::Wordvale
