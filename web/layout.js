// The canvas at the largest size that fits the stage: a whole factor when one fills at least
// wholeShare of the fractional fit, so that every pixel is the same square; otherwise the
// fractional fit, its pixels kept crisp (pixelated) from a factor of one up and smoothed below,
// where crisp pixels would drop whole lines.
'use strict';
const wholeShare = 0.85;

function canvasScale(width, height) {
  const fit = Math.min(width / 640, height / 480);
  const whole = Math.floor(fit);
  return whole >= 1 && whole >= wholeShare * fit ? whole : fit;
}

// The view beside the picture, while it is open, stands beside the picture on a stage this many
// times wider than high, else under it; the picture then takes at most pictureShare of the
// stage's width or height, and the view the rest (index.html: it grows into the stage's room).
const besideAspect = 1.6;
const pictureShare = 0.6;

// The status strip, when the page has one, stands under the picture and is as wide as it.
function layOutCanvas(canvas, stage) {
  const status = document.getElementById('status');
  const strip = status ? status.offsetHeight : 0;
  const view = document.getElementById('view');
  const open = view !== null && !view.hidden;
  const beside = open && stage.clientWidth >= besideAspect * stage.clientHeight;
  stage.classList.toggle('view-beside', beside);
  const room = [stage.clientWidth * (beside ? pictureShare : 1),
                (stage.clientHeight - strip) * (open && !beside ? pictureShare : 1)];
  const scale = canvasScale(...room);
  const width = Math.max(1, Math.floor(640 * scale)), height = Math.max(1, Math.floor(480 * scale));
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
  // Under the picture with the view under it, the strip takes the stage's width: fewer lines.
  if (status) status.style.width = (open && !beside ? stage.clientWidth : width) + 'px';
  canvas.dataset.scale = Number.isInteger(scale) ? String(scale) : scale.toFixed(3);
  canvas.classList.toggle('smooth', scale < 1);
  canvas.dataset.viewport = window.innerWidth + 'x' + window.innerHeight;  // the size it was laid out for
  setBacking(canvas, backingFactor(scale, window.devicePixelRatio || 1));
}

// A picture pixel as a square of whole device pixels, up to maxBacking, has as many canvas pixels:
// the browser then shows the canvas without scaling it, which costs it far less at every frame.
// Other sizes keep one canvas pixel per picture pixel, scaled by the browser.
const maxBacking = 4;
function backingFactor(scale, pixelRatio) {
  const device = scale * pixelRatio;
  return Number.isInteger(device) && device >= 1 && device <= maxBacking ? device : 1;
}

// A new factor clears the canvas: the program's picture is put back whole.
function setBacking(canvas, factor) {
  if (canvas.width === 640 * factor) return;
  canvas.width = 640 * factor;
  canvas.height = 480 * factor;
  if (typeof Module !== 'undefined' && Module.fraktalasRepaint) Module.fraktalasRepaint();
}
