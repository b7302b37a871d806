#pragma once
// ImmediateGui: the immediate-mode GUI pass that code draws into from a GUI callback (the debug
// overlays): the event being handled (a layout pass measures, a repaint pass draws), the skin's
// scroll-view style, scroll views, empty layout space, the rect of the last layout element, and
// GUI-to-screen points. Code reaches the pass being run through Current(); none is installed
// outside a pass, and drawing code without one draws nothing. Main thread only.

#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

enum class GuiEventType { Layout = 0, Repaint = 1, Other = 2 };

struct GuiStyle {
  RectOffset padding;
};

// A layout option of a GUI element (a fixed or an expanding size).
struct GuiLayoutOption {
  enum class Kind { Width, Height, ExpandWidth, ExpandHeight };
  Kind kind = Kind::Width;
  float value = 0.0f;
};

class ImmediateGui {
 public:
  virtual ~ImmediateGui() = default;

  // The pass being run, or none.
  static ImmediateGui* Current() noexcept;
  // Installs the pass (none uninstalls) and returns the one it replaces.
  static ImmediateGui* SetCurrent(ImmediateGui* gui) noexcept;

  virtual GuiEventType EventType() const = 0;
  virtual const GuiStyle& ScrollViewStyle() const = 0;
  // Starts a scroll view at the position; returns the position after this event's input. No
  // horizontal scrollbar style means the default styles.
  virtual Vector2 BeginScrollView(const Vector2& scrollPosition,
                                  const GuiStyle* horizontalScrollbar,
                                  const GuiStyle* verticalScrollbar,
                                  const std::vector<GuiLayoutOption>& options) = 0;
  virtual void EndScrollView() = 0;
  virtual void Space(float pixels) = 0;
  virtual Rect GetLastRect() const = 0;
  virtual Vector2 GuiToScreenPoint(const Vector2& guiPoint) const = 0;
};

}  // namespace Platform
