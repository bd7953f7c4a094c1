#pragma once
// The shrine bell: a cluster of small suzu bells on one handle, shaken once.
#include <cstdint>
#include <vector>

constexpr int kBellSampleRate = 44100;
constexpr double kBellSeconds = 1.3;

// Stereo, interleaved, peak at `peak` of full scale; the same seed gives the same sound.
std::vector<float> ShrineBell(uint32_t seed, float peak);
