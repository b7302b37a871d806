#pragma once
// The app's engine extensions, beside its module list (Modules.h): the platform's areas that sit
// on the engine core, in the one order the engine makes them, runs their hooks of one phase and
// destroys them (in reverse). The app's engine and the headless test fixture
// (platform/testing/EngineTest.h) both start from this list.

#include "platform/engine/EngineExtension.h"

namespace App {

Platform::ExtensionList PlatformExtensions();

}  // namespace App
