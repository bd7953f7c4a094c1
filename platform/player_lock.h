#pragma once
// One copy of the game at a time for each player. Two copies on the same
// player's files would append to the same day's log and write the album and
// the lines read over each other.
//
// The first start takes the lock "game.lock" in the player's data directory:
// an advisory lock (flock) that the system lets go of when the process ends,
// however it ends, so a game killed with SIGKILL or lost in a power cut
// leaves nothing that needs a person. The copy that holds it listens on a
// local socket of the player's own. A later start for the same player finds
// the lock taken and knocks on that socket instead; the running copy answers
// the knock (the start-up code decides how: it brings its window to the
// front). Another player (another data directory) has another lock and
// another socket, and plays beside.
#include <QString>
#include <functional>

enum class PlayerClaim {
    // This process plays for the player: it holds the lock, or the lock
    // cannot be had at all (a data directory that cannot be made): then
    // nothing can be shared either, and the game plays as it always has.
    Ours,
    // Another copy of the game holds it.
    TakenByAnotherCopy,
};

// Takes the player's lock; it is held until the process ends.
PlayerClaim ClaimPlayer();

// In the copy that holds the lock: from now on `answer` runs, inside the
// message loop, each time a later start knocks.
void AnswerKnocks(std::function<void()> answer);

// In a later start: knocks on the running copy and waits for it to answer,
// a few seconds at most. True when it answered.
bool KnockOnRunningCopy();

// The socket: in $XDG_RUNTIME_DIR (the user's own, as the XDG rule says),
// else in the directory for temporary files; named after the player's data
// directory, short enough for a socket's address.
QString PlayerSocketPath();
