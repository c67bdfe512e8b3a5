// What the browser tests share: Chromium with a context, the page opened and running, the canvas
// compared with a PNG, mouse moves in the picture's coordinates, native headless screens, and
// the named checks with their tally.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

// playwright-core is installed under build/ (tests/web/browser.sh), not beside this file.
const { chromium } = createRequire(join(process.env.FRAKTALAS_NODE_DIR, 'package.json'))('playwright-core');

export async function launchBrowser() {
  const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: process.env.CHROMIUM, args });
}

// The answers of the page's server without the cross-origin isolation headers: the page is then
// not isolated and runs its one-thread build.
export async function withoutIsolation(context) {
  await context.route('**/*', async route => {
    const response = await route.fetch();
    const headers = { ...response.headers() };
    delete headers['cross-origin-opener-policy'];
    delete headers['cross-origin-embedder-policy'];
    await route.fulfill({ response, headers });
  });
}

export async function openPage(context, url, query = '') {
  const page = await context.newPage();
  page.on('pageerror', error => console.log('  page error: ' + error.message));
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  return page;
}

// The last screen of a native headless run of the script lines (or of the demo NAME.txt when
// lines is null), as a base64 PNG.
export function nativeScreen(native, work, demos, name, lines, design = null) {
  const script = lines === null ? join(demos, name + '.txt') : join(work, name + '.txt');
  const png = join(work, name + '.png');
  if (lines !== null) writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(native, ['--headless', '--script', script, '--screenshot', png, ...(design ? [design] : [])]);
  return readFileSync(png).toString('base64');
}

// In the page: the canvas against a PNG. Counts the pixels of region that differ, skipping the
// pointer's box at except; with base, only those where the PNG differs from the PNG base.
export async function compareCanvas(page, png, region, except, base = null) {
  return page.evaluate(async ({ png, region, except, base }) => {
    const decode = async b64 => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + b64;
      await image.decode();
      const c = new OffscreenCanvas(640, 480).getContext('2d');
      c.drawImage(image, 0, 0);
      return c.getImageData(0, 0, 640, 480).data;
    };
    const want = await decode(png);
    const from = base ? await decode(base) : null;
    // The canvas may hold each picture pixel as a k x k square: every one of its pixels must match.
    const canvas = document.getElementById('canvas'), k = canvas.width / 640;
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const shown = (x, y) => {
      const at = ((y * k) * canvas.width + x * k) * 4;
      for (let dy = 0; dy < k; ++dy) {
        for (let dx = 0; dx < k; ++dx) {
          const j = ((y * k + dy) * canvas.width + x * k + dx) * 4;
          if (have[j] !== have[at] || have[j + 1] !== have[at + 1] || have[j + 2] !== have[at + 2]) return null;
        }
      }
      return have.slice(at, at + 3);
    };
    let differing = 0, compared = 0, first = null;
    for (let y = region.y; y < region.y + region.h; ++y) {
      for (let x = region.x; x < region.x + region.w; ++x) {
        if (except && x >= except[0] && x < except[0] + 10 && y >= except[1] && y < except[1] + 16) continue;
        const i = (y * 640 + x) * 4;
        if (from && from[i] === want[i] && from[i + 1] === want[i + 1] && from[i + 2] === want[i + 2]) continue;
        ++compared;
        const pixel = shown(x, y);
        if (!pixel || pixel[0] !== want[i] || pixel[1] !== want[i + 1] || pixel[2] !== want[i + 2]) {
          ++differing;
          first ??= `(${x}, ${y}) is ${pixel ?? `not one colour over its ${k}x${k} square`}, expected ${want.slice(i, i + 3)}`;
        }
      }
    }
    return { differing, compared, first };
  }, { png, region, except, base });
}

// Waits until the canvas equals the PNG (the pointer excepted), or fails with the last difference.
export async function expectScreen(page, png, region, except, what, base = null, seconds = 20) {
  let result;
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    result = await compareCanvas(page, png, region, except, base);
    if (result.differing === 0 && result.compared > 0) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: ${result.differing} of ${result.compared} pixels differ, first ${result.first}`);
}

// Waits until condition() (in node) holds, within seconds; else fails saying what (or what()
// says then).
export async function until(condition, what, seconds = 10) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    if (await condition()) return;
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  if (!(await condition())) throw new Error(`${typeof what === 'function' ? what() : what}, after ${seconds} s`);
}

// Waits until the page's storage keeps this visit's design as it is now (while unsaved) or
// keeps none of it (once saved): the page follows the design every half second.
export async function expectKept(page, kept) {
  try {
    await page.waitForFunction(kept => {
      const mine = readKept().find(k => k.visit === thisVisit);
      return kept ? mine?.design === runDesign().text : mine === undefined;
    }, kept, { timeout: 10000 });
  } catch {
    throw new Error(kept ? 'the design is not kept in the storage' : 'the saved design is still kept');
  }
}

export async function canvasPoint(page, [x, y]) {
  const r = await page.locator('#canvas').boundingBox();
  return [r.x + (x + 0.5) * r.width / 640, r.y + (y + 0.5) * r.height / 480];
}

// Waits until the program has read the pointer since what was just done to it: it keeps only the
// newest position, so a press, a move and a release that it reads at once lose their places.
export async function programReads(page) {
  const now = await page.evaluate(() => Module._fraktalas_mouse_readings());
  try {
    await page.waitForFunction(now => Module._fraktalas_mouse_readings() >= now + 2, now, { timeout: 10000 });
  } catch {
    throw new Error('the program read the pointer no more');
  }
}

export async function moveTo(page, point) {
  const [x, y] = await canvasPoint(page, point);
  await page.mouse.move(x, y, { steps: 4 });
  await programReads(page);
}

// A vector drawn with the mouse from one picture point to another.
export async function dragVector(page, from, to) {
  await moveTo(page, from);
  await page.mouse.down();
  await programReads(page);
  await moveTo(page, to);
  await page.mouse.up();
  await programReads(page);
}

export async function key(page, name) {
  await page.keyboard.press(name);
  await page.waitForTimeout(120);
}

// The arrow that the page tests draw, and the lines of a native script that draw it.
export const arrow = { from: [110, 130], to: [270, 210] };
export const arrowDrag = [`move ${arrow.from[0]} ${arrow.from[1]}`, 'down', `move ${arrow.to[0]} ${arrow.to[1]}`, 'up',
                          'wait 5'];

// "Vykdyk" by its keys, and the figure compared with the native one on the whole screen.
export async function expectFigure(page, png, what) {
  await key(page, 'm');
  await key(page, 'v');
  await expectScreen(page, png, { x: 0, y: 0, w: 640, h: 480 }, [0, 0], what);
}

// Waits until the status strip's second line says what the screen takes (or its first line, what
// happened).
export async function expectStatus(page, wanted, what, line = 'status-line2') {
  try {
    await page.waitForFunction(([w, id]) => document.getElementById(id).textContent.includes(w), [wanted, line],
                               { timeout: 10000 });
  } catch {
    throw new Error(`${what}: the strip says "${await page.locator('#status').innerText()}"`);
  }
}

// Named checks: each prints ok or FAIL with the first line of its error; finish() exits with the
// tally.
export function checks() {
  let passed = 0, failed = 0;
  return {
    async check(name, body) {
      try {
        await body();
        ++passed;
        console.log('ok: ' + name);
      } catch (error) {
        ++failed;
        console.log('FAIL: ' + name + ': ' + error.message.split('\n')[0]);
      }
    },
    finish() {
      console.log(`${passed} passed, ${failed} failed`);
      process.exit(failed === 0 ? 0 : 1);
    },
  };
}

// In the page: two pictures (base64 files of the type) both drawn at width x height over the background, and how far they agree.
export async function agreement(page, mine, theirs, type, [width, height], background) {
  return page.evaluate(async ({ mine, theirs, type, width, height, background }) => {
    const pixels = async b64 => {
      const image = new Image();
      image.src = `data:${type};base64,${b64}`;
      await image.decode();
      const c = new OffscreenCanvas(width, height).getContext('2d');
      c.fillStyle = background === 'white' ? '#fff' : '#000';
      c.fillRect(0, 0, width, height);
      c.drawImage(image, 0, 0, width, height);
      return c.getImageData(0, 0, width, height).data;
    };
    const a = await pixels(mine), b = await pixels(theirs);
    const back = background === 'white' ? 255 : 0;
    const lit = (d, i) => Math.max(Math.abs(d[i] - back), Math.abs(d[i + 1] - back), Math.abs(d[i + 2] - back)) > 48;
    const near = (d, x, y) => {
      for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) {
        const nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < width && ny < height && lit(d, (ny * width + nx) * 4)) return true;
      }
      return false;
    };
    let litA = 0, litB = 0, onlyA = 0, onlyB = 0, both = 0, sameColour = 0;
    for (let y = 0; y < height; ++y) for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4, inA = lit(a, i), inB = lit(b, i);
      litA += inA; litB += inB;
      if (inA && !near(b, x, y)) ++onlyA;
      if (inB && !near(a, x, y)) ++onlyB;
      if (inA && inB) {
        ++both;
        if (Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2])) <= 64) ++sameColour;
      }
    }
    return { litA, litB, onlyA, onlyB, both, sameColour };
  }, { mine: mine.toString('base64'), theirs: theirs.toString('base64'), type, width, height, background });
}
