// Work cut into parts that run side by side: the view's growing and drawing (engine/deep_figure,
// files/drawing/), each part on a thread of its own and the first on the caller's. Where no
// thread can be started (the page built without threads) the parts run in turn.
#pragma once

#include <functional>

namespace fraktalas {

// The cores this process may run on (its affinity), at least 1; 1 where there are no threads.
int usableCores();

// work(0) ... work(parts - 1), each part on its own thread, the caller's among them; returns when
// all are done. What a part throws is thrown here (the first part's first) once all have ended.
void inParallel(int parts, const std::function<void(int)>& work);

// Puts the calling thread behind the program's thread, and the threads it starts after it: a
// worker that fills every core then takes none of the time the program's own loops wait for.
void yieldToProgram();

}  // namespace fraktalas
