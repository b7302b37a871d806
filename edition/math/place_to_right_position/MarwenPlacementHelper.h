#pragma once
// Small helpers the drag-and-place math activities share: the edition's shuffle (a fresh uniform
// key per element, so a random choice is the first of that order that qualifies), a one-shot
// effect clip, pointer points, the answer phrases and a colour's alpha. Main thread only.

#include <algorithm>
#include <utility>
#include <vector>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::Placement {

template <class T>
std::vector<T> Shuffled(const std::vector<T>& values) {
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(values.size());
  for (const T& value : values) keyed.emplace_back(Platform::Random::Value(), value);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> shuffled;
  shuffled.reserve(values.size());
  for (auto& [key, value] : keyed) shuffled.push_back(std::move(value));
  return shuffled;
}

// Nothing plays without a source or a clip (a template may leave either empty).
inline void PlayOneShot(const Platform::Ref<Platform::AudioSource>& source,
                        const Platform::Ref<Platform::AudioClip>& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

// The behaviour's five pointer events without handlers.
inline void ClearPointerEvents(Velmoor::Lib::Util::SimpleDraggableBehaviour& draggable) {
  draggable.PointerDown.Clear();
  draggable.BeginDrag.Clear();
  draggable.Drag.Clear();
  draggable.EndDrag.Clear();
  draggable.PointerUp.Clear();
}

// The pointer's screen point with z 0.
inline Platform::Vector3 ScreenPoint(const Platform::PointerEventData& data) {
  const Platform::Vector2 position = data.Position();
  return Platform::Vector3(position.x, position.y, 0.0f);
}

// The behaviour's five pointer events handed to the controller at their screen points while its
// drag is enabled (the press switches the drag threshold off), replacing whatever was set.
inline void RoutePointerEvents(Velmoor::Lib::Util::SimpleDraggableBehaviour& draggable,
                               Context::Activities::IDraggableController& controller) {
  ClearPointerEvents(draggable);
  draggable.PointerDown.Subscribe([&controller](Platform::PointerEventData& data) {
    if (controller.IsDragDisabled()) return;
    data.SetUseDragThreshold(false);
    controller.OnHandlePointerDown(ScreenPoint(data));
  });
  draggable.BeginDrag.Subscribe([&controller](Platform::PointerEventData& data) {
    if (!controller.IsDragDisabled()) controller.OnHandleBeginDrag(ScreenPoint(data));
  });
  draggable.Drag.Subscribe([&controller](Platform::PointerEventData& data) {
    if (!controller.IsDragDisabled()) controller.OnHandleDrag(ScreenPoint(data));
  });
  draggable.EndDrag.Subscribe([&controller](Platform::PointerEventData& data) {
    if (!controller.IsDragDisabled()) controller.OnHandleEndDrag(ScreenPoint(data));
  });
  draggable.PointerUp.Subscribe([&controller](Platform::PointerEventData& data) {
    if (!controller.IsDragDisabled())
      controller.OnHandlePointerUp(ScreenPoint(data), data.Dragging());
  });
}

// One of the edition's praise or try-again phrases, kept by the controller; none without them.
template <class TController>
void PlayAnswerPhrase(TController& controller, bool right) {
  const auto& player = controller.ConversationPlayer();
  const auto& description = controller.MarwenDescription();
  if (!player || !description) return;
  const auto& phrases = right ? description->Common.RightAnswers : description->Common.WrongAnswers;
  if (!phrases.empty()) controller.KeepPlayback(player->PlayRandom(phrases));
}

inline Platform::Color WithAlpha(Platform::Color colour, float alpha) {
  colour.a = alpha;
  return colour;
}

}  // namespace Velmoor::Marwen::Core::Activities::Placement
