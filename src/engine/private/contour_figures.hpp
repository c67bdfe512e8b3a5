// The figures of all vectors of the initial contour, drawn one after another in contour order:
// computed in turn on the program thread, or at the same time on worker threads and drawn on the
// program thread as they become ready. Both draw the same pixels and leave workContour,
// nextContour and overflowFlag as the last vector's replaceAndDraw leaves them.
#pragma once

#include "core/program.hpp"

namespace fraktalas {

// Threads to compute figures on: the processors that this process may run on, at least 1.
int figureWorkers();

// Figures for startContour slots 1..startCount: concurrently when there are several vectors and
// more than one worker, otherwise in turn.
void drawContourFigures(Program& program, int workers);
void drawFiguresInTurn(Program& program);
// Workers check for a stop every few microseconds of work; whatever ends the wait on the program
// thread (a break, a closed window, an error) stops and joins them before it leaves.
void drawFiguresConcurrently(Program& program, int workers);

}  // namespace fraktalas
