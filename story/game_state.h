#pragma once
// Everything the story knows about the day, in one record shared by the
// chapters, the main screen's handlers and the setup dialog.
#include <QString>
#include <array>
#include <cstdint>

#include "platform/words.h"

using Integer = std::int16_t;  // a signed 16-bit value
using Flag = std::int16_t;     // 0 for false, -1 for true
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

struct GameState {
    Integer lovePoints = 0;
    std::array<Integer, 11> mihoRoute{};
    std::array<Integer, 11> playerRoute{};
    std::array<QString, 11> placeNames{};
    Integer currentPlace = 0;
    Integer luckyPlace = 0;
    Integer unluckyPlace = 0;
    Flag withMiho = 0;
    Integer visitNo = 0;
    Integer playerGender = 0;
    QString boyName;
    Flag waitingForClick = 0;
    Flag swallowKeyUp = 0;
    Flag shrineBellEnabled = 0;
    std::uint8_t prayState = 0;
};

// The boy's name as the story says it: a name the player typed, as typed;
// the default name (明博, or its English, Akihiro) in the language now chosen.
Words BoyName();
// The default name in the language now chosen, and whether a name is the
// default of either language (not a name of the player's own).
Words DefaultBoyName();
bool IsDefaultBoyName(const QString& name);

// The one game of this run.
GameState& gs();
// Back to the state of a fresh program (tests only: a run plays one day).
void ResetGameState();

// 16-bit arithmetic that never wraps: leaving the range stops the program.
Integer AddInt(Integer a, int b);
// Adds to a field in place: AddTo(gs().lovePoints, 10).
void AddTo(Integer& field, int b);

// The ten places; places 1 and 7 are the shrines.
constexpr int kPlaceCount = 10;
extern const char* const kPlaceCaptions[kPlaceCount];  // as the plan file writes them
// A place as its button, the map and the album name it ("鴨川", Kamo River),
// and as a sentence says it (the Kamo River).
Words PlaceCaption(int place);
Words PlaceInSentence(int place);

// The day's plan, drawn when the first destination is chosen.
void PlanTheDay(Integer firstPlace);
// Writes the plan to "TGDB.dat" beside the program; for an installed program,
// or when that directory cannot be written, to the player's data directory.
void WritePlanFile();
// The directory beside the program that the plan file goes to; tests send it
// to a temporary directory.
QString PlanFileDirectory();
void SetPlanFileDirectory(const QString& dir);  // empty: the program's directory
// True when the plan goes to PlanFileDirectory(), false when to the player's data directory.
bool PlanGoesBesideProgram();
