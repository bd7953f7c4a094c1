#pragma once
// One copy of the game per player, as the player sees it. A second start for
// the same player (a double launch from the desktop's menu, a second
// terminal; also with --continue) brings the running copy's window to the
// front, says so in one line on stderr and ends with status 0, before it has
// read or written any of the player's files.

// Returns in the copy that plays; a later start ends here.
void OneCopyPerPlayer();

// The running copy's answer to a later start: its windows come back if they
// were minimised and come to the front, the one the player was last at on top.
void BringWindowsToFront();
