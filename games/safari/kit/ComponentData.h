#pragma once
// The save records of one component's state (the location save's "Components" entries): the
// plain record of components that only save their enabled flag, and the 2D physics body's.
// The records of cargo and containers derive from SafariObjectComponentData where those
// components live. Registered names: "Velmoor.App.Model.Game.Safari.SafariObjectComponentData",
// "Velmoor.Lib.Serialization.Data.Rigidbody2DData".

#include <string>

#include "platform/engine/math/Vector2.h"
#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Safari {

class SafariObjectComponentData : public Rarerar::Data::DataBase {
 public:
  SafariObjectComponentData() = default;

  // The component kind's name; on load the record goes to the object's component of that name.
  std::string Type;
  bool enabled = false;
};

class Rigidbody2DData final : public SafariObjectComponentData {
 public:
  Rigidbody2DData() = default;

  bool isKinematic = false;
  // Constraint flags: 1 freeze x, 2 freeze y, 4 freeze rotation.
  int constraints = 0;
  // 0 never sleeps, 1 starts awake, 2 starts asleep.
  int sleepMode = 0;
  Platform::Vector2 velocity;
};

}  // namespace Velmoor::App::Safari
