// The view's pictures drawn away from the page's thread: a worker given the lines of one picture
// (x1, y1, x2, y2 each in the view's device pixels, a colour 0xRRGGBB each, the previous pass's
// overlay first) draws them with Canvas 2D on an OffscreenCanvas, antialiased, one path a colour,
// the overlay under the rest, and hands the picture back as an ImageBitmap, or as a PNG file (a
// Blob) when asked for png.
'use strict';
function strokeByColour(context, lines, colours, from, to) {
  const paths = new Map();
  for (let i = from; i < to; ++i) {
    let path = paths.get(colours[i]);
    if (!path) paths.set(colours[i], path = new Path2D());
    const j = i * 4;
    path.moveTo(lines[j], lines[j + 1]);
    path.lineTo(lines[j + 2], lines[j + 3]);
  }
  for (const [colour, path] of paths) {
    context.strokeStyle = '#' + colour.toString(16).padStart(6, '0');
    context.stroke(path);
  }
}

self.onmessage = ({ data }) => {
  const { id, width, height, lines, colours, overlay, png } = data;
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d');
  context.fillStyle = '#000';
  context.fillRect(0, 0, width, height);
  context.lineWidth = 1;
  strokeByColour(context, lines, colours, 0, overlay);
  strokeByColour(context, lines, colours, overlay, colours.length);
  if (png) {
    canvas.convertToBlob({ type: 'image/png' }).then(blob => self.postMessage({ id, blob }),
                                                     error => self.postMessage({ id, error: error.message }));
    return;
  }
  const bitmap = canvas.transferToImageBitmap();
  self.postMessage({ id, bitmap }, [bitmap]);
};
