// The figures of all vectors of the initial contour, drawn one after another in contour order:
// computed in turn on the program thread, or at the same time on worker threads and drawn on the
// program thread as they become ready, or the first few in turn and the rest on workers. All draw
// the same pixels and leave workContour, nextContour and overflowFlag as the last vector's
// replaceAndDraw leaves them.
#pragma once

#include "core/program.hpp"
#include "engine/private/replacement.hpp"

namespace fraktalas {

// Figures for startContour slots 1..startCount, in turn on the program thread while they are
// cheap. Once a figure turns out long to compute (long walks of vectors that never settle), the
// figures left go to as many of `workers` threads as their work pays for.
void drawContourFigures(Program& program, int workers);
// The threads worth starting for figuresLeft more figures that each cost what `figure` cost: 1
// (none: go on in turn) for a cheap figure, otherwise enough to share the computing out in parts
// of a few milliseconds, and no more than the drawing on the program thread can keep up with.
int workersWorthStarting(const ReplacementResult& figure, int figuresLeft, int workers);
void drawFiguresInTurn(Program& program, int first = 1);
// The figures of slots first..startCount on worker threads. Workers check for a stop every few
// microseconds of work; whatever ends the wait on the program thread (a break, a closed window,
// an error) stops and joins them before it leaves.
void drawFiguresConcurrently(Program& program, int workers, int first = 1);

}  // namespace fraktalas
