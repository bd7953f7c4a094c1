#pragma once
// What happens at a place after the first visit when Miho's group is not
// there: sightseeing with them, or without them and a missed call.

// With Miho's group, who joined at an earlier visit.
void TogetherScene();
// Still on our own, and they are not here either; ends with Miho's call.
void NotHereScene();
