/*
 * Plays a speech recognizer from button clicks and delayed calls. StartRecording puts up the
 * answer buttons and arms the timeout; picking an answer ends the recording, swaps the timeout for
 * a result delay and offers the error buttons until the result or an error closes the listening.
 * Both waits share one pending timer, so starting a wait first kills the one before it.
 */
#include "english/speech/RecognitionManagerEmulator.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

namespace {

const Platform::Color kEmulatorYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const Platform::Color kEmulatorRed{1.0f, 0.0f, 0.0f, 1.0f};

void ShowEmulatorButton(const RecordingAnswerButton& button, bool show) {
  if (button.Button) button.Button->GameObject()->SetActive(show);
}

}  // namespace

void RecognitionManagerEmulator::Initialize() {
  if (createCanvas_) canvas_ = createCanvas_();
  if (canvas_) {
    // The listeners hold the emulator weakly, so a button that outlives it neither keeps it alive
    // nor calls into it.
    const std::weak_ptr<RecognitionManagerEmulator> weak = weak_from_this();
    const auto connect = [weak](const RecordingAnswerButton& button, void (RecognitionManagerEmulator::*handler)()) {
      if (!button.Button) return;
      button.Button->OnClick().AddListener([weak, handler] {
        if (const auto self = weak.lock()) ((*self).*handler)();
      });
    };
    connect(canvas_->NotCorrectAnswer, &RecognitionManagerEmulator::NotCorrectAnswerButtonClicked);
    connect(canvas_->NetworkErrorButton, &RecognitionManagerEmulator::NetworkErrorHandle);
    connect(canvas_->ServiceErrorButton, &RecognitionManagerEmulator::ServiceErrorHandle);
    // This button is only the template that StartRecording copies for each expected answer, so it
    // stays hidden itself.
    ShowEmulatorButton(canvas_->CorrectAnswer, false);
  }
  ShowErrorButtons(false);
  ShowAnswerButtons(false);
}

void RecognitionManagerEmulator::OnDispose() {
  // Runs while the canvas is still set, because stopping destroys the copied buttons and writes
  // the result text.
  StopRecording();
  if (canvas_) {
    if (canvas_->NotCorrectAnswer.Button) canvas_->NotCorrectAnswer.Button->OnClick().RemoveAllListeners();
    Platform::Object::Destroy(canvas_->GameObject());
  }
  canvas_ = {};
}

float RecognitionManagerEmulator::Duration() const { return Platform::Time::Time() - startTime_; }

std::shared_ptr<RecognitionError> RecognitionManagerEmulator::Outcome(RecognitionErrorType type,
                                                                      std::string message,
                                                                      float duration) const {
  return std::make_shared<RecognitionError>(type, std::move(message), duration, args_);
}

void RecognitionManagerEmulator::KillPending() {
  if (pending_) pending_.Kill();
  pending_ = {};
}

// Showing reveals just the wrong-answer button, as StartRecording makes the others; hiding also
// destroys the copies and empties both lists.
void RecognitionManagerEmulator::ShowAnswerButtons(bool show) {
  if (canvas_) ShowEmulatorButton(canvas_->NotCorrectAnswer, show);
  if (show) return;
  for (const auto& button : answerButtons_)
    if (button) Platform::Object::Destroy(button);
  answerButtons_.clear();
  shownAnswers_.clear();
}

void RecognitionManagerEmulator::ShowErrorButtons(bool show) {
  errorButtonsShown_ = show;
  if (!canvas_) return;
  ShowEmulatorButton(canvas_->NetworkErrorButton, show);
  ShowEmulatorButton(canvas_->ServiceErrorButton, show);
}

void RecognitionManagerEmulator::StartRecording(const StartRecordingArgs& args) {
  started_ = true;
  startTime_ = Platform::Time::Time();
  // A copy of the arguments, since the outcomes built later, after this call has returned, carry
  // them.
  args_ = std::make_shared<const StartRecordingArgs>(args);
  ShowAnswerButtons(true);
  if (canvas_) {
    canvas_->SetMicrophoneColor(kEmulatorYellow);
    canvas_->SetResultText("Start:");
  }
  const std::weak_ptr<RecognitionManagerEmulator> weak = weak_from_this();
  for (const std::string& answer : args.Answers) {
    // Recorded before the canvas check, so ShownAnswers lists the answers even when there is no
    // canvas to draw them on.
    shownAnswers_.push_back(answer);
    if (!canvas_ || !canvas_->CorrectAnswer.Button) continue;
    const Platform::Ref<Platform::GameObject> copy = Platform::Object::Instantiate(
        canvas_->CorrectAnswer.Button->GameObject(),
        canvas_->CorrectAnswer.Button->Transform()->Parent());
    const Platform::Ref<Platform::RichTextUI> title =
        copy->GetComponentInChildren<Platform::RichTextUI>();
    if (title) title->SetText(answer);
    if (const auto button = copy->GetComponent<Platform::Button>())
      button->OnClick().AddListener([weak, answer] {
        if (const auto self = weak.lock()) self->CorrectAnswerButtonClicked(answer);
      });
    // The copy is taken from the hidden template and has to be switched on.
    copy->SetActive(true);
    answerButtons_.push_back(copy);
  }
  if (canvas_ && canvas_->NotCorrectAnswer.Button)
    canvas_->NotCorrectAnswer.Button->Transform()->SetAsFirstSibling();
  recordingStarted_.Raise();
  KillPending();
  // With no pick, a listening started at 20 s ends at 30 s: the recording finishes first, then the
  // timeout error follows with a duration of 0.
  pending_ = Platform::Tweens::DelayedCall(TimeoutSeconds, [weak] {
    const auto self = weak.lock();
    if (!self) return;
    // Forgotten before the events go out, so a handler that stops the recording does not kill the
    // call it is running in.
    self->pending_ = {};
    self->started_ = false;
    self->recordingFinished_.Raise();
    self->error_.Raise(self->Outcome(RecognitionErrorType::RecordingTimeout, "", 0));
    self->ShowAnswerButtons(false);
  });
}

// Ends the recording but not the listening: started_ stays true until the result or an error
// arrives. ScheduleResult replaces the timeout, which therefore cannot fire after a pick.
void RecognitionManagerEmulator::Pick(const std::string& transcript, float length) {
  ShowAnswerButtons(false);
  recordingFinished_.Raise();
  recognitionStarted_.Raise(length, args_ ? args_->Tag : std::string());
  if (canvas_) canvas_->SetMicrophoneColor(kEmulatorRed);
  ShowErrorButtons(true);
  pickedTranscript_ = transcript;
  ScheduleResult();
}

void RecognitionManagerEmulator::ScheduleResult() {
  KillPending();
  pending_ = Platform::Tweens::DelayedCall(ResultDelaySeconds, [weak = weak_from_this()] {
    const auto self = weak.lock();
    if (!self) return;
    self->pending_ = {};
    // The state is settled before the result is raised and nothing follows it, so a handler may
    // start the next listening at once.
    self->ShowErrorButtons(false);
    self->started_ = false;
    if (self->canvas_ && self->pickedTranscript_ == "Something") self->canvas_->SetResultText("Something");
    // Counted from StartRecording, not from the pick: an answer clicked after 4 s is reported with
    // about 7 s, the result delay included.
    auto outcome = self->Outcome(RecognitionErrorType::None, "", self->Duration());
    outcome->AllResults = self->pickedTranscript_;
    self->finalResultReceived_.Raise(outcome);
  });
}

void RecognitionManagerEmulator::CorrectAnswerButtonClicked(const std::string& answer) {
  if (!started_) return;
  Pick(answer, 5);
}

void RecognitionManagerEmulator::NotCorrectAnswerButtonClicked() {
  if (!started_) return;
  Pick("Something", 0);
}

void RecognitionManagerEmulator::NetworkErrorHandle() {
  // With retry allowed, the error only restarts the result delay. The picked transcript and the
  // error buttons stay, so the same answer still arrives 3 s later unless another error is
  // clicked.
  if (args_ && args_->RetryOnNetworkConnections) {
    ScheduleResult();
    retryOnNetworkErrorStarted_.Raise();
    return;
  }
  KillPending();
  started_ = false;
  error_.Raise(Outcome(RecognitionErrorType::Network, ServiceErrorMessage, Duration()));
  ShowErrorButtons(false);
}

// Unlike a network error, this one ends the listening whatever the retry setting; the pending
// result is killed first so that it cannot follow the error.
void RecognitionManagerEmulator::ServiceErrorHandle() {
  KillPending();
  started_ = false;
  error_.Raise(Outcome(RecognitionErrorType::Service, ServiceErrorMessage, Duration()));
  ShowErrorButtons(false);
}

void RecognitionManagerEmulator::StopRecording() {
  ShowAnswerButtons(false);
  ShowErrorButtons(false);
  KillPending();
  // Raised only for a listening still open, so stopping an idle emulator just hides the buttons
  // and updates the log and text.
  if (started_) recordingFinished_.Raise();
  started_ = false;
  Quarn::LogUtil::Log(*this, "Stop");
  if (canvas_) canvas_->SetResultText("Stop:");
}

}  // namespace Velmoor::App::Wordvale
