#pragma once
// The recognizer's debug canvas (a scene component of the English game's content): the last
// result, the microphone's state and level, and the emulator's panel of answer buttons. Every
// field may be missing; whoever uses one checks it.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Wordvale {

struct RecordingAnswerButton {
  Platform::Ref<Platform::RichTextUI> TitleText;
  Platform::Ref<Platform::Button> Button;
};

class RecordingCanvas : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::RichTextUI> ResultText;
  Platform::Ref<Platform::GameObject> EmulatorPanel;
  RecordingAnswerButton CorrectAnswer;
  RecordingAnswerButton NotCorrectAnswer;
  RecordingAnswerButton NetworkErrorButton;
  RecordingAnswerButton ServiceErrorButton;
  Platform::Ref<Platform::Image> MicrophoneImage;
  Platform::Ref<Platform::RichTextUI> MicrophoneLevel;

  void SetResultText(std::string_view text) {
    if (ResultText) ResultText->SetText(text);
  }
  void SetMicrophoneColor(const Platform::Color& color) {
    if (MicrophoneImage) MicrophoneImage->SetColor(color);
  }
};

}  // namespace Velmoor::App::Wordvale
