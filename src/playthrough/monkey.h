// A player who taps at random, to shake out crashes, error lines and frames that never end.
#pragma once

#include <cstdint>

namespace palun {

class Playthrough;

// Plays `seconds` of game time on whatever is on screen, with restarts and kills. Throws a PlayError that
// names the seed and the last actions when the game logs an error it should not, or leaves a frame
// unfinished; a crash prints them too.
void PlayAtRandom(Playthrough& play, double seconds, uint64_t seed);

}  // namespace palun
