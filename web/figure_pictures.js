// The figure as an SVG or PNG file drawn by the browser: the program computes the engine's figure
// and places it on the picture as its export does (fraktalas_figure: the size, the fit, the
// background, every segment clipped to the picture, with its colour); here each run of segments of
// one colour becomes one path with round ends and joins, as the program's export draws it.
'use strict';

// The program's palettes (--palette) and sheets (--paper), by name, in the order of its tables.
function paletteNames() {
  return Module.UTF8ToString(Module._fraktalas_palette_names()).split('\n').filter(name => name);
}
function paperNames() {
  return Module.UTF8ToString(Module._fraktalas_paper_names()).split('\n').filter(name => name);
}

// { width, height, lineWidth, background (0xRRGGBB or -1), unit (pt or mm), segments: x1 y1 x2 y2 colour ... }
function placedFigure(png, settings) {
  const background = { black: 0, white: 1, transparent: 2 }[settings.background] ?? 0;
  const palette = paletteNames().indexOf(settings.palette ?? 'screen');
  const paper = settings.paper ? paperNames().indexOf(settings.paper) : -1;
  const at = Module._fraktalas_figure(png ? 1 : 0, settings.width ?? 0, settings.height ?? 0, settings.fit ? 1 : 0,
                                      background, Math.max(palette, 0), settings.lineWidth ?? 0, paper,
                                      settings.landscape ? 1 : 0);
  if (at === 0) throw new Error(Module.UTF8ToString(Module._fraktalas_export_error()));
  const head = Module.HEAPF64.subarray(at >> 3, (at >> 3) + 6);
  const count = head[5];
  return {
    width: head[0], height: head[1], lineWidth: head[2], background: head[3], unit: head[4] ? 'mm' : 'pt',
    segments: Module.HEAPF64.slice((at >> 3) + 6, (at >> 3) + 6 + count * 5),
  };
}

const hexColour = c => '#' + c.toString(16).padStart(6, '0');
const shortNumber = v => String(Math.round(v * 256) / 256);

// Calls path(colour, steps) for each run of one colour, a step being [move, x, y].
function colourRuns(figure, path) {
  const s = figure.segments;
  let colour = -1, steps = [], endX = 0, endY = 0;
  for (let i = 0; i < s.length; i += 5) {
    if (s[i + 4] !== colour) {
      if (colour >= 0) path(colour, steps);
      colour = s[i + 4];
      steps = [];
    }
    if (steps.length === 0 || s[i] !== endX || s[i + 1] !== endY) steps.push([true, s[i], s[i + 1]]);
    steps.push([false, s[i + 2], s[i + 3]]);
    endX = s[i + 2];
    endY = s[i + 3];
  }
  if (colour >= 0) path(colour, steps);
}

function figureSvg(figure) {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('width', figure.width + figure.unit);
  svg.setAttribute('height', figure.height + figure.unit);
  svg.setAttribute('viewBox', `0 0 ${figure.width} ${figure.height}`);
  if (figure.background >= 0) {
    const rect = document.createElementNS(ns, 'rect');
    rect.setAttribute('width', figure.width);
    rect.setAttribute('height', figure.height);
    rect.setAttribute('fill', hexColour(figure.background));
    svg.appendChild(rect);
  }
  const lines = document.createElementNS(ns, 'g');
  for (const [name, value] of [['fill', 'none'], ['stroke-width', figure.lineWidth], ['stroke-linecap', 'round'],
                               ['stroke-linejoin', 'round']]) lines.setAttribute(name, value);
  colourRuns(figure, (colour, steps) => {
    const path = document.createElementNS(ns, 'path');
    path.setAttribute('stroke', hexColour(colour));
    path.setAttribute('d', steps.map(([move, x, y]) => `${move ? 'M' : 'L'}${shortNumber(x)} ${shortNumber(y)}`).join(''));
    lines.appendChild(path);
  });
  svg.appendChild(lines);
  return new Blob(['<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg) + '\n'],
                  { type: 'image/svg+xml' });
}

function figurePng(figure) {
  const canvas = document.createElement('canvas');
  canvas.width = figure.width;
  canvas.height = figure.height;
  const context = canvas.getContext('2d');
  if (figure.background >= 0) {
    context.fillStyle = hexColour(figure.background);
    context.fillRect(0, 0, figure.width, figure.height);
  }
  context.lineWidth = figure.lineWidth;
  context.lineCap = 'round';
  context.lineJoin = 'round';
  colourRuns(figure, (colour, steps) => {
    context.beginPath();
    for (const [move, x, y] of steps) move ? context.moveTo(x, y) : context.lineTo(x, y);
    context.strokeStyle = hexColour(colour);
    context.stroke();
  });
  return new Promise((resolve, reject) =>
    canvas.toBlob(blob => blob ? resolve(blob) : reject(new Error('the browser drew no PNG')), 'image/png'));
}

// The picture of the current design as a file; settings as the program's --size, --fit,
// --background, --palette and --line-width. Gives the Blob.
async function figurePicture(format, settings) {
  const figure = placedFigure(format === 'png', settings);
  return format === 'png' ? figurePng(figure) : figureSvg(figure);
}

// The view's picture (pageView.fullPicture) as a file: its lines at its pixels on black, one pixel
// wide, in the colours it draws them in; the PNG drawn by the view's own drawing (view_drawing.js)
// on a worker of its own. Gives the Blob.
function viewPictureFile(format, shown) {
  if (format === 'svg') {
    const count = shown.colours.length, segments = new Float64Array(count * 5);
    for (let i = 0; i < count; ++i) {
      segments.set(shown.lines.subarray(i * 4, i * 4 + 4), i * 5);
      segments[i * 5 + 4] = shown.colours[i];
    }
    return Promise.resolve(figureSvg({ width: shown.width, height: shown.height, lineWidth: 1, background: 0,
                                       unit: 'pt', segments }));
  }
  return new Promise((resolve, reject) => {
    const worker = new Worker('view_drawing.js');
    worker.onmessage = ({ data }) => {
      worker.terminate();
      data.blob ? resolve(data.blob) : reject(new Error('the browser drew no PNG: ' + data.error));
    };
    worker.onerror = event => {
      worker.terminate();
      reject(new Error('the browser drew no PNG: ' + event.message));
    };
    worker.postMessage({ ...shown, id: 0, png: true });
  });
}

function downloadFile(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
