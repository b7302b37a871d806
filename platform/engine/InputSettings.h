#pragma once
// The input settings the engine keeps for the input queries (platform/ui/events/Input.h), which
// read them: one engine's, reset with it.

namespace Platform::Input {

// Whether more than one finger is reported (default true).
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

}  // namespace Platform::Input
