#include "engine/private/contour_figures.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/private/replacement.hpp"

namespace fraktalas {

namespace {

// What computing and drawing a figure costs, in nanoseconds measured on a 2020s x86-64 core
// (bench/vykdyk_bench.cpp): only their ratios to each other and to the cost of starting a worker
// (about 0.1 ms with its arrays) matter.
constexpr double nsPerLaidVector = 12;
constexpr double nsPerWalkStep = 60;
constexpr double nsPerDrawnVector = 15;
// Figures cheaper than this are drawn in turn: a worker's start would eat what it saves.
constexpr double longFigureNs = 500'000;
// Each worker is given at least this much computing.
constexpr double workWorthAWorkerNs = 2'000'000;

// How long the program thread waits for a figure between keeping the window alive.
constexpr std::chrono::milliseconds waitSlice{1};

// What the workers read: fixed before they start.
struct FigureJob {
  VectorArray<maxElementVectors> element;
  ElementKinds kinds{};
  std::int16_t elementCount = 0;
  std::int16_t iterationCount = 0;
  std::vector<VectorRec> contour;  // the contour vectors in order
};

struct Figure {
  ReplacementResult result;
  float overflowFlag = 0;
  std::vector<VectorRec> vectors;  // nextContour slots 1..finalCount
  std::exception_ptr error;
};

// A worker's own arrays.
struct Scratch {
  VectorArray<maxContourVectors> workContour;
  VectorArray<maxContourVectors> nextContour;
  float overflowFlag = 0;
};

// Hands the figures out in contour order and tells the program thread which are finished.
class FigureBoard {
 public:
  explicit FigureBoard(int count)
      : count_(count), finished_(static_cast<std::size_t>(count), false) {}

  // The next figure to compute, or -1 when all are taken.
  int take() {
    const int s = next_.fetch_add(1);
    return s < count_ ? s : -1;
  }
  void finish(int s) {
    {
      const std::lock_guard lock(mutex_);
      finished_[static_cast<std::size_t>(s)] = true;
    }
    changed_.notify_all();
  }
  // True when figure s is finished, waiting for it at most `timeout`.
  bool waitFor(int s, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return finished_[static_cast<std::size_t>(s)]; });
  }

 private:
  const int count_;
  std::atomic<int> next_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> finished_;
};

// Threads that are all asked to stop, then joined, when the group goes out of scope. Each work
// is called with the group's stop flag.
class WorkerGroup {
 public:
  WorkerGroup() = default;
  WorkerGroup(const WorkerGroup&) = delete;
  WorkerGroup& operator=(const WorkerGroup&) = delete;
  ~WorkerGroup() {
    stop_.store(true, std::memory_order_relaxed);
    for (std::thread& thread : threads_) thread.join();
  }

  template <class Work>
  void start(Work work) {
    threads_.emplace_back([this, work] { work(std::as_const(stop_)); });
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

void computeFigures(const std::atomic<bool>& stop, const FigureJob& job,
                    std::vector<Figure>& figures, FigureBoard& board) {
  std::unique_ptr<Scratch> scratch;
  for (int s = 0; !stop.load(std::memory_order_relaxed) && (s = board.take()) >= 0;) {
    Figure& figure = figures[static_cast<std::size_t>(s)];
    try {
      if (!scratch) scratch = std::make_unique<Scratch>();
      scratch->workContour[1] = job.contour[static_cast<std::size_t>(s)];
      figure.result =
          computeReplacement(job.element, job.kinds,
                             {scratch->workContour, scratch->nextContour, scratch->overflowFlag},
                             job.elementCount, job.iterationCount, stop);
      figure.overflowFlag = scratch->overflowFlag;
      const VectorRec* first = &scratch->nextContour[1];
      figure.vectors.assign(first, first + figure.result.finalCount);
    } catch (const ReplacementStopped&) {
      return;
    } catch (...) {
      figure.error = std::current_exception();
    }
    board.finish(s);
  }
}

void drawInColours(Screen& screen, const ReplacementResult& result, const VectorRec& contourVector,
                   std::span<const VectorRec> figure, FigureColours& colours) {
  drawFigure(screen, result, contourVector, figure, colours.of(result));
}

// Computes and draws the figure of startContour slot s on the program's own arrays. Every figure
// of a run writes the same slots, so only the last one's final pass needs copying into
// workContour.
ReplacementResult drawFigureInTurn(Program& program, int s, FigureColours& colours) {
  ProgramState& state = program.state;
  state.workContour[1] = state.startContour[s];
  const bool last = s == state.startCount;
  const ReplacementResult result =
      computeReplacement(program, state.elementCount, state.iterationCount, last);
  drawInColours(program.screen, result, state.startContour[s],
                state.nextContour.first(result.finalCount), colours);
  return result;
}

}  // namespace

void drawContourFigures(Program& program, int workers) {
  FigureColours colours;
  for (int s = 1; s <= program.state.startCount; ++s) {
    const ReplacementResult result = drawFigureInTurn(program, s, colours);
    const int helpers = workersWorthStarting(result, program.state.startCount - s, workers);
    if (helpers > 1) {
      drawFiguresConcurrently(program, helpers, s + 1);
      return;
    }
  }
}

int workersWorthStarting(const ReplacementResult& figure, int figuresLeft, int workers) {
  const double computing = figure.laidVectors * nsPerLaidVector + figure.walkSteps * nsPerWalkStep;
  if (figuresLeft < 2 || workers < 2 || computing < longFigureNs) return 1;
  const double drawing = std::max(figure.finalCount * nsPerDrawnVector, 1.0);
  const double byWork = figuresLeft * computing / workWorthAWorkerNs;
  const double byDrawing = computing / drawing;  // more could not keep the drawing busy
  const double wanted = std::min({byWork, byDrawing, double(workers), double(figuresLeft)});
  return std::max(static_cast<int>(wanted), 1);
}

void drawFiguresInTurn(Program& program, int first) {
  FigureColours colours;
  for (int s = std::max(first, 1); s <= program.state.startCount; ++s)
    drawFigureInTurn(program, s, colours);
}

void drawFiguresConcurrently(Program& program, int workers, int first) {
  ProgramState& state = program.state;
  FigureJob job{state.element, state.elementKinds, state.elementCount, state.iterationCount, {}};
  for (int s = std::max(first, 1); s <= state.startCount; ++s)
    job.contour.push_back(state.startContour[s]);
  const int count = static_cast<int>(job.contour.size());
  if (count == 0) return;
  std::vector<Figure> figures(static_cast<std::size_t>(count));
  FigureBoard board(count);
  {
    WorkerGroup group;
    int started = 0;
    try {
      for (; started < std::clamp(workers, 1, count); ++started)
        group.start(
            [&](const std::atomic<bool>& stop) { computeFigures(stop, job, figures, board); });
    } catch (const std::system_error&) {
      if (started == 0) {  // no thread to be had: work in turn
        drawFiguresInTurn(program, first);
        return;
      }
    }

    FigureColours colours;
    for (int s = 0; s < count; ++s) {
      while (!board.waitFor(s, waitSlice)) program.services.keepAliveWhileWaiting();
      Figure& figure = figures[static_cast<std::size_t>(s)];
      if (figure.error) std::rethrow_exception(figure.error);
      drawInColours(program.screen, figure.result, job.contour[static_cast<std::size_t>(s)],
                    figure.vectors, colours);
      if (s + 1 < count) figure.vectors = {};
      program.services.keepAliveWhileWaiting();
    }
  }
  // Every call writes slots 1..finalCount of both arrays, the same slots for every contour vector,
  // and leaves the same vectors in both: the last figure's vectors.
  const Figure& last = figures.back();
  state.workContour[1] = job.contour.back();
  for (int i = 1; i <= last.result.finalCount; ++i)
    state.workContour[i] = state.nextContour[i] = last.vectors[static_cast<std::size_t>(i) - 1];
  state.overflowFlag = last.overflowFlag;
}

}  // namespace fraktalas
