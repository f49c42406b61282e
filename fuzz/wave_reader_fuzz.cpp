// Fuzz target for the wave reader: every input is read as a sound file of any
// format libsndfile knows. It may not crash, throw, or hold more than the input
// can decode to; a file that reads gives whole frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/media/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::media::WaveData wave;
    if (platform::media::WaveFile::read_memory(data, size, wave) == 0 &&
        wave.samples.size() % static_cast<size_t>(wave.channels) != 0)
        std::abort();
    return 0;
}
