#pragma once
// Input settings kept by the engine; pointers come from the event system.

namespace Platform::Input {

bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

}  // namespace Platform::Input
