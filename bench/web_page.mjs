// Measures the page in headless Chromium: load to first frame, the size of what is downloaded,
// the CPU that Chromium's processes use together while the element editor waits (beside a bare
// 640x480 canvas shown at the same scale whose small rectangle changes at the page's idle rate, 24
// times a second, in paired rounds), "Vykdyk" on a 50-vector contour (beside the native headless
// program), and "Vykdyk" of the long walks in paired rounds, the threaded and the one-thread page
// each beside the native program in the same round.
// Usage: node bench/web_page.mjs URL PAGE_DIR NATIVE_FRAKTALAS   (run by bench/web-page)
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

// playwright-core is installed under build/ (tests/web/browser.sh), not beside this file.
const { chromium } = createRequire(join(process.env.FRAKTALAS_NODE_DIR, 'package.json'))('playwright-core');
const { longWalksDesign } = await import(new URL('../tests/web/long_walks.mjs', import.meta.url));
const { withoutIsolation } = await import(new URL('../tests/web/support.mjs', import.meta.url));

const [url, pageDir, native] = process.argv.slice(2);
const idleSeconds = 10;
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// CPU seconds (user + system) of every process below this one: the browser and its helpers.
function childrenCpuSeconds() {
  const parents = new Map(), ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch { /* ended meanwhile */ }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = parents.get(pid); p; p = parents.get(p)) {
      if (p === process.pid) { total += t; break; }
    }
  }
  return total / 100;  // USER_HZ
}

// The share of one core over the seconds, the mouse readings a second of the program and the
// canvas's changes and puts a second.
async function idleShare(page, seconds) {
  await page.waitForTimeout(1500);
  const readings = () => page.evaluate(() => window.Module?._fraktalas_mouse_readings?.() ?? 0);
  const before = childrenCpuSeconds(), readingsBefore = await readings(), putsBefore = await putCounts(page);
  await page.waitForTimeout(seconds * 1000);
  const share = (childrenCpuSeconds() - before) / seconds * 100;
  const putsAfter = await putCounts(page);
  return { share, rate: (await readings() - readingsBefore) / seconds,
           turns: (putsAfter.turns - putsBefore.turns) / seconds, puts: (putsAfter.puts - putsBefore.puts) / seconds };
}

// A Koch element and a 50-vector contour, back in the element editor.
function sessionLines() {
  const koch = [[50, 250, 170, 250], [170, 250, 230, 150], [230, 150, 290, 250], [290, 250, 410, 250]];
  const contour = [];
  for (let i = 0; i < 50; ++i) {
    const at = k => [Math.round(32 + 20 * Math.cos(2 * Math.PI * k / 50)) * 10,
                     Math.round(24 + 20 * Math.sin(2 * Math.PI * k / 50)) * 10];
    contour.push([...at(i), ...at(i + 1)]);
  }
  const vectors = list => list.flatMap(([x1, y1, x2, y2]) => [`move ${x1} ${y1}`, 'down', `move ${x2} ${y2}`, 'up']);
  return [...vectors(koch), 'key m', 'key d', 'wait 2', ...vectors(contour), 'move 620 20', 'down right',
          'up right', 'wait 5'];
}

// Native headless: the best of a few runs with "Vykdyk" less the best without.
function nativeFigureMs() {
  const dir = mkdtempSync(join(tmpdir(), 'fraktalas-bench-'));
  const best = lines => {
    writeFileSync(join(dir, 'native.txt'), lines.join('\n') + '\n');
    let least = Infinity;
    for (let i = 0; i < 15; ++i) {
      const started = process.hrtime.bigint();
      execFileSync(native, ['--headless', '--script', join(dir, 'native.txt')]);
      least = Math.min(least, Number(process.hrtime.bigint() - started) / 1e6);
    }
    return least;
  };
  const ms = best([...sessionLines(), 'key m', 'key v', 'wait 5']) - best([...sessionLines(), 'key m', 'key Esc', 'wait 5']);
  rmSync(dir, { recursive: true, force: true });
  return ms;
}

const launchArgs = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const coresText = async () => `${(await import('node:os')).availableParallelism()} cores`;
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: launchArgs });

async function openPage(width, height, query = '', initScript = null) {
  const page = await browser.newPage({ viewport: { width, height } });
  if (initScript) await page.addInitScript(initScript);
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
  return page;
}

// Load to first frame, as the page's mark says, over a few fresh loads.
const loads = [];
for (let i = 0; i < 5; ++i) {
  const page = await openPage(1000, 800);
  loads.push(await page.evaluate(() => performance.getEntriesByName('fraktalas-first-frame')[0].startTime));
  await page.close();
}
console.log(`load to first frame: ${median(loads).toFixed(0)} ms (median of ${loads.length})`);

for (const file of ['fraktalas.wasm', 'fraktalas.js', 'index.html']) {
  const bytes = readFileSync(join(pageDir, file));
  console.log(`${file}: ${(bytes.length / 1024).toFixed(0)} KiB, gzip -9 ${(gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KiB`);
}
const nativeBytes = readFileSync(native);
console.log(`native ${native.split('/').pop()}: ${(nativeBytes.length / 1024).toFixed(0)} KiB, gzip -9 ${(gzipSync(nativeBytes, { level: 9 }).length / 1024).toFixed(0)} KiB`);

// The canvas's puts and the turns in which it changed (puts less than a millisecond apart are one
// turn), counted on every page from its start.
const countPuts = () => {
  window.canvasPuts = 0;
  window.canvasTurns = 0;
  let last = -Infinity;
  const put = CanvasRenderingContext2D.prototype.putImageData, fill = CanvasRenderingContext2D.prototype.fillRect;
  const counted = draw => function (...args) {
    ++window.canvasPuts;
    const now = performance.now();
    if (now - last >= 1) ++window.canvasTurns;
    last = now;
    return draw.apply(this, args);
  };
  CanvasRenderingContext2D.prototype.putImageData = counted(put);
  CanvasRenderingContext2D.prototype.fillRect = counted(fill);
};
const putCounts = page => page.evaluate(() => ({ puts: window.canvasPuts, turns: window.canvasTurns }));

// The floor: a bare 640x480 canvas shown at the scale (crisp, scaled by the browser), a small
// rectangle of it changed at the rate at which the idle page gives the browser its turn (a timer
// of a 24th of a second, as web_backend.cpp's idleTurnMs).
async function bareShare(scale) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 1100 } });
  await page.setContent(`<canvas id="c" width="640" height="480" style="width: ${640 * scale}px; image-rendering: pixelated"></canvas><script>
    const c = document.getElementById('c').getContext('2d'); let n = 0;
    (function frame() { c.fillStyle = n++ % 2 ? '#0f0' : '#f00'; c.fillRect(10, 10, 4, 4); setTimeout(frame, 1000 / 24); })();
  </script>`);
  await page.evaluate(countPuts);  // the window stays as the content is set: counts from here
  const idle = await idleShare(page, idleSeconds);
  await page.close();
  return idle;
}
const idleRounds = 3;
for (const [scale, width, height] of [[1, 740, 700], [2, 1400, 1150]]) {
  const shares = [], bares = [], ratios = [];
  let rate = 0, turns = 0, puts = 0, bareTurns = 0;
  for (let i = 0; i < idleRounds; ++i) {
    const page = await openPage(width, height, '', countPuts);
    const shown = await page.evaluate(() => document.getElementById('canvas').dataset.scale);
    if (shown !== String(scale)) throw new Error(`the canvas is at ${shown}, not ${scale}`);
    const idle = await idleShare(page, idleSeconds);
    await page.close();
    shares.push(idle.share);
    ({ rate, turns, puts } = idle);
    const bare = await bareShare(scale);
    bares.push(bare.share);
    bareTurns = bare.turns;
    ratios.push(shares.at(-1) / bares.at(-1));
  }
  console.log(`idle element editor, scale ${scale}: ${median(shares).toFixed(1)}% of one core (Chromium's processes together, ${idleSeconds} s), ` +
              `${rate.toFixed(0)} mouse readings, the canvas changed ${turns.toFixed(1)} times with ${puts.toFixed(1)} puts and fills a second; ` +
              `bare canvas changed ${bareTurns.toFixed(1)} times a second ${median(bares).toFixed(1)}%; ` +
              `page / bare ${median(ratios).toFixed(2)} (median of ${idleRounds} paired rounds; target within 1.2 at scale 2)`);
}

// In the page: from the key v (the event's time) to the first frame whose canvas no longer
// changes for ten frames, less those ten frames.
async function pageFigureMs() {
  writeFileSync(join(pageDir, 'bench-scripts', 'session.txt'), [...sessionLines(), 'key m', 'wait 2'].join('\n') + '\n');
  const page = await openPage(1000, 800, '?script=bench-scripts/session.txt');
  await page.waitForFunction(() => document.body.dataset.script === 'done', null, { timeout: 120000 });
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas'), context = canvas.getContext('2d');
    const hash = () => {
      const d = context.getImageData(0, 0, canvas.width, canvas.height).data;
      let h = 0;
      for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] + d[i + 1] * 7 + d[i + 2] * 13) | 0;
      return h;
    };
    window.figureMs = new Promise(resolve => {
      document.addEventListener('keydown', event => {
        const pressed = event.timeStamp;
        let last = hash(), changedAt = performance.now(), still = 0;
        const frame = now => {
          const h = hash();
          if (h !== last) { last = h; changedAt = now; still = 0; } else if (++still === 10) return resolve(changedAt - pressed);
          requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
      }, { once: true, capture: true });
    });
  });
  await page.keyboard.press('v');
  const ms = await page.evaluate(() => window.figureMs);
  await page.close();
  return ms;
}

// Native: "Vykdyk" of the design in one headless run, from the title that "Vykdyk" shows while the
// figure grows to the next one, the figure shown whole (--verbose prints each as it is set).
function nativeVykdykMs(design) {
  const script = join(pageDir, 'bench-scripts', 'vykdyk.txt');
  writeFileSync(script, 'key m\nkey v\nwait 1\nkey x\nwait 1\nkey x\nwait 5\n');
  return new Promise((resolve, reject) => {
    const child = spawn(native, ['--headless', '--verbose', '--script', script, design]);
    let text = '', started = null, ended = null;
    child.stderr.on('data', data => {
      const now = performance.now();
      text += data;
      const lines = text.split('\n').filter(l => l.includes('title: '));
      const growing = l => l.includes(' - growing the figure');
      if (started === null && lines.some(growing)) started = now;
      if (started !== null && ended === null && lines.some((l, i) => i > 0 && growing(lines[i - 1]) && !growing(l))) ended = now;
    });
    child.on('exit', code => code === 0 && started !== null && ended !== null ? resolve(ended - started)
                                                                            : reject(new Error('native run: ' + text)));
  });
}

// In the page: to the canvas's last change, the figure drawn whole, from the title that "Vykdyk"
// shows while the figure grows (as natively) and from the key v (the event's time); then back to
// the editor.
async function pageVykdykMs(page) {
  await page.keyboard.press('m');
  await page.waitForTimeout(200);
  await page.evaluate(() => {
    window.growingAt = null;
    document.addEventListener('keydown', e => { window.pressed = e.timeStamp; }, { once: true, capture: true });
    // Taken as the run sets it: an observer would hear of it only when the run next yields.
    if (!window.titleSetter) {
      window.titleSetter = Object.getOwnPropertyDescriptor(Document.prototype, 'title');
      Object.defineProperty(document, 'title', {
        get() { return window.titleSetter.get.call(this); },
        set(text) {
          if (window.growingAt === null && text.includes(' - growing the figure')) window.growingAt = performance.now();
          window.titleSetter.set.call(this, text);
        },
      });
    }
  });
  await page.keyboard.press('v');
  await page.waitForFunction(() => {
    const at = Module.fraktalasPutAt;
    if (at !== window.lastPut) { window.lastPut = at; window.quietSince = performance.now(); }
    return at > window.pressed && window.growingAt !== null && performance.now() - window.quietSince > 500;
  }, null, { timeout: 120000, polling: 50 });
  const ms = await page.evaluate(() => {
    return { fromTitle: Module.fraktalasPutAt - window.growingAt, fromKey: Module.fraktalasPutAt - window.pressed };
  });
  for (let i = 0; i < 2; ++i) {
    await page.keyboard.press('x');
    await page.waitForTimeout(150);
  }
  return ms;
}

async function longWalksPage(isolated) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
  if (!isolated) await withoutIsolation(context);
  const page = await context.newPage();
  await page.goto(url + '?design=bench-scripts/long-walks.json');
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 60000 });
  await page.mouse.move(1, 1);
  const threads = await page.evaluate(() => document.body.dataset.threads);
  await pageVykdykMs(page);  // the workers started and the code warm, as in a native run
  return { context, page, threads };
}

mkdirSync(join(pageDir, 'bench-scripts'), { recursive: true });
try {
  const runs = [];
  for (let i = 0; i < 3; ++i) runs.push(await pageFigureMs());
  console.log(`"Vykdyk", Koch element on a 50-vector contour (3200 vectors): page ${median(runs).toFixed(0)} ms from the key to the last changed frame (median of ${runs.length}), native headless ${nativeFigureMs().toFixed(1)} ms`);

  const design = join(pageDir, 'bench-scripts', 'long-walks.json');
  writeFileSync(design, longWalksDesign());
  const rounds = 7;
  for (const isolated of [true, false]) {
    const { context, page, threads } = await longWalksPage(isolated);
    const pageMs = [], keyMs = [], nativeMs = [], ratios = [], keyRatios = [];
    for (let i = 0; i < rounds; ++i) {
      const { fromTitle, fromKey } = await pageVykdykMs(page);
      pageMs.push(fromTitle);
      keyMs.push(fromKey);
      nativeMs.push(await nativeVykdykMs(design));
      ratios.push(pageMs.at(-1) / nativeMs.at(-1));
      keyRatios.push(keyMs.at(-1) / nativeMs.at(-1));
    }
    await context.close();
    console.log(`"Vykdyk" of the long walks (50 contour vectors, 32767 passes), ${threads === 'all' ? `threaded page (${await coresText()})` : 'one-thread page'}: ` +
                `page ${median(pageMs).toFixed(1)} ms (${median(keyMs).toFixed(1)} ms from the key), native ${median(nativeMs).toFixed(1)} ms, ` +
                `page / native ${median(keyRatios).toFixed(2)} from the key, ${median(ratios).toFixed(2)} from the growing title ` +
                `(median of ${rounds} paired rounds; target within 1.5 from the key for the threaded page)`);
  }
} finally {
  rmSync(join(pageDir, 'bench-scripts'), { recursive: true, force: true });
}
await browser.close();
