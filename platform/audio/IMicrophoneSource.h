#pragma once
// Where a microphone's samples come from: a capture device of the desktop backend, or a sound
// file for tests and machines without one (WavFileMicrophoneSource). The engine calls it on the
// main thread: Start when a recording begins, Read once per frame while it runs, Stop at its end.

#include <vector>

namespace Platform {

class IMicrophoneSource {
 public:
  virtual ~IMicrophoneSource() = default;

  // Begins capturing mono samples at `frequency` Hz. False when it cannot; it logs why.
  virtual bool Start(int frequency) = 0;
  virtual void Stop() = 0;
  // Appends the samples captured during the last `elapsedSeconds` of real time (a device that
  // buffers on its own thread appends what it has).
  virtual void Read(double elapsedSeconds, std::vector<float>& samples) = 0;
  // The frequency range the device records at; 0 and 0 when it takes any.
  virtual void GetCaps(int& minFrequency, int& maxFrequency) const {
    minFrequency = 0;
    maxFrequency = 0;
  }
};

}  // namespace Platform
