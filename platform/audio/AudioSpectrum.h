#pragma once
// The spectrum of what an audio source plays, as a game engine reports it for visualisers:
// GetSpectrumData fills `samples` (a power of two from 64 to 8192 bins) with the magnitudes of a
// Fourier transform of the 2 × bins frames of one channel of the source's clip from its play
// position (wrapping round a looping clip, zero past the end of another), shaped by a window and
// scaled by the source's volume; bin k covers k × frequency / (2 × bins) hertz. A source that
// does not play, or has no clip, gives zeros. Main thread only.

#include <span>

namespace Platform {

class AudioSource;

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

namespace AudioSpectrum {

// False (and a logged error, `samples` untouched) for a bin count that is not a power of two in
// [64, 8192] or a channel the clip does not have.
bool GetSpectrumData(const AudioSource& source, std::span<float> samples, int channel,
                     FFTWindow window);

}  // namespace AudioSpectrum
}  // namespace Platform
