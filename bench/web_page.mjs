// Measures the page in headless Chromium: load to first frame, the size of what is downloaded,
// the CPU that Chromium's processes use together while the element editor waits (beside a bare
// page that paints one small rectangle a frame), and "Vykdyk" on a 50-vector contour (beside the
// native headless program).
// Usage: node bench/web_page.mjs URL PAGE_DIR NATIVE_FRAKTALAS   (run by bench/web-page)
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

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

async function idleShare(page, seconds) {
  await page.waitForTimeout(1000);
  const before = childrenCpuSeconds();
  await page.waitForTimeout(seconds * 1000);
  return (childrenCpuSeconds() - before) / seconds * 100;
}

function scriptLines() {
  const koch = [[50, 250, 170, 250], [170, 250, 230, 150], [230, 150, 290, 250], [290, 250, 410, 250]];
  const contour = [];
  for (let i = 0; i < 50; ++i) {
    const at = k => [Math.round(32 + 20 * Math.cos(2 * Math.PI * k / 50)) * 10,
                     Math.round(24 + 20 * Math.sin(2 * Math.PI * k / 50)) * 10];
    contour.push([...at(i), ...at(i + 1)]);
  }
  const vectors = list => list.flatMap(([x1, y1, x2, y2]) => [`move ${x1} ${y1}`, 'down', `move ${x2} ${y2}`, 'up']);
  return [...vectors(koch), 'key m', 'key d', 'wait 2', ...vectors(contour), 'move 620 20', 'down right', 'up right'];
}

// The same session with and without "Vykdyk": the difference is the figure's time.
const withFigure = [...scriptLines(), 'key m', 'key v', 'wait 5'];
const withoutFigure = [...scriptLines(), 'key m', 'key Esc', 'wait 5'];

function nativeSeconds(lines) {
  const dir = join(pageDir, 'bench-scripts');
  writeFileSync(join(dir, 'native.txt'), lines.join('\n') + '\n');
  const started = process.hrtime.bigint();
  execFileSync(native, ['--headless', '--script', join(dir, 'native.txt')]);
  return Number(process.hrtime.bigint() - started) / 1e9;
}

const launchArgs = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: launchArgs });

async function openPage(width, height, query = '') {
  const page = await browser.newPage({ viewport: { width, height } });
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

for (const [scale, width, height] of [[1, 1000, 800], [2, 1400, 1100]]) {
  const page = await openPage(width, height);
  console.log(`idle element editor, scale ${scale}: ${(await idleShare(page, idleSeconds)).toFixed(1)}% of one core (Chromium's processes together, ${idleSeconds} s)`);
  await page.close();
}
{
  const page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  await page.setContent(`<canvas id="c" width="640" height="480"></canvas><script>
    const c = document.getElementById('c').getContext('2d'); let n = 0;
    (function frame() { c.fillStyle = n++ % 2 ? '#0f0' : '#f00'; c.fillRect(10, 10, 4, 4); requestAnimationFrame(frame); })();
  </script>`);
  console.log(`bare page painting one small rectangle a frame: ${(await idleShare(page, idleSeconds)).toFixed(1)}% of one core`);
  await page.close();
}

mkdirSync(join(pageDir, 'bench-scripts'), { recursive: true });
try {
  const pageSeconds = async lines => {
    writeFileSync(join(pageDir, 'bench-scripts', 'page.txt'), lines.join('\n') + '\n');
    const page = await openPage(1000, 800, '?script=bench-scripts/page.txt');
    const started = await page.evaluate(() => performance.now());
    await page.waitForFunction(() => document.body.dataset.script === 'done', null, { timeout: 120000, polling: 5 });
    const seconds = (await page.evaluate(() => performance.now()) - started) / 1000;
    await page.close();
    return seconds;
  };
  const runs = 3;
  const web = [], nat = [];
  for (let i = 0; i < runs; ++i) {
    web.push(await pageSeconds(withFigure) - await pageSeconds(withoutFigure));
    nat.push(nativeSeconds(withFigure) - nativeSeconds(withoutFigure));
  }
  console.log(`"Vykdyk", Koch element on a 50-vector contour (3200 vectors): page ${(median(web) * 1000).toFixed(0)} ms, native headless ${(median(nat) * 1000).toFixed(0)} ms (medians of ${runs})`);
} finally {
  rmSync(join(pageDir, 'bench-scripts'), { recursive: true, force: true });
}
await browser.close();
