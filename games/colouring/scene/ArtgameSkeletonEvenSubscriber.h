#pragma once
// Relays a skeletal animation's events to editor event slots: the animation's events call
// SkeletonEvent with their text, and every string entry whose CheckArgument equals that text
// invokes its slots, entries and slots in their order. Nothing matches on event names: those,
// and the entries without an argument, are configuration only.

#include <string>
#include <vector>

#include "games/colouring/detail/ArtgameTypeParts.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Artgame {

// An animation event's name and the slots meant for it.
class EventBinding {
 public:
  const std::string& EventName() const noexcept { return _eventName; }
  std::vector<Platform::InspectorEvent<>>& Events() noexcept { return _events; }

 private:
  friend void detail::RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

  std::string _eventName;
  std::vector<Platform::InspectorEvent<>> _events;
};

// The slots that an event with the text CheckArgument invokes.
class EventBindingString {
 public:
  const std::string& EventName() const noexcept { return _eventName; }
  const std::string& CheckArgument() const noexcept { return _checkArgument; }
  std::vector<Platform::InspectorEvent<>>& Events() noexcept { return _events; }

 private:
  friend void detail::RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

  std::string _eventName;
  std::string _checkArgument;
  std::vector<Platform::InspectorEvent<>> _events;
};

class ArtgameSkeletonEvenSubscriber : public Platform::MonoBehaviour {
 public:
  ArtgameSkeletonEvenSubscriber() = default;

  std::vector<EventBinding>& Events() noexcept { return _events; }
  std::vector<EventBindingString>& StringArgumentEvents() noexcept { return _stringArgumentEvents; }

  void SkeletonEvent(const std::string& argument);

 private:
  friend void detail::RegisterArtgameSceneTypes(Base::Reflection::ModuleBuilder& module);

  std::vector<EventBinding> _events;
  std::vector<EventBindingString> _stringArgumentEvents;
};

}  // namespace Velmoor::App::Artgame
