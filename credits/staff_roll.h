#pragma once
// The credits: seven cards that slide in, to their own music.
void StaffRoll();
// Creates the staff-roll window hidden, which prepares card 1.
void LoadStaffRollWindow();
