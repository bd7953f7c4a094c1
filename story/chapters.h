#pragma once
// The story, chapter by chapter, in the order the day is played.

void Prologue();          // the evening before, the call, the platform, the station
void SightseeingLoop();   // the seven visits of the day
void StationEnding();     // the evening at the station
void FortuneEpilogue();   // the paper fortune, read at last

// Scenes of the day, played from the sightseeing loop.
void SeparationCall();    // visit 0: the call that breaks off
void MissedMihoScene();   // a later visit without Miho's group
void ReunionScene();      // Miho's group found
