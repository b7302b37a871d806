#pragma once
// The pointer side of input modules: one PointerEventData per pointer id, kept across frames, and
// the press, move and drag steps shared by the mouse and the touches.

#include <array>
#include <map>
#include <memory>

#include "platform/ui/events/BaseInputModule.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/Touch.h"

namespace Platform {

class PointerInputModule : public BaseInputModule {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  struct MouseButtonEventData {
    PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
    std::shared_ptr<PointerEventData> buttonData;

    bool PressedThisFrame() const {
      return buttonState == PointerEventData::FramePressState::Pressed ||
             buttonState == PointerEventData::FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
      return buttonState == PointerEventData::FramePressState::Released ||
             buttonState == PointerEventData::FramePressState::PressedAndReleased;
    }
  };

  class MouseState {
   public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    MouseButtonEventData& GetButtonState(PointerEventData::InputButton button) {
      return buttons_[static_cast<int>(button)];
    }
    void SetButtonState(PointerEventData::InputButton button,
                        PointerEventData::FramePressState state,
                        std::shared_ptr<PointerEventData> data);

   private:
    std::array<MouseButtonEventData, 3> buttons_;
  };

  bool IsPointerOverGameObject(int pointerId) const override;

 protected:
  // The data of a pointer; with `create`, made when missing. Returns whether it was made.
  bool GetPointerData(int id, std::shared_ptr<PointerEventData>& data, bool create);
  void RemovePointerData(const PointerEventData& data);
  std::shared_ptr<PointerEventData> GetLastPointerEventData(int id) const;
  // The touch's pointer data for this frame, raycast; `pressed` on its first frame, `released` on
  // its last.
  std::shared_ptr<PointerEventData> GetTouchPointerEventData(const Touch& input, bool& pressed,
                                                             bool& released);
  // The mouse's three buttons for this frame: the left one raycast, the others copies of it.
  MouseState& GetMousePointerEventData(int id = 0);
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  static PointerEventData::FramePressState StateForMouseButton(int buttonId);
  static bool ShouldStartDrag(const Vector2& pressPosition, const Vector2& currentPosition,
                              float threshold, bool useDragThreshold);

  virtual void ProcessMove(PointerEventData& pointerEvent);
  virtual void ProcessDrag(PointerEventData& pointerEvent);
  // Exits everything every pointer hovers, forgets the pointers and clears the selection.
  void ClearSelection();
  // Deselects when the press lands on something that would not keep the selection.
  void DeselectIfSelectionChanged(const Ref<Platform::GameObject>& currentOverGo,
                                  BaseEventData& pointerEvent);

  std::map<int, std::shared_ptr<PointerEventData>> pointerData_;

 private:
  MouseState mouseState_;
};

}  // namespace Platform
