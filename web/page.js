// The page around the program: the canvas's size, full screen, the demos and designs named in the
// address, the design in the address after Ctrl+S, a dropped design file, the pictures of the
// figure, the end of the run; and which build runs: the threaded one where the page is
// cross-origin isolated (SharedArrayBuffer), the one-thread one elsewhere.
'use strict';
const canvas = document.getElementById('canvas');
const stage = document.getElementById('stage');

const layOut = () => layOutCanvas(canvas, stage);
window.addEventListener('resize', layOut);
document.addEventListener('fullscreenchange', layOut);
new ResizeObserver(layOut).observe(stage);
new ResizeObserver(layOut).observe(document.getElementById('status'));  // a strip that wraps
layOut();

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else stage.requestFullscreen().catch(() => {});
}
document.getElementById('fullscreen').addEventListener('click', event => {
  toggleFullscreen();
  event.currentTarget.blur();
});
document.addEventListener('keydown', event => {
  if (event.altKey && event.key === 'Enter') toggleFullscreen();
});
document.getElementById('again').addEventListener('click', () => location.reload());

function showEnded(code, message) {
  keepDesign();
  document.getElementById('endline').textContent =
    code === 0 ? 'The run has ended.' : 'The run has ended with exit code ' + code + '.';
  document.getElementById('message').textContent = message;
  document.body.dataset.exitCode = code;
  document.body.dataset.state = 'ended';
}

// A file of the site itself, named by a relative path such as demos/tree.txt.
function sitePath(path) {
  if (!/^[A-Za-z0-9_][A-Za-z0-9_.\/-]*$/.test(path) || path.split('/').includes('..')) {
    throw new Error('not a file of this site: ' + path);
  }
  return path;
}

async function fetchText(path) {
  const response = await fetch(path);
  if (!response.ok) throw new Error('cannot read ' + path + ': ' + response.status + ' ' + response.statusText);
  return response.text();
}

// A file name that the page's file system takes as it is: no folder, nothing unusual.
const plainFileName = designLink.plainFileName;

// Where Ctrl+S saves; its last part names the design, the link and the pictures.
let savePath = 'design.fraktalas.json';
let named = false;
function designName() {
  return named ? savePath.split('/').pop() : null;
}

// Ctrl+S in the element editor saves the design into the page's file system; once the file is
// new, the page downloads it and puts it into its address, a link that opens the same design.
function modified(path) {
  try { return Module.FS.stat(path).mtime.getTime(); } catch { return null; }
}
function watchSave() {
  if (!Module.FS) return;
  const before = modified(savePath), until = performance.now() + 3000;
  const look = async () => {
    const now = modified(savePath);
    if (now !== null && now !== before) {
      Module.FS.chmod(savePath, 0o644);  // the program's files come out with no permission bits here
      named = true;
      return offerDesign(Module.FS.readFile(savePath, { encoding: 'utf8' }));
    }
    if (performance.now() < until) setTimeout(look, 50);
  };
  setTimeout(look, 50);
}
async function offerDesign(text) {
  downloadFile(new Blob([text], { type: 'application/json' }), designName());
  await designLink.putInAddress(text, designName());
  keepDesign();
}
document.addEventListener('keydown', event => {
  if (event.ctrlKey && !event.altKey && (event.key === 's' || event.key === 'S')) watchSave();
}, true);
document.addEventListener('dragover', event => event.preventDefault());
document.addEventListener('drop', async event => {
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  if (file) designLink.openDropped(file);
});
window.addEventListener('hashchange', event => designLink.addressChanged(event));

// The pictures: NAME.svg and NAME.png for the design NAME.json, fraktalas-figure otherwise.
function pictureSettings() {
  const size = document.getElementById('size').value.trim().match(/^(\d+)(?:x(\d+))?$/);
  return {
    width: size ? Number(size[1]) : 0, height: size && size[2] ? Number(size[2]) : 0,
    fit: document.getElementById('fit').checked, background: document.getElementById('background').value,
    palette: document.getElementById('palette').value,
    lineWidth: Number(document.getElementById('line-width').value.trim()) || 0,
    paper: document.getElementById('paper').value, landscape: document.getElementById('landscape').checked,
  };
}
// The PNG of the preview and of Share: a PNG has no paper.
const pngSettings = () => ({ ...pictureSettings(), paper: '', landscape: false });
// A small PNG of the picture as the settings draw it, again when they change and after each
// export; at the start it waits for the program to serve its design.
async function showPreview(tries = 20) {
  const preview = document.getElementById('preview');
  try {
    const blob = await figurePicture('png', { ...pngSettings(), width: 160, height: 120 });
    if (preview.src) URL.revokeObjectURL(preview.src);
    preview.src = URL.createObjectURL(blob);
    preview.title = 'the picture as these settings draw it';
  } catch (error) {
    preview.title = error.message;
    if (tries > 1) setTimeout(() => showPreview(tries - 1), 250);
  }
}
for (const id of ['size', 'fit', 'background', 'palette', 'line-width', 'paper', 'landscape'])
  document.getElementById(id).addEventListener('change', () => showPreview(1));
// Share: the PNG and the design's link through the Web Share API where the browser has it, else
// the link copied.
document.getElementById('share').addEventListener('click', async event => {
  event.currentTarget.blur();
  const note = document.getElementById('exported');
  const name = (designName()?.replace(/\.json$/i, '') ?? 'fraktalas-figure') + '.png';
  try {
    const file = new File([await figurePicture('png', pngSettings())], name, { type: 'image/png' });
    const shared = { title: 'fraktalas', url: location.href, files: [file] };
    if (navigator.canShare?.(shared)) {
      await navigator.share(shared);
      note.textContent = 'shared ' + name;
    } else {
      await navigator.clipboard.writeText(location.href);
      note.textContent = 'the link is copied';
    }
  } catch (error) {
    note.textContent = 'not shared: ' + error.message;
  }
});
// The figure as the settings draw it, or what the view shows (pageView.fullPicture's lines).
async function exportPicture(format, view) {
  const name = (designName()?.replace(/\.json$/i, '') ?? 'fraktalas-figure') + '.' + format;
  downloadFile(await (view ? viewPictureFile(format, view)
                           : figurePicture(format, format === 'png' ? pngSettings() : pictureSettings())), name);
  return name;
}
// The buttons, and Ctrl+E in the element editor (Module.onExportChord) with both: says what was
// exported, or why not, beside the buttons and in the program's title; "(the view)" when it was
// what the view shows.
async function exportPictures(formats = ['svg', 'png'], view = null) {
  const note = document.getElementById('exported');
  try {
    const names = [];
    for (const format of formats) names.push(await exportPicture(format, view));
    note.textContent = 'exported ' + names.join(' and ') + (view ? ' (the view)' : '');
    showPreview(1);
  } catch (error) {
    note.textContent = 'not exported: ' + error.message;
  }
  return note.textContent;
}
// Ctrl+E and the Export button: while the view is open, the SVG and PNG of what it shows at its
// pixels, as the window's Ctrl+E writes them; the SVG and PNG buttons draw the whole figure by
// their settings, as --export does without --view. The button waits for the view's full picture;
// Ctrl+E finds it there (the run grows it first, and grows nothing while it waits for the page).
async function exportChordPictures(wait = true) {
  return exportPictures(['svg', 'png'], await pageView.fullPicture(wait));
}
for (const format of ['svg', 'png']) {
  document.getElementById('export-' + format).addEventListener('click', event => {
    event.currentTarget.blur();
    exportPictures([format]);
  });
}

var Module = {
  canvas: canvas,
  arguments: [],
  preRun: [],
  onRuntimeInitialized() {
    Module.fraktalasStarted = true;
    document.getElementById('palette').replaceChildren(...paletteNames().map(name => new Option(name)));
    document.getElementById('paper').append(...paperNames().map(name => new Option(name)));
    listKeys(document.querySelector('#key-help dl'), Module.UTF8ToString(Module._fraktalas_key_help()));
  },
  onFirstFrame() {
    performance.mark('fraktalas-first-frame');
    document.body.dataset.state = 'running';
    showPreview();
  },
  onScriptUsedUp() { document.body.dataset.script = 'done'; },
  onExportChord: () => exportChordPictures(false),
  onRunEnded: showEnded,
  onAbort(what) { showEnded(1, 'fraktalas stopped: ' + what); },
  printErr(text) { console.error(text); },
};

// The keys as the program lists them (key_help.hpp): "KEYS\tWHAT" a line, "\tHEADING" a heading.
function listKeys(list, text) {
  list.replaceChildren();
  for (const line of text.split('\n')) {
    if (line === '') continue;
    const [keys, what] = line.split('\t');
    const term = document.createElement('dt');
    if (keys === '') {
      term.className = 'heading';
      term.textContent = what;
      list.append(term);
      continue;
    }
    const description = document.createElement('dd');
    term.textContent = keys;
    description.textContent = what;
    list.append(term, description);
  }
}

// Writes the file into the page's file system before the program starts.
function provide(path, text) {
  Module.preRun.push(() => {
    const folder = path.split('/').slice(0, -1).join('/');
    if (folder !== '') Module.FS.mkdirTree(folder);
    Module.FS.writeFile(path, text);
  });
}

function useDesign(path, text, name) {
  provide(path, text);
  Module.arguments.push(path);
  savePath = path;
  named = name !== null;
}

// A part of the address as text; null when its escapes are malformed (the part is then ignored).
function decodedPart(part) {
  try {
    return decodeURIComponent(part);
  } catch {
    return null;
  }
}

async function start() {
  const query = new URLSearchParams(location.search);
  const script = query.get('script');
  if (script) {
    const path = sitePath(script);
    provide(path, await fetchText(path));
    Module.arguments.push('--script', path);
    document.body.dataset.script = 'playing';
  }
  const fragment = location.hash.match(/^#d=([A-Za-z0-9_-]+)(?:&n=([^&]*))?$/);
  const recovered = takeRecoveredDesign();
  const handedOver = recovered ? null : designLink.takeHandedOver();
  if (recovered) {
    provide(recoveryFile(recovered), recovered.design);
    Module.arguments.push('--recover');
    if (plainFileName(recovered.name)) {  // saved under its name again; --recover reads only the kept file
      Module.arguments.push(recovered.name);
      savePath = recovered.name;
      named = true;
    }
  } else if (handedOver) {
    useDesign(handedOver.name ?? 'design.json', handedOver.text, handedOver.name);
  } else if (fragment) {
    const text = await designLink.inflated(fragment[1]);
    const name = plainFileName(fragment[2] ? decodedPart(fragment[2]) : null);
    useDesign(name ?? 'design.json', text, name);
  } else if (query.get('design')) {
    const path = sitePath(query.get('design'));
    useDesign(path, await fetchText(path), path);
  }
  if (!recovered) offerKeptDesign(document.getElementById('kept'));
  watchDesign();
  const threads = globalThis.crossOriginIsolated === true;
  document.body.dataset.threads = threads ? 'all' : 'one';
  const program = document.createElement('script');
  program.src = threads ? 'fraktalas.js' : 'fraktalas-single.js';
  program.onerror = () => showEnded(1, 'cannot load ' + program.src);
  document.body.appendChild(program);
}
start().catch(error => showEnded(2, error.message));

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service_worker.js').catch(error =>
    console.error('fraktalas: the page will not open offline: ' + error.message));
}
