#pragma once
// The registry of the game's pieces: each piece file registers a function that
// composes it, and make_music writes them all.
#include <vector>

#include "score.h"

struct PieceRecipe {
    const char* fileName;
    Piece (*compose)();
};

std::vector<PieceRecipe>& PieceRecipes();

struct RegisterPiece {
    RegisterPiece(const char* fileName, Piece (*compose)()) { PieceRecipes().push_back({fileName, compose}); }
};
