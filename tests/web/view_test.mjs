// The view beside the picture in the page: the View button and Ctrl+L open and close it, beside
// the canvas on a wide viewport and under it on a narrow one; it draws the figure and follows a
// new vector; the wheel zooms about the pointer and a drag pans, two fingers zoom about their
// middle and one pans, its buttons and keys step the passes and change the colours; the next
// visit opens it as it was left; the 640x480 canvas stays the native screen (the arrow, then
// "Vykdyk"'s figure) with the view open. On the threaded page and the one-thread one. The
// screenshots go to SHOTS_DIR when it is given, to be looked at.
// Usage: node view_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR [SHOTS_DIR]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { arrow, arrowDrag, checks, dragVector, expectFigure, expectScreen, launchBrowser, nativeScreen, openPage, until,
         withoutIsolation } from './support.mjs';

const [url, native, work, demos, shots] = process.argv.slice(2);
// The snowflake, to which the test adds the arrow; the empty editor for the next visit.
const snowflake = join(demos, 'snowflake.json');
const still = nativeScreen(native, work, demos, 'view-still', ['wait 5'], snowflake);
const drawn = nativeScreen(native, work, demos, 'view-arrow', arrowDrag, snowflake);
const figure = nativeScreen(native, work, demos, 'view-figure', [...arrowDrag, 'key m', 'key v', 'wait 5'], snowflake);
const arrowFigure = nativeScreen(native, work, demos, 'view-arrow-figure', [...arrowDrag, 'key m', 'key v', 'wait 5']);
const arrowRegion = { x: 0, y: 0, w: 460, h: 460 };  // where the wandering dots draw nothing that differs
if (shots) mkdirSync(shots, { recursive: true });

const browser = await launchBrowser();
const { check, finish } = checks();

const viewFacts = async page => ({
  open: await page.locator('#view').isVisible(),
  pictures: Number(await page.locator('#view').getAttribute('data-pictures') ?? 0),
  looks: (await page.locator('#view').getAttribute('data-looks') ?? '').split(' ').map(Number),
  facts: await page.locator('#view-facts').innerText(),
});

// Waits until the view is drawn a picture after the count given (and its facts say what).
async function expectPicture(page, after, what) {
  let last;
  await until(async () => {
    last = await viewFacts(page);
    return last.open && last.pictures > after && /pass \d+.* vectors {2}zoom/.test(last.facts);
  }, () => `${what}: the view has ${last.pictures} pictures and says "${last.facts}"`, 20);
  return last;
}

// The view's pixels that are not black.
const litPixels = page => page.locator('#view-canvas').evaluate(c => {
  const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let lit = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i] || data[i + 1] || data[i + 2]) ++lit;
  return lit;
});

async function openView(page, how) {
  if (how === 'button') await page.locator('#view-button').click();
  else await page.keyboard.press('Control+l');
  return expectPicture(page, 0, `opened with ${how}`);
}

// [threaded, viewport, device pixels a CSS pixel, how the view is opened]
for (const [isolated, [width, height], ratio, how] of [[true, [1366, 768], 1, 'button'], [true, [390, 844], 2, 'Ctrl+L'],
                                                       [false, [1280, 800], 1, 'Ctrl+L']]) {
  const where = `${isolated ? 'threaded' : 'one-thread'} page at ${width}x${height}`;
  await check(`${where}: ${how} opens the view, which follows a vector, zooms and pans; the canvas stays`, async () => {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
    if (!isolated) await withoutIsolation(context);
    const page = await openPage(context, url, '?design=demos/snowflake.json');
    if ((await viewFacts(page)).open) throw new Error('a first visit opens the view');
    await page.mouse.move(1, 1);
    await openView(page, how);
    const canvas = await page.locator('#canvas').boundingBox(), view = await page.locator('#view').boundingBox();
    const placed = `canvas ${JSON.stringify(canvas)}, view ${JSON.stringify(view)}`;
    if (width > height ? view.x < canvas.x + canvas.width - 1 : view.y < canvas.y + canvas.height - 1)
      throw new Error(`the view is not ${width > height ? 'beside' : 'under'} the canvas: ${placed}`);
    if (view.x + view.width > width + 1 || view.y + view.height > height + 1) throw new Error('the view runs past the page: ' + placed);
    const backing = await page.locator('#view-canvas').evaluate(c => [c.width, c.height, c.clientWidth, c.clientHeight]);
    if (backing[0] !== Math.round(backing[2] * ratio) || backing[1] !== Math.round(backing[3] * ratio))
      throw new Error(`the view has ${backing[0]}x${backing[1]} pixels for ${backing[2]}x${backing[3]} at ${ratio}`);

    let before = await viewFacts(page);
    const litBefore = await litPixels(page);
    await dragVector(page, arrow.from, arrow.to);
    await page.mouse.move(1, 1);
    let now = await expectPicture(page, before.pictures, 'after a vector');
    await until(async () => (now = await viewFacts(page)).facts !== before.facts,
                () => `the facts stay "${now.facts}" after a vector`);
    await until(async () => await litPixels(page) !== litBefore, 'the view looks the same after a vector');
    await expectScreen(page, drawn, arrowRegion, [0, 0], 'the arrow with the view open', still);
    if (shots) await page.screenshot({ path: join(shots, `view-${isolated ? '' : 'single-'}${width}x${height}.png`) });

    // The wheel over the view's middle zooms in about it: the area narrows about the same point (three
    // notches; Chromium gives a wheel of a device with more pixels a CSS pixel fewer).
    const box = await page.locator('#view-canvas').boundingBox();
    const middle = [box.x + box.width / 2, box.y + box.height / 2];
    before = await viewFacts(page);
    await page.mouse.move(...middle);
    await page.mouse.wheel(0, -300);
    await until(async () => (now = await viewFacts(page)).looks[2] - now.looks[0] < (before.looks[2] - before.looks[0]) / 1.3,
                () => `the wheel left the view at ${now.looks}`);
    const centre = l => [(l[0] + l[2]) / 2, (l[1] + l[3]) / 2];
    const [bx, by] = centre(before.looks), [nx, ny] = centre(now.looks), unit = (before.looks[2] - before.looks[0]) / box.width;
    if (Math.hypot(bx - nx, by - ny) > 3 * unit) throw new Error(`the zoom moved the middle from ${bx},${by} to ${nx},${ny}`);
    if (!/zoom [0-9.]+x/.test(now.facts) || now.facts.includes('zoom 1x')) throw new Error('the facts say ' + now.facts);
    now = await expectPicture(page, before.pictures, 'after the wheel');

    // A drag to the right moves what the view looks at to the left, by the drag's pixels.
    before = now;
    await page.mouse.move(...middle);
    await page.mouse.down();
    await page.mouse.move(middle[0] + 80, middle[1], { steps: 5 });
    await page.mouse.up();
    const zoomedUnit = (before.looks[2] - before.looks[0]) / box.width;
    await until(async () => Math.abs(before.looks[0] - (now = await viewFacts(page)).looks[0] - 80 * zoomedUnit) < 2 * zoomedUnit,
                () => `the drag moved the view from ${before.looks} to ${now.looks}`);
    await expectPicture(page, before.pictures, 'after the drag');

    // Over the view, c colours by pass and o lays the pass before under the figure, as their
    // buttons do; the element editor does not see them.
    for (const [press, says] of [['c', 'by pass'], ['o', 'over pass']]) {
      await page.mouse.move(...middle);
      await page.keyboard.press(press);
      await until(async () => (now = await viewFacts(page)).facts.includes(says), () => `after ${press} the facts say "${now.facts}"`);
    }
    await page.locator('#view button[data-view="2"]').click();
    await until(async () => !(now = await viewFacts(page)).facts.includes('by pass'), () => `the facts say "${now.facts}"`);

    // One pass less caps the passes; Home is the whole figure again.
    before = await viewFacts(page);
    await page.locator('#view button[data-view="-1"]').click();
    await until(async () => (now = await viewFacts(page)).facts.includes('(capped)'), () => `the facts say "${now.facts}"`);
    await page.locator('#view button[data-view="0"]').click();
    if (shots) await page.screenshot({ path: join(shots, `view-${isolated ? '' : 'single-'}${width}x${height}-zoomed.png`) });
    await page.mouse.move(1, 1);
    await expectFigure(page, figure, 'Vykdyk with the view open');
    await context.close();
  });
}

// Two fingers moving from 40 to 160 pixels apart zoom in about their middle (by four, at least by
// two where the browser lets a move go); one finger pans.
await check('on a touch screen two fingers zoom the view about their middle and one finger pans', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                                             deviceScaleFactor: 2 });
  const page = await openPage(context, url, '?design=demos/snowflake.json');
  await page.locator('#view-button').tap();
  let now = await expectPicture(page, 0, 'opened with a tap');
  const box = await page.locator('#view-canvas').boundingBox();
  const [cx, cy] = [box.x + box.width / 2, box.y + box.height / 2];
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const before = now;
  await touch('touchStart', [[cx - 20, cy], [cx + 20, cy]]);
  for (let d = 30; d <= 80; d += 10) await touch('touchMove', [[cx - d, cy], [cx + d, cy]]);
  await touch('touchEnd', []);
  const width = l => l[2] - l[0], centre = l => (l[0] + l[2]) / 2;
  await until(async () => width((now = await viewFacts(page)).looks) < width(before.looks) / 2,
              () => `the pinch left the view at ${now.looks}, from ${before.looks}`);
  const unit = width(before.looks) / (box.width * 2);
  if (Math.abs(centre(now.looks) - centre(before.looks)) > 4 * unit)
    throw new Error(`the pinch moved the middle from ${centre(before.looks)} to ${centre(now.looks)}`);
  const zoomed = now;
  await touch('touchStart', [[cx, cy]]);
  for (let x = cx + 10; x <= cx + 60; x += 10) await touch('touchMove', [[x, cy]]);
  await touch('touchEnd', []);
  const zoomedUnit = width(zoomed.looks) / (box.width * 2);
  await until(async () => Math.abs(zoomed.looks[0] - (now = await viewFacts(page)).looks[0] - 120 * zoomedUnit) < 4 * zoomedUnit,
              () => `the finger moved the view from ${zoomed.looks} to ${now.looks}`);
  await expectPicture(page, zoomed.pictures, 'after the pinch and the pan');
  if (shots) await page.screenshot({ path: join(shots, 'view-touch-390x844.png') });
  await context.close();
});

await check('Ctrl+L closes the view and opens it again, and the next visit opens it as it was left', async () => {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await openPage(context, url);
  await page.mouse.move(1, 1);
  await openView(page, 'button');
  await page.keyboard.press('Control+l');
  await until(async () => !(await viewFacts(page)).open, 'Ctrl+L leaves the view open');
  // The canvas takes the whole stage again, as large as fits above the strip (as web.fit has it).
  await until(async () => {
    const r = await page.locator('#canvas').boundingBox(), stage = await page.locator('#stage').boundingBox();
    const strip = (await page.locator('#status').boundingBox()).height;
    const fit = Math.min(stage.width / 640, (stage.height - strip) / 480), scale = r.width / 640;
    return (Number.isInteger(scale) && scale >= 0.85 * fit) || Math.abs(scale - fit) * 640 <= 1;
  }, 'the canvas keeps the room of the view');
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  if ((await viewFacts(page)).open) throw new Error('a closed view opens on the next visit');
  await openView(page, 'Ctrl+L');
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  await expectPicture(page, 0, 'the next visit');
  await dragVector(page, arrow.from, arrow.to);
  await page.mouse.move(1, 1);
  await expectFigure(page, arrowFigure, 'Vykdyk of a visit that opens with the view');
  await context.close();
});

await browser.close();
finish();
