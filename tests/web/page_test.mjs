// The page in headless Chromium, driven with real mouse and key events, its canvas compared pixel
// for pixel with native headless runs of the same input (the pointer's box excepted).
// Usage: node page_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (CHROMIUM names the browser)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { checks, expectScreen, key, launchBrowser, moveTo, nativeScreen as nativeRun, openPage as open } from './support.mjs';

const [url, native, work, demos] = process.argv.slice(2);
const field = { x: 0, y: 0, w: 460, h: 460 };  // the element field and its frame
const whole = { x: 0, y: 0, w: 640, h: 480 };
const arrow = { from: [110, 130], to: [270, 210] };

const nativeScreen = (name, lines, design = null) => nativeRun(native, work, demos, name, lines, design);

const drag = [`move ${arrow.from}`.replace(',', ' '), 'down', `move ${arrow.to}`.replace(',', ' '), 'up', 'wait 5'];
const natives = {
  still: nativeScreen('still', ['wait 5']),
  arrow: nativeScreen('arrow', drag),
  figure: nativeScreen('figure', [...drag, 'key m', 'key v', 'wait 5']),
  snowflake: nativeScreen('snowflake', null),
  snowflakeDesign: nativeScreen('design', ['key m', 'key v', 'wait 5'], join(demos, 'snowflake.json')),
};

async function click(page) {
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
  await page.waitForTimeout(60);
}

// "Vykdyk" by its keys, and the figure compared with the native one.
async function expectFigure(page, png, what) {
  await key(page, 'm');
  await key(page, 'v');
  await expectScreen(page, png, whole, [0, 0], what);
}

// Waits until the status strip's second line says what the screen takes (or its first line, what
// happened).
async function expectStatus(page, wanted, what, line = 'status-line2') {
  try {
    await page.waitForFunction(([w, id]) => document.getElementById(id).textContent.includes(w), [wanted, line],
                               { timeout: 10000 });
  } catch {
    throw new Error(`${what}: the strip says "${await page.locator('#status').innerText()}"`);
  }
}

async function canvasHash(page) {
  return page.evaluate(() => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] + d[i + 1] * 7 + d[i + 2] * 13) | 0;
    return h;
  });
}

const browser = await launchBrowser();
const context = await browser.newContext({ viewport: { width: 1400, height: 1180 } });
const openPage = (query = '') => open(context, url, query);
const { check, finish } = checks();

const editor = await openPage();
await check('the page loads and shows the editor at a whole scale where one fills well', async () => {
  const r = await editor.locator('#canvas').boundingBox();
  if (r.width !== 1280 || r.height !== 960) throw new Error(`canvas is ${r.width}x${r.height}`);
  if (await canvasHash(editor) === 0) throw new Error('the canvas is empty');
  const s = await editor.locator('#status').boundingBox();
  if (s.y < r.y + r.height || s.y > r.y + r.height + 2 || s.width !== r.width || s.x !== r.x) {
    throw new Error(`the strip is at ${JSON.stringify(s)}, the canvas at ${JSON.stringify(r)}`);
  }
  await expectStatus(editor, 'drag to draw | m menu | drop a design to open | Ctrl+S download', 'the editor\'s strip');
  const line1 = await editor.locator('#status-line1').textContent();
  if (line1 !== 'new design - element 0/50, contour 1, 3 passes') throw new Error('line 1 is ' + line1);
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
  await expectStatus(editor, 'a click or any key moves the colours', 'the figure\'s strip');
});

await check('a click starts the colour animation and the next returns to the editor', async () => {
  await click(editor);
  await expectStatus(editor, 'goes back to the element editor', 'the colours\' strip');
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

await check('Ctrl+O and Ctrl+Shift+S say how the page opens and keeps a design', async () => {
  const page = await openPage();
  await expectStatus(page, 'drop a design to open', 'the editor\'s strip');
  await page.keyboard.press('Control+o');
  await expectStatus(page, 'drop a design on the page to open it', 'Ctrl+O', 'status-line1');
  await page.keyboard.press('Control+Shift+s');
  await expectStatus(page, 'Ctrl+S downloads the design', 'Ctrl+Shift+S', 'status-line1');
  await page.close();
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
finish();
