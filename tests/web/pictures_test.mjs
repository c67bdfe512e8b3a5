// The page's SVG and PNG of the figure, downloaded from its buttons, against the native program's
// export of the same design and settings: both rasterised in Chromium at the same size, their lit
// pixels in the same places (a pixel of leeway for the antialiasing of two drawing libraries) and
// of the same colours.
// Usage: node pictures_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (the site is WORK_DIR/site)
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { agreement, checks, launchBrowser, openPage } from './support.mjs';
import { longWalksDesign } from './long_walks.mjs';

const [url, native, work] = process.argv.slice(2);
const site = join(work, 'site');
writeFileSync(join(site, 'long-walks.json'), longWalksDesign());

// [what, design, format, --size, --fit, --background, raster size, --palette, --line-width]
const cases = [
  ['the tree as SVG', 'demos/tree.json', 'svg', '', false, 'black', [1280, 960]],
  ['the tree as PNG', 'demos/tree.json', 'png', '', false, 'black', [2560, 1920]],
  ['the snowflake fitted on white', 'demos/snowflake.json', 'png', '800', true, 'white', [800, 600]],
  ['the snowflake fitted, transparent, as SVG', 'demos/snowflake.json', 'svg', '500x500', true, 'transparent', [1000, 1000]],
  ['the long walks, clipped, on a wide image', 'long-walks.json', 'png', '1000x500', false, 'black', [1000, 500]],
  ['the tree on white in the gradient, lines of 3', 'demos/tree.json', 'png', '1280', false, 'white', [1280, 960],
   'gradient', '3'],
  ['the tree on white in the screen\'s exact colours', 'demos/tree.json', 'svg', '', false, 'white', [1280, 960],
   'screen-exact', ''],
];

function nativeExport(design, format, size, fit, background, palette, lineWidth) {
  const out = join(work, `native-${Math.random().toString(36).slice(2)}.${format}`);
  execFileSync(native, ['--export', out, ...(size ? ['--size', size] : []), ...(fit ? ['--fit'] : []),
                        '--background', background, ...(palette ? ['--palette', palette] : []),
                        ...(lineWidth ? ['--line-width', lineWidth] : []), join(site, design)]);
  return readFileSync(out);
}

const browser = await launchBrowser();
const context = await browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true });
const { check, finish } = checks();

for (const [what, design, format, size, fit, background, raster, palette, lineWidth] of cases) {
  await check(`the page's picture is the native export: ${what}`, async () => {
    const page = await openPage(context, url, '?design=' + design);
    await page.fill('#size', size);
    await page.setChecked('#fit', fit);
    await page.selectOption('#background', background);
    await page.selectOption('#palette', palette ?? 'screen');
    await page.fill('#line-width', lineWidth ?? '');
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.click('#export-' + format)]);
    const base = design.split('/').pop().replace(/\.json$/, '');
    if (download.suggestedFilename() !== `${base}.${format}`) throw new Error('downloaded ' + download.suggestedFilename());
    const mine = readFileSync(await download.path());
    const theirs = nativeExport(design, format, size, fit, background, palette, lineWidth);
    const type = format === 'svg' ? 'image/svg+xml' : 'image/png';
    const r = await agreement(page, mine, theirs, type, raster, background);
    await page.close();
    const facts = JSON.stringify(r);
    if (r.litB < 1000) throw new Error('the native picture is nearly empty: ' + facts);
    if (Math.abs(r.litA - r.litB) > 0.05 * r.litB) throw new Error('lit pixels differ: ' + facts);
    if (r.onlyA + r.onlyB > 0.02 * r.litB) throw new Error('lines in other places: ' + facts);
    if (r.sameColour < 0.9 * r.both) throw new Error('other colours: ' + facts);
  });
}

await check('a size that the format does not take is refused with the reason', async () => {
  const page = await openPage(context, url, '?design=demos/tree.json');
  await page.fill('#size', '20000');
  let downloaded = false;
  page.once('download', () => { downloaded = true; });
  await page.click('#export-png');
  await page.waitForFunction(() => document.getElementById('exported').textContent !== '', null, { timeout: 10000 });
  const note = await page.locator('#exported').innerText();
  await page.close();
  if (downloaded || !note.includes('10000')) throw new Error('the page says: ' + note);
});

await check('the page\'s SVG on A4 is the native export\'s sheet in millimetres', async () => {
  const page = await openPage(context, url, '?design=demos/tree.json');
  await page.selectOption('#background', 'white');
  await page.selectOption('#paper', 'A4');
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.click('#export-svg')]);
  const mine = readFileSync(await download.path());
  const out = join(work, 'native-a4.svg');
  execFileSync(native, ['--export', out, '--paper', 'A4', '--background', 'white', join(site, 'demos/tree.json')]);
  const theirs = readFileSync(out);
  if (!mine.toString().includes('width="210mm"')) throw new Error('not an A4 sheet: ' + mine.toString().slice(0, 300));
  const r = await agreement(page, mine, theirs, 'image/svg+xml', [840, 1188], 'white');
  await page.close();
  const facts = JSON.stringify(r);
  if (r.litB < 1000 || Math.abs(r.litA - r.litB) > 0.05 * r.litB || r.onlyA + r.onlyB > 0.02 * r.litB)
    throw new Error('the sheets differ: ' + facts);
});

await check('the preview shows the picture, Share copies the link where the browser shares no files', async () => {
  const page = await openPage(context, url, '?design=demos/tree.json');
  await page.waitForFunction(() => document.getElementById('preview').naturalWidth === 160, null, { timeout: 30000 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.evaluate(() => { navigator.canShare = () => false; });
  await page.click('#share');
  await page.waitForFunction(() => document.getElementById('exported').textContent !== '', null, { timeout: 30000 });
  const note = await page.locator('#exported').innerText();
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const address = page.url();
  await page.close();
  if (note !== 'the link is copied' || copied !== address) throw new Error(`${note}: ${copied} for ${address}`);
});

await browser.close();
finish();
