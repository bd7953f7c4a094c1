#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
constexpr std::uint64_t kFirstSeed = 0x7A5u;  // until Randomize is called
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(kFirstSeed);
    return engine;
}
std::uint64_t lastSeed = kFirstSeed;
}  // namespace

void Randomize() {
    Randomize(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Randomize(std::uint64_t seed) {
    lastSeed = seed;
    Engine().seed(seed);
}

std::uint64_t RandomSeed() { return lastSeed; }

float Rnd() {
    // 24 random bits make every float step of [0, 1) equally likely and never 1.
    return static_cast<float>(Engine()() >> 40) * (1.0f / 16777216.0f);
}

int RndInt(int n) { return static_cast<int>(Rnd() * static_cast<float>(n)); }
