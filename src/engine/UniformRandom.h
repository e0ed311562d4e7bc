#pragma once
// The program's one uniform generator in [0, 1), shared by the randomising
// operations. It starts from the same fixed state in every run and is never
// reseeded, so the same commands give the same "random" spectra.

namespace uniformrandom {

// The next number of the sequence.
float next();

// Back to the state of program start (for tests that need a known start).
void restart();

} // namespace uniformrandom
