#pragma once
// The module list's fixed part: the modules every run registers before the games, in the app's
// order (base, platform, framework, shell, onboarding). The app's list (Modules.h) starts with
// it; a test program registers it and then only the modules it tests.

namespace App {

void RegisterFixedModules();

}  // namespace App
