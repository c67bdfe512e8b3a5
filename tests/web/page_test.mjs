// The page in headless Chromium, driven with real mouse and key events, its canvas compared pixel
// for pixel with native headless runs of the same input (the pointer's box excepted).
// Usage: node page_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (CHROMIUM names the browser)
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [url, native, work, demos] = process.argv.slice(2);
const field = { x: 0, y: 0, w: 460, h: 460 };  // the element field and its frame
const whole = { x: 0, y: 0, w: 640, h: 480 };
const arrow = { from: [110, 130], to: [270, 210] };

// The last screen of a native headless run of the script lines, as a base64 PNG.
function nativeScreen(name, lines, design = null) {
  const script = lines === null ? join(demos, name + '.txt') : join(work, name + '.txt');
  const png = join(work, name + '.png');
  if (lines !== null) writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(native, ['--headless', '--script', script, '--screenshot', png, ...(design ? [design] : [])]);
  return readFileSync(png).toString('base64');
}

const drag = [`move ${arrow.from}`.replace(',', ' '), 'down', `move ${arrow.to}`.replace(',', ' '), 'up', 'wait 5'];
const natives = {
  still: nativeScreen('still', ['wait 5']),
  arrow: nativeScreen('arrow', drag),
  figure: nativeScreen('figure', [...drag, 'key m', 'key v', 'wait 5']),
  snowflake: nativeScreen('snowflake', null),
  snowflakeDesign: nativeScreen('design', ['key m', 'key v', 'wait 5'], join(demos, 'snowflake.json')),
};

// In the page: the canvas against a PNG. Counts the pixels of region that differ, skipping the
// pointer's box at except; with onlyChanged, only those where the PNG differs from the PNG base.
async function compare(page, png, region, except, base = null) {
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
    const have = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let differing = 0, compared = 0, first = null;
    for (let y = region.y; y < region.y + region.h; ++y) {
      for (let x = region.x; x < region.x + region.w; ++x) {
        if (except && x >= except[0] && x < except[0] + 10 && y >= except[1] && y < except[1] + 16) continue;
        const i = (y * 640 + x) * 4;
        if (from && from[i] === want[i] && from[i + 1] === want[i + 1] && from[i + 2] === want[i + 2]) continue;
        ++compared;
        if (have[i] !== want[i] || have[i + 1] !== want[i + 1] || have[i + 2] !== want[i + 2]) {
          ++differing;
          first ??= `(${x}, ${y}) is ${have.slice(i, i + 3)}, expected ${want.slice(i, i + 3)}`;
        }
      }
    }
    return { differing, compared, first };
  }, { png, region, except, base });
}

// Waits until the canvas equals the PNG (the pointer excepted), or fails with the last difference.
async function expectScreen(page, png, region, except, what, base = null, seconds = 20) {
  let result;
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    result = await compare(page, png, region, except, base);
    if (result.differing === 0 && result.compared > 0) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: ${result.differing} of ${result.compared} pixels differ, first ${result.first}`);
}

async function canvasPoint(page, [x, y]) {
  const r = await page.locator('#canvas').boundingBox();
  return [r.x + (x + 0.5) * r.width / 640, r.y + (y + 0.5) * r.height / 480];
}

async function moveTo(page, point) {
  const [x, y] = await canvasPoint(page, point);
  await page.mouse.move(x, y, { steps: 4 });
  await page.waitForTimeout(60);
}

async function click(page) {
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
  await page.waitForTimeout(60);
}

async function key(page, name) {
  await page.keyboard.press(name);
  await page.waitForTimeout(120);
}

// "Vykdyk" by its keys, and the figure compared with the native one.
async function expectFigure(page, png, what) {
  await key(page, 'm');
  await key(page, 'v');
  await expectScreen(page, png, whole, [0, 0], what);
}

async function canvasHash(page) {
  return page.evaluate(() => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] + d[i + 1] * 7 + d[i + 2] * 13) | 0;
    return h;
  });
}

const launchArgs = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: launchArgs });
const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });

async function openPage(query = '') {
  const page = await context.newPage();
  page.on('pageerror', error => console.log('  page error: ' + error.message));
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  return page;
}

let passed = 0, failed = 0;
async function check(name, body) {
  try {
    await body();
    ++passed;
    console.log('ok: ' + name);
  } catch (error) {
    ++failed;
    console.log('FAIL: ' + name + ': ' + error.message.split('\n')[0]);
  }
}

const editor = await openPage();
await check('the page loads and shows the editor at a whole scale', async () => {
  const r = await editor.locator('#canvas').boundingBox();
  if (r.width % 640 !== 0 || r.width / 640 !== r.height / 480) throw new Error(`canvas is ${r.width}x${r.height}`);
  if (await canvasHash(editor) === 0) throw new Error('the canvas is empty');
});

await check('a drag in the field draws the arrow of the native run', async () => {
  await moveTo(editor, arrow.from);
  await editor.mouse.down();
  await editor.waitForTimeout(60);
  await moveTo(editor, arrow.to);
  await editor.mouse.up();
  await expectScreen(editor, natives.arrow, field, arrow.to, 'the arrow', natives.still);
});

await check('"Vykdyk" from the menu draws the figure of the native run', async () => {
  await key(editor, 'm');
  await key(editor, 'v');
  await expectScreen(editor, natives.figure, whole, arrow.to, 'the figure');
});

await check('a click starts the colour animation and the next returns to the editor', async () => {
  await click(editor);
  const first = await canvasHash(editor);
  await editor.waitForTimeout(400);
  if (await canvasHash(editor) === first) throw new Error('the colours do not move');
  await click(editor);
  await expectScreen(editor, natives.arrow, field, arrow.to, 'the editor again', natives.still);
});

await check('Esc, t ends the run with the wipe and the page shows it ended', async () => {
  await key(editor, 'Escape');
  const started = Date.now();
  await editor.keyboard.press('t');
  await editor.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 20000 });
  const took = Date.now() - started;
  if (took < 300) throw new Error(`ended after ${took} ms, too soon for a visible wipe`);
  const code = await editor.evaluate(() => document.body.dataset.exitCode);
  if (code !== '0') throw new Error('exit code ' + code);
  if (!(await editor.locator('#again').isVisible())) throw new Error('no button to start again');
});

await check('a demo named in the address plays to its figure', async () => {
  const demo = await openPage('?script=demos/snowflake.txt');
  await demo.waitForFunction(() => document.body.dataset.script === 'done', null, { timeout: 60000 });
  await expectScreen(demo, natives.snowflake, whole, [620, 300], 'the snowflake');
  await demo.close();
});

await check('Ctrl+C breaks the run and the next key ends it', async () => {
  const page = await openPage();
  await page.keyboard.press('Control+c');
  await page.waitForTimeout(200);
  if (await page.evaluate(() => document.body.dataset.state) !== 'running') throw new Error('ended before the key');
  await page.keyboard.press('x');
  await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 20000 });
  const code = await page.evaluate(() => document.body.dataset.exitCode);
  if (code !== '0') throw new Error('exit code ' + code);
  await page.close();
});

await check('a design named in the address opens, ready to grow', async () => {
  const page = await openPage('?design=demos/snowflake.json');
  if (!(await page.title()).includes('snowflake.json')) throw new Error('the title is ' + await page.title());
  await page.mouse.move(1, 1);  // the pointer to the canvas's corner, where it is not compared
  await expectFigure(page, natives.snowflakeDesign, 'the design\'s figure');
  await page.close();
});

await check('Ctrl+S downloads the design and puts it into the address, which opens it again', async () => {
  const page = await openPage();
  await moveTo(page, arrow.from);
  await page.mouse.down();
  await moveTo(page, arrow.to);
  await page.mouse.up();
  await page.waitForTimeout(100);
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.keyboard.press('Control+s')]);
  if (download.suggestedFilename() !== 'design.fraktalas.json') throw new Error('downloaded ' + download.suggestedFilename());
  const saved = JSON.parse(readFileSync(await download.path(), 'utf8'));
  if (saved.element?.length !== 1) throw new Error('the file holds ' + JSON.stringify(saved));
  await page.waitForFunction(() => location.hash.startsWith('#d='), null, { timeout: 5000 });
  const link = await page.evaluate(() => location.hash);
  await page.close();
  const again = await openPage(link);
  await again.mouse.move(1, 1);
  await expectFigure(again, natives.figure, 'the figure of the design from the address');
  await again.close();
});

await check('a design file dropped on the page opens', async () => {
  const page = await openPage();
  const text = readFileSync(join(demos, 'snowflake.json'), 'utf8');
  const dropped = await page.evaluateHandle(text => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], 'snowflake.json', { type: 'application/json' }));
    return transfer;
  }, text);
  await Promise.all([page.waitForEvent('load'), page.dispatchEvent('#canvas', 'drop', { dataTransfer: dropped })]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  if (!(await page.evaluate(() => location.hash.startsWith('#d=')))) throw new Error('no design in the address');
  await page.mouse.move(1, 1);
  await expectFigure(page, natives.snowflakeDesign, 'the dropped design\'s figure');
  await page.close();
});

await check('a script that cannot be read is shown with its place', async () => {
  for (const [name, expected] of [['missing.txt', 'missing.txt'], ['bad-line.txt', 'bad-line.txt:2:']]) {
    const page = await context.newPage();
    await page.goto(url + '?script=' + name);
    await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 30000 });
    const text = await page.locator('#ended').innerText();
    const code = await page.evaluate(() => document.body.dataset.exitCode);
    await page.close();
    if (!text.includes(expected) || code !== '2') throw new Error(`${name}: exit code ${code}, the page says: ${text}`);
  }
});

await browser.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
