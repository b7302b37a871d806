#pragma once
// The safari game's own publish-subscribe channel: one process-wide registry from a GlobalEvents
// name to its handlers, each with a priority. Firing sorts the event's list by priority (lower
// first; a stable sort, so equal priorities keep their subscription order) and walks a copy of
// it, so handlers subscribed or unsubscribed during a firing count from the next one. A handler
// bound to an owner (an engine object or a weakly held object) is skipped once that owner is
// gone; it stays registered until it is unsubscribed or the registry is cleared, which the game
// state does whenever the game stops or reloads its scene. An error thrown by a handler ends the
// firing and reaches the firer. Main thread only.
//
//   EventsManager::Subscribe(GlobalEvents::TrainStopped,
//                            EventsManagerHandler::Bind(this, &Station::OnTrainStopped));
//   EventsManager::FireEvent(this, EventsManagerArgs::Make(GlobalEvents::TrainStopped));

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Safari {

// The numbers are data: listener entries and in-game states set in the scenes hold them.
enum class GlobalEvents : std::int32_t {
  LevelStart = 0,
  DragStart = 1,
  DragFinish = 2,
  AllContainersFull = 3,
  AllAnimalsFull = 4,
  TrainStarted = 5,
  TrainStopped = 6,
  CharacterInTrain = 7,
  CorrectCargoPlaced = 8,
  IncorrectCargoPlaced = 9,
  LevelComplete = 10,
  LocationRestarted = 11,
  ShowWindow = 12,
  HideWindow = 13,
  HideScreen = 14,
  ShowScreen = 15,
  WindowHidden = 16,
  BellPress = 17,
  HideBell = 18,
  ShowBell = 19,
  FirstTimeLaunch = 20,
  Connect = 21,
  AppPause = 22,
  LocationStateChanged = 23,
  Restart = 24,
  RestartRequest = 25,
  OnClick = 26,
  PostLoad = 27,
  CargoDestroy = 28,
  WinCorrectCargoPlaced = 29,
  WinIncorrectCargoPlaced = 30,
  CorrectCargoLeave = 31,
  CandyRewarded = 32,
  ShowReward = 33,
  AccountLoaded = 34,
  RewardAnimComplete = 35,
  SettingsChanged = 36,
  FullReset = 37,
  GameEnd = 38,
  GameFinal = 39,
  PandaInJapan = 40,
  PostLevelStart = 41,
  ShowOpening = 42,
  ShowGame = 43,
  ChangeLevelSet = 44,
  TrainStop2 = 45,
  TrainFromStation = 46,
  NEW_EVENT = 47,
};

// The base of every event's argument record; the bus routes by eventName alone.
class EventsManagerArgs {
 public:
  EventsManagerArgs() = default;
  explicit EventsManagerArgs(GlobalEvents name) : eventName(name) {}
  virtual ~EventsManagerArgs() = default;

  static std::shared_ptr<EventsManagerArgs> Make(GlobalEvents name) {
    return std::make_shared<EventsManagerArgs>(name);
  }

  GlobalEvents eventName = GlobalEvents::LevelStart;
};

class AccountLoadedEventArgs final : public EventsManagerArgs {
 public:
  AccountLoadedEventArgs() : EventsManagerArgs(GlobalEvents::AccountLoaded) {}
};

using EventsManagerArgsPtr = std::shared_ptr<EventsManagerArgs>;
using EventsManagerSender = Platform::Ref<Platform::Object>;

// A handler: a callable taking the sender (may be none) and the argument record. Two handlers
// bound to the same owner and member function are equal (so Unsubscribe finds them); a handler
// made from a lambda is equal only to its copies.
class EventsManagerHandler {
 public:
  using Signature = void(const EventsManagerSender&, const EventsManagerArgsPtr&);

  EventsManagerHandler() = default;
  // A free callable with no owner: always called.
  template <class F,
            class = std::enable_if_t<
                std::is_invocable_v<F&, const EventsManagerSender&, const EventsManagerArgsPtr&> &&
                !std::is_same_v<std::decay_t<F>, EventsManagerHandler>>>
  EventsManagerHandler(F&& callable)  // NOLINT: implicit, so lambdas pass as handlers
      : delegate_(std::forward<F>(callable)) {}

  // A member of an engine object (component, scene object, configuration asset): skipped once
  // the object is destroyed.
  template <class T>
  requires std::is_base_of_v<Platform::Object, T>
  static EventsManagerHandler Bind(T* owner, void (T::*method)(const EventsManagerSender&,
                                                               const EventsManagerArgsPtr&)) {
    if (owner == nullptr) throw Base::ArgumentNullException("owner");
    EventsManagerHandler h;
    h.delegate_ = Base::Delegate<Signature>::Bind(owner, method);
    h.engineOwner_ = Platform::Ref<Platform::Object>(owner);
    h.kind_ = OwnerKind::Engine;
    return h;
  }
  // A member of a plain object held by shared_ptr (a state, a controller): skipped once the
  // last owner released it.
  template <class T>
  static EventsManagerHandler Bind(const std::shared_ptr<T>& owner,
                                   void (T::*method)(const EventsManagerSender&,
                                                     const EventsManagerArgsPtr&)) {
    if (!owner) throw Base::ArgumentNullException("owner");
    EventsManagerHandler h;
    std::weak_ptr<T> weak = owner;
    Base::Delegate<Signature> bound = Base::Delegate<Signature>::Bind(owner.get(), method);
    // The identity stays the owner's and method's; the call goes through the weak handle.
    h.delegate_ = std::move(bound);
    h.weakOwner_ = std::weak_ptr<const void>(owner);
    h.kind_ = OwnerKind::Weak;
    return h;
  }
  // A callable whose life is tied to an engine object (a lambda capturing a component).
  template <class F>
  static EventsManagerHandler Owned(Platform::Ref<Platform::Object> owner, F&& callable) {
    EventsManagerHandler h(std::forward<F>(callable));
    h.engineOwner_ = std::move(owner);
    h.kind_ = OwnerKind::Engine;
    return h;
  }

  explicit operator bool() const noexcept { return static_cast<bool>(delegate_); }
  // False once the owner it was bound to is gone.
  bool IsOwnerAlive() const noexcept;
  void operator()(const EventsManagerSender& sender, const EventsManagerArgsPtr& args) const {
    delegate_(sender, args);
  }

  friend bool operator==(const EventsManagerHandler& a, const EventsManagerHandler& b) noexcept {
    return a.delegate_ == b.delegate_;
  }

 private:
  enum class OwnerKind : std::uint8_t { None, Engine, Weak };

  Base::Delegate<Signature> delegate_;
  Platform::Ref<Platform::Object> engineOwner_;
  std::weak_ptr<const void> weakOwner_;
  OwnerKind kind_ = OwnerKind::None;
};

struct EventsManager {
  // Priority 0.
  static void Subscribe(GlobalEvents eventName, EventsManagerHandler handler);
  // Appends an entry (the same handler may be subscribed more than once). A null handler is an
  // ArgumentNullException naming "handler".
  static void Subscribe(GlobalEvents eventName, EventsManagerHandler handler,
                        std::int32_t priority);
  // Removes the first entry of the event equal to the handler; nothing when there is none.
  static void Unsubscribe(GlobalEvents eventName, const EventsManagerHandler& handler);
  // Calls the handlers of args->eventName (every one sees the same record). A null record is an
  // ArgumentNullException naming "args".
  static void FireEvent(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  // Removes every list of every event.
  static void Clear();

  // Subscriptions of the event, dead owners included (for tests and diagnostics).
  static std::size_t SubscriptionCount(GlobalEvents eventName);
};

// The event's enumeration name parsed exactly (case-sensitive); other text is a
// Base::FormatException naming it.
GlobalEvents ParseGlobalEvent(std::string_view name);
// The enumeration name of an event.
std::string_view GlobalEventName(GlobalEvents event);

}  // namespace Velmoor::App::Safari
