#pragma once
// The engine-utility tests' fixture and test types: the headless engine with the platform's and
// framework's types registered, small components that change their own placement when they
// start (as start-up code of a cloned template may), and the sound layer's shared state reset
// before every test.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::EngineTests {

// What happened, in order.
std::vector<std::string>& Journal();

// Moves, turns and scales its object, and changes its rect values, in Awake.
class Fidget : public Platform::MonoBehaviour {
 public:
  Fidget() = default;

 protected:
  void Awake() override;
};

// Records its Awake in the journal by object name.
class Marker : public Platform::MonoBehaviour {
 public:
  Marker() = default;
  int Value = 0;

 protected:
  void Awake() override;
};

class Other : public Platform::MonoBehaviour {
 public:
  Other() = default;
};

void RegisterEngineTestTypes();

class EngineKitTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace Quarn::EngineTests
