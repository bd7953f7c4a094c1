#pragma once
// The game's one random generator, seeded once at start-up.
#include <cstdint>

// Seeds from the clock, or from the given seed for a reproducible run.
void Randomize();
void Randomize(std::uint64_t seed);
// The seed last given, so a day can be played again from its start.
std::uint64_t RandomSeed();
// A uniform single-precision number u with 0 <= u < 1.
float Rnd();
// floor(Rnd() * n): an integer from 0 to n - 1.
int RndInt(int n);
