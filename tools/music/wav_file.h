#pragma once
// Writes 16-bit PCM RIFF/WAVE files.
#include <string>
#include <vector>

// `samples` are interleaved frames in [-1, 1]; values beyond are clamped.
bool WriteWav16(const std::string& path, int sampleRate, int channels, const std::vector<float>& samples);
