/*
 * Builds a whole 16-bit PCM WAVE file in memory (RIFF header, 16-byte fmt chunk, data chunk) and
 * writes it in one go; returns whether the stream is still good afterwards.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {
// Appends the low `bytes` bytes of v, least significant first, as RIFF stores numbers.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
}  // namespace

bool WriteWav16(const std::string& path, int sampleRate, int channels, const std::vector<float>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The RIFF size counts all after its own field: 4 for WAVE, 24 for the fmt chunk, 8 for the
    // data header, then the samples.
    Put(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, uint32_t(channels), 2);
    Put(out, uint32_t(sampleRate), 4);
    Put(out, uint32_t(sampleRate * channels * 2), 4);
    Put(out, uint32_t(channels * 2), 2);
    Put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends symmetric: 1.0 gives 32767, -1.0 gives -32767, 0.5
        // gives 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, uint32_t(uint16_t(int16_t(v))), 2);
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(f);
}
