// The heaviest regular design: an element of 50 vectors that never settles, 32767 passes, on a
// fan of 50 contour vectors (bench/engine_bench_support.hpp's long walks), as a design file's text.
// Its figures are long enough for "Vykdyk" to hand them to workers.
export function longWalksDesign() {
  const f = Math.fround;
  const element = [[0, 0, 60, -80]];
  for (let k = 2; k <= 49; ++k) element.push(k % 2 ? [100, -80, 60, -80] : [60, -80, 100, -80]);
  element.push([60, -80, 0, 0]);
  const contour = [];
  for (let s = 1; s <= 50; ++s) {
    const t = f(0.05 * (s - 1));
    const c = f(Math.cos(t)), n = f(Math.sin(f(t + 1)));
    contour.push([f(320 - 250 * c), f(240 + 195 * n), f(320 + 250 * c), f(240 - 195 * n)]);
  }
  return JSON.stringify({ format: 'fraktalas-design', version: 1, iterationCount: 32767, element, contour }, null, 1) + '\n';
}
