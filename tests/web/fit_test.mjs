// The canvas fills the window: at a desktop's, a laptop's and a phone's landscape viewport it
// takes the largest size that fits above the status strip (a whole factor where one fills well),
// the whole picture in view, its pixels crisp from a factor of one up; a drag at that size draws
// the native arrow; a resize keeps the picture.
// The screenshots go to SHOTS_DIR when it is given, to be looked at.
// Usage: node fit_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR [SHOTS_DIR]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { checks, dragVector, expectScreen, launchBrowser, nativeScreen, openPage } from './support.mjs';

const [url, native, work, demos, shots] = process.argv.slice(2);
const arrow = { from: [110, 130], to: [270, 210] };
const still = nativeScreen(native, work, demos, 'fit-still', ['wait 5']);
const drawn = nativeScreen(native, work, demos, 'fit-arrow', [`move ${arrow.from[0]} ${arrow.from[1]}`, 'down',
  `move ${arrow.to[0]} ${arrow.to[1]}`, 'up', 'wait 5']);
if (shots) mkdirSync(shots, { recursive: true });

const browser = await launchBrowser();
const { check, finish } = checks();

// [viewport, the least share of the viewport's height or width that the picture takes]
for (const [[width, height], least] of [[[1920, 969], 0.85], [[1366, 768], 0.8], [[844, 390], 0.85]]) {
  await check(`at ${width}x${height} the canvas is as large as fits and a drag draws the arrow`, async () => {
    const context = await browser.newContext({ viewport: { width, height } });
    const page = await openPage(context, url);
    await page.waitForFunction(v => document.getElementById('canvas').dataset.viewport === v, `${width}x${height}`,
                               { timeout: 10000 });
    const r = await page.locator('#canvas').boundingBox();
    const stage = await page.locator('#stage').boundingBox();
    const strip = (await page.locator('#status').boundingBox()).height;  // under the picture, in the stage
    const rendering = await page.locator('#canvas').evaluate(c => getComputedStyle(c).imageRendering);
    const facts = `canvas ${r.width}x${r.height} at ${r.x},${r.y} in a stage of ${stage.width}x${stage.height} with a strip of ${strip}, ${rendering}`;
    if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height) throw new Error('not all in view: ' + facts);
    if (Math.abs(r.width * 3 - r.height * 4) > 4) throw new Error('not 4:3: ' + facts);
    const fit = Math.min(stage.width / 640, (stage.height - strip) / 480), scale = r.width / 640;
    const whole = Number.isInteger(scale) && scale >= 0.85 * fit;
    if (!whole && Math.abs(scale - fit) * 640 > 1) throw new Error(`factor ${scale} of ${fit}: ` + facts);
    if (Math.max(r.width / width, (r.height + strip) / height) < least) throw new Error('small: ' + facts);
    if (scale >= 1 && rendering !== 'pixelated') throw new Error('not crisp: ' + facts);
    if (shots) await page.screenshot({ path: join(shots, `page-${width}x${height}.png`) });
    await dragVector(page, arrow.from, arrow.to);
    await page.mouse.move(1, 1);  // the pointer to the picture's corner, where it is not compared
    await expectScreen(page, drawn, { x: 0, y: 0, w: 460, h: 460 }, [0, 0], 'the arrow', still);
    await context.close();
  });
}

// Waits until the page has laid the canvas out for the viewport and given it the backing's pixels a
// row: the resize reaches the page's handlers some time after setViewportSize.
async function expectBacking(page, viewport, backing) {
  try {
    await page.waitForFunction(([viewport, backing]) => {
      const c = document.getElementById('canvas');
      return c.dataset.viewport === viewport && c.width === backing;
    }, [viewport, backing], { timeout: 10000 });
  } catch {
    const [laidOut, canvasWidth] = await page.locator('#canvas').evaluate(c => [c.dataset.viewport, c.width]);
    throw new Error(`at ${viewport} the canvas has ${canvasWidth} pixels a row, expected ${backing} (laid out for ${laidOut})`);
  }
}

// Whole factors give the canvas as many pixels per picture pixel (one canvas pixel each
// otherwise); the picture is put back whole when a resize changes that.
await check('a resize between a whole and a fractional factor keeps the picture on a canvas of its pixels', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1180 } });
  const page = await openPage(context, url);
  await dragVector(page, arrow.from, arrow.to);
  await page.mouse.move(1, 1);
  for (const [[width, height], backing] of [[[1400, 1180], 1280], [[1100, 900], 640], [[1400, 1180], 1280], [[740, 700], 640]]) {
    await page.setViewportSize({ width, height });
    await expectBacking(page, `${width}x${height}`, backing);
    await expectScreen(page, drawn, { x: 0, y: 0, w: 460, h: 460 }, [0, 0], `the arrow at ${width}x${height}`, still);
  }
  await context.close();
});

await browser.close();
finish();
