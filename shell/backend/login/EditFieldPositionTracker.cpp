/*
 * Lifts a form while the keyboard covers its edit element. StartTrack runs Track as a coroutine on
 * the main task host; each frame it compares the keyboard's visibility with the last one seen and
 * calls MoveForm or restores the start position. A token shared between the tracker and the
 * coroutine is the only way the loop is told to stop.
 */
#include "shell/backend/login/EditFieldPositionTracker.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/engine/RectTransformUtil.h"
#include "platform/device/OnScreenKeyboard.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::Rarerar::Account {

EditFieldPositionTracker::EditFieldPositionTracker(Platform::Ref<Platform::RectTransform> form,
                                                   Platform::Ref<Platform::RectTransform> edit)
    : _formRectTransform(std::move(form)), _editRectTransform(std::move(edit)) {}

EditFieldPositionTracker::~EditFieldPositionTracker() { StopTrack(); }

Platform::Rect EditFieldPositionTracker::KeyboardArea() {
  Platform::Device::IOnScreenKeyboard& keyboard = Platform::Device::OnScreenKeyboard();
  if (keyboard.IsSupported()) return keyboard.Area();
  if (!TouchKeyboardVisible) return {};
  const auto width = static_cast<float>(Platform::Screen::Width());
  const auto height = static_cast<float>(Platform::Screen::Height());
  // Rect with y counted from the top: on a 1080 × 1920 screen this is {0, 960, 1080, 960}.
  return {0.0f, height / 2.0f, width, height / 2.0f};
}

bool EditFieldPositionTracker::KeyboardVisible() {
  Platform::Device::IOnScreenKeyboard& keyboard = Platform::Device::OnScreenKeyboard();
  return keyboard.IsSupported() ? keyboard.Visible() : TouchKeyboardVisible;
}

void EditFieldPositionTracker::StartTrack() {
  StopTrack();
  // Each run gets its own token. An old loop that wakes after a restart still sees its own token
  // cancelled and can't run beside the new one.
  _token = std::make_shared<CancellationToken>();
  Reo::TaskHost::Main().TaskHostComponent()->StartCoroutine(Track(_token));
}

void EditFieldPositionTracker::StopTrack() {
  if (!_token) return;
  _token->Canceled = true;
  _token.reset();
}

// The token is taken by value, so it lives in the coroutine. After every wait it is tested before
// any member, since the tracker may have been destroyed meanwhile.
Platform::Routine EditFieldPositionTracker::Track(std::shared_ptr<CancellationToken> token) {
  co_await Platform::EndOfFrame{};
  if (token->Canceled || !_formRectTransform) co_return;
  _startPosition = _formRectTransform->Position();
  _keyboardOpened = false;
  if (auto ui = App::AppContext::UI()) _uiWorldBounds = ui->GetWorldBounds();
  while (!token->Canceled && _formRectTransform) {
    const bool visible = KeyboardVisible();
    if (visible != _keyboardOpened) {
      _keyboardOpened = visible;
      if (visible) {
        // Measured only on opening, while the form is still at its start position. Measuring again
        // after a lift would count that lift twice.
        if (_editRectTransform)
          _editBoxBounds = Quarn::Engine::RectTransformUtil::GetWorldBounds(_editRectTransform);
        MoveForm(true);
      } else {
        _formRectTransform->SetPosition(_startPosition);
      }
    } else if (visible) {
      MoveForm(false);
    }
    co_await Platform::EndOfFrame{};
  }
}

void EditFieldPositionTracker::MoveForm(bool forced) {
  const Platform::Rect area = KeyboardArea();
  // On opening the move is forced: the area may equal that of the previous opening although the
  // form has since gone back to its start.
  if (!forced && area == _lastKeyBoardArea) return;
  _lastKeyBoardArea = area;
  Quarn::LogUtil::Log("Keyboard area " + area.ToString());

  const auto screenHeight = static_cast<float>(Platform::Screen::Height());
  const float keyboardTop = area.Height() == 0.0f ? screenHeight / 3.0f : area.Y();
  const float uiBottom = _uiWorldBounds.Center().y - _uiWorldBounds.Extents().y;
  const float uiHeight = 2.0f * _uiWorldBounds.Extents().y;
  const float editBottom = _editBoxBounds.Center().y - _editBoxBounds.Extents().y;
  // With the UI from -5 to 5, a 1920 high screen, the keyboard top at 960 and the element's bottom
  // at -2, the lift is -5 + 0.5 × 10 + 2 - 0.02 = 1.98. With the bottom at 1 the result is
  // negative and the form stays put.
  const float lift =
      std::max(0.0f, uiBottom + (screenHeight - keyboardTop) / screenHeight * uiHeight -
                         editBottom - Margin);
  // Counted from the start position, not the current one, so repeated moves don't add up.
  Platform::Vector3 position = _startPosition;
  position.y += lift;
  _formRectTransform->SetPosition(position);
}

}  // namespace Velmoor::Rarerar::Account
