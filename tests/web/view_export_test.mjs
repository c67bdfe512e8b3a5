// Ctrl+E in the page with the view open and zoomed downloads what the view shows: a PNG of the
// view's pixels and an SVG of its lines, both the native export of the view's rectangle at that
// size (--export --view --size, as the window's Ctrl+E writes it), and the note and the title say
// "(the view)"; with the view closed it downloads the whole figure, the same files as the SVG and
// PNG buttons. On the threaded page and the one-thread one. The view's PNG goes to SHOTS_DIR when
// it is given, to be looked at.
// Usage: node view_export_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR [SHOTS_DIR]
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { agreement, checks, launchBrowser, openPage, until, withoutIsolation } from './support.mjs';

const [url, native, work, demos, shots] = process.argv.slice(2);
if (shots) mkdirSync(shots, { recursive: true });

const browser = await launchBrowser();
const { check, finish } = checks();

// The files that one press of Ctrl+E downloads, by name, and the note beside the buttons then.
async function ctrlE(page) {
  const before = await page.locator('#exported').innerText();
  const files = {};
  const taken = [];
  const listen = download => taken.push(download.path().then(path => { files[download.suggestedFilename()] = readFileSync(path); }));
  page.on('download', listen);
  await page.keyboard.press('Control+e');
  await until(async () => Object.keys(files).length === 2,
              () => `Ctrl+E downloaded ${Object.keys(files)} (the note was "${before}")`, 60);
  await Promise.all(taken);
  page.off('download', listen);
  return { files, note: await page.locator('#exported').innerText() };
}

async function download(page, button) {
  const [file] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.click(button)]);
  return readFileSync(await file.path());
}

// How many lines the SVG's paths draw (their L steps).
const svgLines = svg => svg.toString().match(/L ?-?[\d.]/g)?.length ?? 0;

const pngSize = png => [png.readUInt32BE(16), png.readUInt32BE(20)];

// The SVG's points (every M and L of its paths).
const svgPoints = svg => [...svg.toString().matchAll(/[ML](-?[\d.]+) (-?[\d.]+)/g)].map(m => [Number(m[1]), Number(m[2])]);

// The view's pair of files: a PNG of the view's pixels and an SVG of its lines clipped to them,
// both the native export of the view's rectangle at its pixels, full detail (Canvas 2D and the
// native export antialias lines of one pixel apart: a tenth more or fewer lit pixels). The view
// strokes one path a colour, so where lines of many colours cross (dense) its PNG mixes them
// otherwise than the native one, which draws them in the figure's order, as the SVG does.
async function expectViewExport(page, files, area, [width, height], shot, design = 'snowflake', dense = false) {
  const png = files[design + '.png'], svg = files[design + '.svg'];
  if (shots) writeFileSync(join(shots, `view-export-${shot}.png`), png);
  if (pngSize(png).join('x') !== `${width}x${height}`)
    throw new Error(`the PNG is ${pngSize(png).join('x')}, the view ${width}x${height}`);
  if (!svg.toString().includes(`viewBox="0 0 ${width} ${height}"`)) throw new Error('the SVG is ' + svg.toString().slice(0, 300));
  const points = svgPoints(svg);
  if (points.length < 100) throw new Error(`the SVG has ${points.length} points`);
  // Clipped as an export clips: to the picture and a pad of two line widths around it.
  const pad = 2.01;
  const outside = points.filter(([x, y]) => !(x >= -pad && y >= -pad && x <= width + pad && y <= height + pad));
  if (outside.length > 0) throw new Error(`${outside.length} points of the SVG lie outside the view, as ${outside[0]}`);
  for (const [format, mine, type] of [['png', png, 'image/png'], ['svg', svg, 'image/svg+xml']]) {
    const out = join(work, `native-${shot}.${format}`);
    execFileSync(native, ['--export', out, '--view', area.join(','), '--size', `${width}x${height}`,
                          join(demos, design + '.json')]);
    const theirs = readFileSync(out);
    if (shots && format === 'png') writeFileSync(join(shots, `view-export-${shot}-native.png`), theirs);
    if (format === 'svg' && Math.abs(svgLines(mine) - svgLines(theirs)) > 0.01 * svgLines(theirs))
      throw new Error(`the SVG has ${svgLines(mine)} lines, the native view ${svgLines(theirs)}`);
    const r = await agreement(page, mine, theirs, type, [width, height], 'black');
    const facts = `${format}: ${JSON.stringify(r)}`;
    if (r.litB < 1000) throw new Error('the native view is nearly empty: ' + facts);
    if (Math.abs(r.litA - r.litB) > 0.15 * r.litB) throw new Error('lit pixels differ: ' + facts);
    if (r.onlyA + r.onlyB > 0.02 * r.litB) throw new Error('lines in other places: ' + facts);
    if (!(dense && format === 'png') && r.sameColour < 0.9 * r.both) throw new Error('other colours: ' + facts);
  }
}

for (const isolated of [true, false]) {
  await check(`${isolated ? 'threaded' : 'one-thread'} page: Ctrl+E downloads the view's picture while it is open,` +
              ' the whole figure while it is closed', async () => {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
    if (!isolated) await withoutIsolation(context);
    const page = await openPage(context, url, '?design=demos/snowflake.json');
    await page.mouse.move(1, 1);
    const whole = { svg: await download(page, '#export-svg'), png: await download(page, '#export-png') };
    const closed = await ctrlE(page);
    const names = 'snowflake.svg and snowflake.png';
    if (closed.note !== 'exported ' + names) throw new Error('with the view closed the note says ' + closed.note);
    if (!whole.svg.equals(closed.files['snowflake.svg']) || !whole.png.equals(closed.files['snowflake.png']))
      throw new Error('with the view closed Ctrl+E downloads other files than the buttons');

    // Zoomed in four times about a point of the snowflake's edge (a lit pixel of the view), and still.
    await page.keyboard.press('Control+l');
    const view = page.locator('#view');
    await until(async () => Number(await view.getAttribute('data-pictures') ?? 0) > 0, 'the view draws no picture');
    const box = await page.locator('#view-canvas').boundingBox();
    let edge;
    await until(async () => (edge = await page.locator('#view-canvas').evaluate(c => {
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data, lit = [];
      for (let i = 0; i < data.length; i += 4) if (data[i] || data[i + 1] || data[i + 2]) lit.push((i / 4) % c.width);
      const x = lit.sort((a, b) => a - b)[Math.floor(lit.length / 8)];
      for (let y = 0; y < c.height; ++y) {
        const i = (y * c.width + x) * 4;
        if (data[i] || data[i + 1] || data[i + 2]) return [x / c.width, y / c.height];
      }
      return null;
    })) !== null, 'the view shows nothing');
    await page.mouse.move(box.x + box.width * edge[0], box.y + box.height * edge[1]);
    const looksBefore = await view.getAttribute('data-looks');
    for (let i = 0; i < 6; ++i) await page.mouse.wheel(0, -100);
    await until(async () => (await view.getAttribute('data-looks')) !== looksBefore, 'the wheel does not zoom');
    await page.mouse.move(1, 1);
    let looks = await view.getAttribute('data-looks'), settled = performance.now();
    await until(async () => {
      const now = await view.getAttribute('data-looks');
      if (now !== looks) [looks, settled] = [now, performance.now()];
      return performance.now() - settled > 300;
    }, 'the view keeps moving');
    const size = await page.locator('#view-canvas').evaluate(c => [c.width, c.height]);

    const open = await ctrlE(page);
    if (open.note !== `exported ${names} (the view)`) throw new Error('with the view open the note says ' + open.note);
    let title = '';
    await until(async () => (title = await page.title()).includes(`${names} (the view)`), () => 'the title is ' + title);
    await expectViewExport(page, open.files, looks.split(' ').map(Number), size, isolated ? 'still' : 'single-still');
    await page.keyboard.press('Control+l');
    await until(async () => !(await view.isVisible()), 'Ctrl+L leaves the view open');
    const again = await ctrlE(page);
    if (again.note !== 'exported ' + names || !again.files['snowflake.svg'].equals(whole.svg) ||
        !again.files['snowflake.png'].equals(whole.png))
      throw new Error('with the view closed again Ctrl+E downloads another picture: ' + again.note);
    await context.close();
  });
}

// On the threaded page the view grows where it looks now: Ctrl+E at once after a notch of the
// wheel over the dragon, whose full picture takes a while, waits for that view's full picture.
await check('threaded page: Ctrl+E at once after a zoom downloads the full picture of the view', async () => {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  const page = await openPage(context, url, '?design=demos/dragon.json');
  await page.keyboard.press('Control+l');
  const view = page.locator('#view');
  await until(async () => Number(await view.getAttribute('data-pictures') ?? 0) > 1, 'the view draws no full picture');
  const box = await page.locator('#view-canvas').boundingBox();
  const size = await page.locator('#view-canvas').evaluate(c => [c.width, c.height]);
  const looks = await view.getAttribute('data-looks');
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, -100);
  await until(async () => (await view.getAttribute('data-looks')) !== looks, 'the wheel does not zoom');
  const area = (await view.getAttribute('data-looks')).split(' ').map(Number);
  await expectViewExport(page, (await ctrlE(page)).files, area, size, 'at-once', 'dragon', true);
  await context.close();
});

await browser.close();
finish();
