// The view beside the picture (beside the canvas on a wide viewport, under it on a narrow one;
// layout.js gives it its room): the program grows the figure for where the view looks and hands
// over the lines of each picture (backends/web/web_view_panel.cpp), which view_drawing.js draws on
// a worker; the last picture drawn is shown moved and scaled to where the view looks now, at
// once, while the next one grows. The wheel and two fingers zoom about the pointer, one finger or
// the mouse drags, the buttons (and + - c o Home with the pointer over the view) step the passes,
// fit, colour by pass and lay the previous pass under. Whether it is open is kept in the page's
// storage. The lines of the last picture stay for Ctrl+E, which downloads what the view shows.
'use strict';
const pageView = (() => {
  const keptKey = 'fraktalas-view';
  const view = document.getElementById('view');
  const shown = document.getElementById('view-canvas');
  const facts = document.getElementById('view-facts');
  const context = shown.getContext('2d');
  let looksAt = [0, 0, 640, 480];  // the area of the picture across the view now
  let picture = null;              // the last drawn: { bitmap, area }
  let drawer = null, drawing = false, waiting = null, sent = 0, painting = false;
  let latest = null;     // the lines of the last picture handed over, for Ctrl+E
  let awaited = [];      // the Export button's waits for the full picture

  const program = name => (typeof Module !== 'undefined' && Module['_fraktalas_view_' + name]) || null;
  const call = (name, ...args) => program(name)?.(...args);

  function keptOpen() {
    try { return localStorage.getItem(keptKey) === 'open'; } catch { return false; }
  }

  function paint() {
    painting = false;
    context.fillStyle = '#000';
    context.fillRect(0, 0, shown.width, shown.height);
    if (!picture) return;
    const unit = (looksAt[2] - looksAt[0]) / shown.width;
    const [left, top, right, bottom] = picture.area;
    context.imageSmoothingEnabled = true;
    context.drawImage(picture.bitmap, (left - looksAt[0]) / unit, (top - looksAt[1]) / unit,
                      (right - left) / unit, (bottom - top) / unit);
  }
  const repaint = () => {
    if (!painting) requestAnimationFrame(paint);
    painting = true;
  };

  // The canvas's pixels are the display's: its CSS size times devicePixelRatio.
  function sized() {
    if (view.hidden) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(shown.clientWidth * ratio));
    const height = Math.max(1, Math.round(shown.clientHeight * ratio));
    if (shown.width !== width || shown.height !== height) {
      shown.width = width;
      shown.height = height;
    }
    call('size', width, height);
    paint();
  }
  new ResizeObserver(sized).observe(shown);

  function opened(open) {
    try { localStorage.setItem(keptKey, open ? 'open' : 'closed'); } catch {}
    view.hidden = !open;
    document.body.classList.toggle('view-open', open);
    if (!open) {
      picture = null;
      handedOver(null);
    }
    view.dataset.pictures = '0';
    if (typeof layOut === 'function') layOut();
    sized();
  }

  // One picture on the worker at a time; of those that came meanwhile, only the newest is drawn.
  const areas = new Map();  // of the pictures on the worker, by their number
  function send(lines) {
    if (drawing) {
      waiting = lines;
      return;
    }
    drawing = true;
    drawer ??= startDrawer();
    lines.id = ++sent;
    areas.set(lines.id, lines.area);
    drawer.postMessage(lines, [lines.lines.buffer, lines.colours.buffer]);
  }
  function startDrawer() {
    const worker = new Worker('view_drawing.js');
    worker.onmessage = ({ data }) => {
      drawing = false;
      const area = areas.get(data.id);
      areas.delete(data.id);
      if (view.hidden) {
        data.bitmap.close();
      } else {
        picture?.bitmap.close();
        picture = { bitmap: data.bitmap, area };
        view.dataset.pictures = String(Number(view.dataset.pictures || 0) + 1);
        repaint();
      }
      if (waiting) {
        const next = waiting;
        waiting = null;
        send(next);
      }
    };
    return worker;
  }

  // Where the pointer is over the view, in its device pixels.
  function at(event) {
    const r = shown.getBoundingClientRect();
    return [(event.clientX - r.left) * shown.width / r.width, (event.clientY - r.top) * shown.height / r.height];
  }
  shown.addEventListener('wheel', event => {
    event.preventDefault();
    const notches = event.deltaMode === 0 ? event.deltaY / 100 : event.deltaMode === 1 ? event.deltaY / 3 : event.deltaY;
    call('zoom', ...at(event), Math.pow(1.25, -Math.max(-5, Math.min(5, notches))));
  }, { passive: false });

  // One pointer drags; two zoom about their middle by how far apart they move, and pan with it.
  const pointers = new Map();
  const middle = () => {
    const [a, b] = [...pointers.values()];
    return { x: (a[0] + b[0]) / 2, y: (a[1] + b[1]) / 2, apart: Math.hypot(a[0] - b[0], a[1] - b[1]) };
  };
  shown.addEventListener('pointerdown', event => {
    event.preventDefault();
    shown.setPointerCapture?.(event.pointerId);
    pointers.set(event.pointerId, at(event));
  });
  shown.addEventListener('pointermove', event => {
    const before = pointers.get(event.pointerId);
    if (!before) return;
    if (pointers.size === 1) {
      const now = at(event);
      pointers.set(event.pointerId, now);
      call('pan', now[0] - before[0], now[1] - before[1]);
    } else if (pointers.size === 2) {
      const was = middle();
      pointers.set(event.pointerId, at(event));
      const is = middle();
      call('pan', is.x - was.x, is.y - was.y);
      if (was.apart > 0 && is.apart > 0) call('zoom', is.x, is.y, is.apart / was.apart);
    }
  });
  for (const type of ['pointerup', 'pointercancel']) shown.addEventListener(type, event => pointers.delete(event.pointerId));

  // The buttons, and their keys while the pointer is over the view (before the program's keys).
  const actions = { '+': 1, '=': 1, '-': -1, c: 2, C: 2, o: 3, O: 3, Home: 0 };
  for (const button of view.querySelectorAll('button[data-view]')) {
    button.addEventListener('click', event => {
      event.currentTarget.blur();
      call('key', Number(button.dataset.view));
    });
  }
  let over = false;
  view.addEventListener('pointerenter', () => { over = true; });
  view.addEventListener('pointerleave', () => { over = false; });
  window.addEventListener('keydown', event => {
    if (!over || view.hidden || event.ctrlKey || event.altKey || event.metaKey || !(event.key in actions)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    call('key', actions[event.key]);
  }, true);

  // A picture's lines, or none; a wait for the full picture ends with the full one or with none.
  function handedOver(lines) {
    latest = lines;
    if (lines?.coarse) return;
    for (const resolve of awaited) resolve(lines);
    awaited = [];
  }

  return {
    keptOpen,
    opened,
    // A picture's lines from the program, for the worker to draw.
    picture(lines) {
      if (view.hidden) return;
      handedOver(lines);
      send({ ...lines, lines: lines.lines.slice(), colours: lines.colours.slice() });
    },
    noPicture() { handedOver(null); },
    // What the view shows for Ctrl+E: the lines of its full picture (once it has come, when the
    // first, coarse one is shown and wait says so), at its pixels; null while it is closed or has none.
    fullPicture(wait = true) {
      if (view.hidden || !latest) return Promise.resolve(null);
      if (!latest.coarse || !wait) return Promise.resolve(latest);
      return new Promise(resolve => awaited.push(resolve));
    },
    // Where the view looks now and the facts line: the last picture is moved there at once.
    looks(area, text) {
      looksAt = area;
      view.dataset.looks = area.join(' ');
      facts.textContent = text;
      repaint();
    },
  };
})();
