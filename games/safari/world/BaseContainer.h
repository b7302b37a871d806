#pragma once
// BaseContainer: a zone of the location into which the child drops cargo (a carriage, a paint
// bucket, the elephant's spot, the cat's seat). Every physics step it compares the cargo in its
// trigger zone with the step before: new cargo that its rules allow is accepted (moved under the
// container, CorrectCargoPlaced), the rest is rejected once per visit (IncorrectCargoPlaced, sent
// back when returnOnMismatch), accepted cargo that left is released (CorrectCargoLeave), and an
// accepted cargo that makes it full invokes ContainerFull. While the container itself is dragged
// (a carriage) it neither accepts nor releases, and a cargo still under the finger is judged only
// once it is dropped. Enabled containers are listed in Containers(), in
// the order they were enabled. Main thread only.

#include <string>
#include <vector>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"

namespace Platform {
class Renderer;
}

namespace Velmoor::App::Safari {

class BaseContainer;
class Cargo;
class DragRigidbody2D;

// The cargo events' records: the cargo and the container.
class CargoEventArgs : public EventsManagerArgs {
 public:
  Platform::Ref<Cargo> cargoObject;
  Platform::Ref<BaseContainer> containerObject;

 protected:
  CargoEventArgs(GlobalEvents name, Platform::Ref<Cargo> cargo,
                 Platform::Ref<BaseContainer> container)
      : EventsManagerArgs(name), cargoObject(std::move(cargo)),
        containerObject(std::move(container)) {}
};
class CorrectCargoEventArgs final : public CargoEventArgs {
 public:
  CorrectCargoEventArgs(Platform::Ref<Cargo> cargo, Platform::Ref<BaseContainer> container)
      : CargoEventArgs(GlobalEvents::CorrectCargoPlaced, std::move(cargo), std::move(container)) {}
};
class InvalidCargoEventArgs final : public CargoEventArgs {
 public:
  InvalidCargoEventArgs(Platform::Ref<Cargo> cargo, Platform::Ref<BaseContainer> container)
      : CargoEventArgs(GlobalEvents::IncorrectCargoPlaced, std::move(cargo),
                       std::move(container)) {}
};
class CorrectCargoLeaveArgs final : public CargoEventArgs {
 public:
  CorrectCargoLeaveArgs(Platform::Ref<Cargo> cargo, Platform::Ref<BaseContainer> container)
      : CargoEventArgs(GlobalEvents::CorrectCargoLeave, std::move(cargo), std::move(container)) {}
};

// The editor slot of accepted and rejected cargo: (cargo, container).
using CargoEngineEvent = Platform::InspectorEvent<Platform::Ref<Cargo>, Platform::Ref<BaseContainer>>;

class BaseContainer : public BetterBehaviour, public Platform::IPhysicsMessages2D {
 public:
  // The enabled containers, in the order they were enabled; destroyed ones drop out on disable.
  static const std::vector<Platform::Ref<BaseContainer>>& Containers();

  bool IsValidCargo(const Platform::Ref<Cargo>& cargo) const;
  bool IsForbidden(const Platform::Ref<Cargo>& cargo) const;
  // Accepted and still inside.
  bool Contains(const Platform::Ref<Cargo>& cargo) const;
  virtual bool isFull() const = 0;
  virtual bool WinConditionMet() const { return isFull(); }
  void OnContainerFull() { _containerFull.Invoke(); }

  bool GenerateErrorOnMismatch() const noexcept { return generateErrorOnMismatch; }
  void SetGenerateErrorOnMismatch(bool value) noexcept { generateErrorOnMismatch = value; }
  bool ReturnOnMismatch() const noexcept { return returnOnMismatch; }
  void SetReturnOnMismatch(bool value) noexcept { returnOnMismatch = value; }
  bool WinCondition() const noexcept { return winCondition; }
  void SetWinCondition(bool value) noexcept { winCondition = value; }
  bool MarkCargoAsSlotted() const noexcept { return markCargoAsSlotted; }
  const std::vector<std::string>& ForbiddenTags() const noexcept { return forbiddenTags; }
  void SetForbiddenTags(std::vector<std::string> tags) { forbiddenTags = std::move(tags); }
  const std::vector<Platform::Ref<Cargo>>& CurrentValidCargo() const noexcept {
    return currentValidCargo;
  }
  const std::vector<Platform::Ref<Cargo>>& CargoThisFrame() const noexcept {
    return cargoThisFrame;
  }
  const std::vector<Platform::Ref<Cargo>>& CargoLastFrame() const noexcept {
    return cargoLastFrame;
  }

  CargoEngineEvent& CorrectCargoPlaced() noexcept { return _correctCargoPlaced; }
  CargoEngineEvent& IncorrectCargoPlaced() noexcept { return _incorrectCargoPlaced; }
  Platform::InspectorEvent<>& ContainerFull() noexcept { return _containerFull; }

  void OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) override;
  void OnTriggerStay2D(Platform::Ref<Platform::Collider2D> other) override;

 protected:
  BaseContainer() = default;

  virtual void HandleCargoEnter(const Platform::Ref<Cargo>& cargo) = 0;
  virtual void HandleCargoLeave(const Platform::Ref<Cargo>& cargo) = 0;
  virtual bool ValidateCargo(const std::vector<std::string>& cargoTags) const = 0;
  // The creation hook; derived containers run it first.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  Platform::Ref<Platform::Renderer> SortRenderer() const noexcept { return _sortRenderer; }
  std::vector<Platform::Ref<Cargo>> cargoThisFrame;
  std::vector<Platform::Ref<Cargo>> cargoLastFrame;
  std::vector<Platform::Ref<Cargo>> currentValidCargo;
  bool _refreshSorting = false;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void SeeCargo(const Platform::Ref<Platform::Collider2D>& other);
  void Accept(const Platform::Ref<Cargo>& cargo);
  void Reject(const Platform::Ref<Cargo>& cargo);
  void Release(const Platform::Ref<Cargo>& cargo, bool raiseEvent);

  std::vector<std::string> forbiddenTags;
  CargoEngineEvent _correctCargoPlaced;
  CargoEngineEvent _incorrectCargoPlaced;
  Platform::InspectorEvent<> _containerFull;
  bool generateErrorOnMismatch = false;
  bool returnOnMismatch = false;
  bool winCondition = false;
  bool markCargoAsSlotted = false;
  Platform::Ref<Platform::Renderer> _sortRenderer;
  Platform::Ref<DragRigidbody2D> drag;
};

}  // namespace Velmoor::App::Safari
