// The page on an emulated phone (touch, upright 390x844 and on its side 844x390): the whole canvas
// in view, a touch drag draws the arrow of a mouse drag (the native run's), no swipe navigates,
// the buttons for the keys a touch screen lacks grow the figure, save, undo and export; and the
// whole way on a phone on its side: drawn by touch, grown and exported with the buttons, reloaded
// without losing the design, opened again offline. Screenshots of both layouts go to SHOTS_DIR.
// Usage: node touch_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR [SHOTS_DIR]
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { canvasPoint, checks, expectKept, expectScreen, expectStatus, launchBrowser, nativeScreen, openPage, programReads, until } from './support.mjs';

const [url, native, work, demos, shots] = process.argv.slice(2);
const arrow = { from: [110, 130], to: [270, 210] };
const field = { x: 0, y: 0, w: 460, h: 460 };
const whole = { x: 0, y: 0, w: 640, h: 480 };
const drag = [`move ${arrow.from[0]} ${arrow.from[1]}`, 'down', `move ${arrow.to[0]} ${arrow.to[1]}`, 'up', 'wait 5'];
const still = nativeScreen(native, work, demos, 'touch-still', ['wait 5']);
const drawn = nativeScreen(native, work, demos, 'touch-arrow', drag);
const figure = nativeScreen(native, work, demos, 'touch-figure', [...drag, 'key m', 'key v', 'wait 5']);
if (shots) mkdirSync(shots, { recursive: true });

const browser = await launchBrowser();
const { check, finish } = checks();

async function phone(width, height, options = {}) {
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, isMobile: true,
                                             deviceScaleFactor: 2, acceptDownloads: true, ...options });
  const page = await openPage(context, url);
  return { context, page, touch: await context.newCDPSession(page) };
}

// A touch drag through the page points, in steps, as a finger makes it.
async function touchDrag(touch, page, points, steps = 8) {
  const at = ([x, y]) => [{ x, y }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
  await programReads(page);
  for (let i = 1; i < points.length; ++i) {
    const [x0, y0] = points[i - 1], [x1, y1] = points[i];
    for (let s = 1; s <= steps; ++s) {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove',
                                                    touchPoints: at([x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps]) });
      await programReads(page);
    }
  }
  // The finger rests before it lifts, as a drawing finger does: a lift in motion is a fling, and
  // the browser takes the next tap as stopping the fling, with no click.
  await page.waitForTimeout(60);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await programReads(page);
}

// A vector drawn by touch from one picture point to another.
async function touchVector(touch, page, from, to) {
  await touchDrag(touch, page, [await canvasPoint(page, from), await canvasPoint(page, to)]);
}

async function vectors(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._fraktalas_design_json()))).element.length;
}

// A tap on a key button. The browser makes its click a moment later: the callers wait for what
// the key does.
async function tapButton(page, name) {
  await page.getByRole('button', { name, exact: true }).tap();
}

// A tap on the figure's corner, and the strip saying what the screen then takes.
async function tapFigure(touch, page, status) {
  await touchDrag(touch, page, [await canvasPoint(page, [600, 400])]);
  await expectStatus(page, status, 'after a tap on the figure');
}

for (const [width, height] of [[390, 844], [844, 390]]) {
  await check(`a ${width}x${height} phone shows the whole canvas and the key buttons, and a touch drag draws the arrow`, async () => {
    const { context, page, touch } = await phone(width, height);
    const r = await page.locator('#canvas').boundingBox();
    const facts = `canvas ${r.width}x${r.height} at ${r.x},${r.y}`;
    if (r.x < 0 || r.y < 0 || r.x + r.width > width + 0.5 || r.y + r.height > height + 0.5) throw new Error('not all in view: ' + facts);
    if (Math.max(r.width / width, r.height / height) < 0.85) throw new Error('small: ' + facts);
    for (const name of ['Meniu', 'Vykdyk', 'Esc', 'Save', 'Undo', 'Redo', 'Export', 'Break']) {
      const b = await page.getByRole('button', { name, exact: true }).boundingBox();
      if (!b || b.x < 0 || b.y < 0 || b.x + b.width > width || b.y + b.height > height) throw new Error(`${name} is out of view: ${JSON.stringify(b)}`);
      if (b.x < r.x + r.width && b.x + b.width > r.x && b.y < r.y + r.height && b.y + b.height > r.y) throw new Error(`${name} covers the canvas`);
    }
    if (shots) await page.screenshot({ path: join(shots, `phone-${width}x${height}.png`) });
    await touchVector(touch, page, arrow.from, arrow.to);
    await expectScreen(page, drawn, field, arrow.to, 'the arrow by touch', still);
    await context.close();
  });
}

await check('no swipe on the canvas navigates, and vertical and diagonal drags draw', async () => {
  const { context, page, touch } = await phone(390, 844);
  await page.goto(url + '?design=demos/tree.json');  // a page to go back from
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  const before = await page.evaluate(() => [history.length, location.href]);
  for (const [from, to] of [[[20, 240], [440, 240]], [[440, 240], [20, 240]], [[230, 20], [230, 440]], [[40, 40], [420, 420]]]) {
    await touchDrag(touch, page, [await canvasPoint(page, from), await canvasPoint(page, to)]);
  }
  await page.waitForTimeout(500);
  const after = await page.evaluate(() => [history.length, location.href, document.body.dataset.state, window.scrollX, window.scrollY]);
  if (after[0] !== before[0] || after[1] !== before[1] || after[2] !== 'running' || after[3] || after[4]) {
    throw new Error(`before ${JSON.stringify(before)}, after ${JSON.stringify(after)}`);
  }
  const count = await vectors(page), tree = JSON.parse(readFileSync(join(demos, 'tree.json'), 'utf8')).element.length;
  if (count !== tree + 4) throw new Error(`${count - tree} vectors drawn of 4`);
  await context.close();
});

await check('the key buttons grow the figure, undo, redo and save', async () => {
  const { context, page, touch } = await phone(844, 390);
  await touchVector(touch, page, arrow.from, arrow.to);
  await tapButton(page, 'Undo');
  await until(async () => await vectors(page) === 0, 'Undo left the arrow');
  await tapButton(page, 'Redo');
  await until(async () => await vectors(page) === 1, 'Redo did not bring the arrow back');
  await tapButton(page, 'Meniu');
  await page.waitForFunction(() => Module._fraktalas_menu_open() === 1, null, { timeout: 10000 });
  await tapButton(page, 'Vykdyk');  // in the open menu: v alone
  await expectScreen(page, figure, whole, arrow.to, 'the figure from the open menu');
  await tapFigure(touch, page, 'goes back to the element editor');  // a tap: the colours
  await tapFigure(touch, page, 'drag to draw');  // and back to the editor
  await tapButton(page, 'Vykdyk');  // from the editor: m, v
  await expectScreen(page, figure, whole, arrow.to, 'the figure from the editor');
  await tapFigure(touch, page, 'goes back to the element editor');
  await tapFigure(touch, page, 'drag to draw');
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), tapButton(page, 'Save')]);
  const saved = JSON.parse(readFileSync(await download.path(), 'utf8'));
  if (saved.element?.length !== 1) throw new Error('the file holds ' + JSON.stringify(saved));
  await page.waitForFunction(() => location.hash.startsWith('#d=') && !document.title.includes('*'), null, { timeout: 5000 });
  await context.close();
});

await check('on a phone on its side: drawn by touch, grown and exported by the buttons, reloaded, opened offline', async () => {
  const { context, page, touch } = await phone(844, 390);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await touchVector(touch, page, arrow.from, arrow.to);
  await tapButton(page, 'Vykdyk');
  await expectScreen(page, figure, whole, arrow.to, 'the figure');
  await tapFigure(touch, page, 'goes back to the element editor');
  await tapFigure(touch, page, 'drag to draw');
  const downloads = [];
  page.on('download', download => downloads.push(download.suggestedFilename()));
  await tapButton(page, 'Export');
  await page.waitForFunction(() => document.getElementById('exported').textContent.startsWith('exported'), null, { timeout: 10000 });
  await until(() => downloads.length >= 2, () => 'downloaded ' + downloads.join());
  if (downloads.join() !== 'fraktalas-figure.svg,fraktalas-figure.png') throw new Error('downloaded ' + downloads.join());
  await expectKept(page, true);
  page.once('dialog', dialog => dialog.accept());
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  await Promise.all([page.waitForEvent('load'), page.locator('#kept .recover').tap()]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  await tapButton(page, 'Vykdyk');
  await expectScreen(page, figure, whole, arrow.to, 'the recovered figure');
  await context.setOffline(true);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  await context.close();
});

// The buttons of what the screen asks for, by the place the program is at.
async function tapScreenButton(page, name) {
  await page.locator('#screen-keys').getByRole('button', { name, exact: true }).tap();
  await page.waitForTimeout(150);
}
async function placeIs(page, place) {
  await page.waitForFunction(place => document.body.dataset.place === place, place, { timeout: 10000 });
}
async function design(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._fraktalas_design_json())));
}

await check('by touch alone: the count set to 5 and grown, every menu item, a design file opened', async () => {
  const { context, page, touch } = await phone(390, 844);
  const header = await page.locator('header').innerText();
  if (/Pause|Ctrl\+C|Alt\+Enter/.test(header) || !header.includes('finger')) throw new Error('the header says: ' + header);
  await touchVector(touch, page, arrow.from, arrow.to);
  // No arrow under a finger: the black right of the field stays black where it was touched.
  await touchDrag(touch, page, [await canvasPoint(page, [600, 300])]);
  const under = await page.evaluate(([x, y]) => {
    const canvas = document.getElementById('canvas'), f = canvas.width / 640;
    return Array.from(canvas.getContext('2d').getImageData((x + 3) * f, (y + 6) * f, 1, 1).data.slice(0, 3));
  }, [600, 300]);
  if (under.some(v => v > 0)) throw new Error('a pointer is drawn under the finger: ' + under);

  await tapButton(page, 'Meniu');
  await placeIs(page, 'menu');
  await tapScreenButton(page, 'Taisykles (y)');
  await placeIs(page, 'rules');
  await tapScreenButton(page, 't: new count');
  await placeIs(page, 'rulesInput');
  await tapScreenButton(page, '5');
  await tapScreenButton(page, 'Enter');
  await placeIs(page, 'elementEditor');
  if ((await design(page)).iterationCount !== 5) throw new Error('the count is ' + (await design(page)).iterationCount);
  await tapButton(page, 'Meniu');
  await tapScreenButton(page, 'Vykdyk (v)');
  await placeIs(page, 'figure');
  await touchDrag(touch, page, [await canvasPoint(page, [600, 400])]);
  await touchDrag(touch, page, [await canvasPoint(page, [600, 400])]);
  await placeIs(page, 'elementEditor');

  for (const [item, place, leave] of [['Apie... (a)', 'about', null], ['Pradzia (d)', 'contourEditor', 'done'],
                                      ['Baigti (b)', 'quitDialog', 'back']]) {
    await tapButton(page, 'Meniu');
    await tapScreenButton(page, item);
    await placeIs(page, place);
    if (leave) await tapScreenButton(page, leave);
    else await touchDrag(touch, page, [await canvasPoint(page, [600, 400])]);
    await placeIs(page, 'elementEditor');
  }
  await tapButton(page, 'Meniu');
  await tapScreenButton(page, 'Is naujo (i)');
  await placeIs(page, 'elementEditor');
  if ((await design(page)).element.length !== 0) throw new Error('Is naujo left the element');

  page.on('dialog', dialog => dialog.accept());
  await Promise.all([page.waitForEvent('load'),
                     page.locator('#open-file').setInputFiles(join(demos, 'snowflake.json'))]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  const opened = await design(page), snowflake = JSON.parse(readFileSync(join(demos, 'snowflake.json'), 'utf8'));
  if (opened.element.length !== snowflake.element.length) throw new Error('opened ' + JSON.stringify(opened));
  if (shots) await page.screenshot({ path: join(shots, 'phone-opened.png') });
  await context.close();
});

await browser.close();
finish();
