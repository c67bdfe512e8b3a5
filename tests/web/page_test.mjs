// The page in headless Chromium, driven with real mouse and key events, its canvas compared pixel
// for pixel with native headless runs of the same input (the pointer's box excepted): drawing,
// growing, the colours, the end, the break, the demos and Ctrl+E.
// Usage: node page_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (CHROMIUM names the browser)
import { join } from 'node:path';
import { arrow, arrowDrag as drag, checks, expectFigure, expectScreen, expectStatus, key, launchBrowser, moveTo,
         nativeScreen as nativeRun, openPage as open, programReads, until } from './support.mjs';

const [url, native, work, demos] = process.argv.slice(2);
const field = { x: 0, y: 0, w: 460, h: 460 };  // the element field and its frame
const whole = { x: 0, y: 0, w: 640, h: 480 };

const nativeScreen = (name, lines, design = null) => nativeRun(native, work, demos, name, lines, design);

const natives = {
  still: nativeScreen('still', ['wait 5']),
  arrow: nativeScreen('arrow', drag),
  figure: nativeScreen('figure', [...drag, 'key m', 'key v', 'wait 5']),
  snowflake: nativeScreen('snowflake', null),
  snowflakeDesign: nativeScreen('design', ['key m', 'key v', 'wait 5'], join(demos, 'snowflake.json')),
};

async function click(page) {
  await page.mouse.down();
  await programReads(page);
  await page.mouse.up();
  await programReads(page);
}

async function canvasHash(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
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
  for (const words of ['drag to draw', 'drop a design to open', 'Ctrl+S download']) {
    await expectStatus(editor, words, 'the editor\'s strip');
  }
  const line1 = await editor.locator('#status-line1').textContent();
  if (line1 !== 'new design - element 0/50, contour 1, 3 passes') throw new Error('line 1 is ' + line1);
});

await check('a drag in the field draws the arrow of the native run', async () => {
  await moveTo(editor, arrow.from);
  await editor.mouse.down();
  await programReads(editor);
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
  await until(async () => await canvasHash(editor) !== first, 'the colours do not move');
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

await check('Ctrl+C stays the browser\'s copy; Pause and the Break button break the run, and the next key ends it', async () => {
  const page = await openPage();
  await page.keyboard.press('Control+c');
  await expectStatus(page, 'drag to draw', 'the editor after Ctrl+C');
  for (const breakKey of [() => page.keyboard.press('Pause'), () => page.getByRole('button', { name: 'Break' }).click()]) {
    await breakKey();
    await expectStatus(page, 'any key ends the run', 'the break');
    if (await page.evaluate(() => document.body.dataset.state) !== 'running') throw new Error('ended before the key');
    await page.keyboard.press('x');
    await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 20000 });
    const code = await page.evaluate(() => document.body.dataset.exitCode);
    if (code !== '0') throw new Error('exit code ' + code);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  }
  await page.close();
});

await check('Ctrl+E in the element editor downloads the SVG and PNG of the buttons and says so', async () => {
  const page = await openPage('?design=demos/tree.json');
  const downloads = [];
  page.on('download', download => downloads.push(download.suggestedFilename()));
  await page.keyboard.press('Control+e');
  await page.waitForFunction(() => document.title.includes('exported tree.svg and tree.png'), null, { timeout: 10000 });
  await until(() => downloads.length >= 2, () => 'downloaded ' + downloads.join());
  if (downloads.join() !== 'tree.svg,tree.png') throw new Error('downloaded ' + downloads.join());
  await page.close();
});

await check('a design named in the address opens, ready to grow', async () => {
  const page = await openPage('?design=demos/snowflake.json');
  if (!(await page.title()).includes('snowflake.json')) throw new Error('the title is ' + await page.title());
  await page.mouse.move(1, 1);  // the pointer to the canvas's corner, where it is not compared
  await expectFigure(page, natives.snowflakeDesign, 'the design\'s figure');
  await page.close();
});

await browser.close();
finish();
