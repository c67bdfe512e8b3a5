// The page's keys in headless Chromium: the list under the canvas, as F1 and --help write it from
// the tables, names every chord of the editor's strip and the page's break; F1 shows the keys on
// the canvas and any key gives the editor back; a link whose name part is malformed opens the
// design as design.json.
// The screenshots go to SHOTS_DIR when it is given, to be looked at.
// Usage: node keys_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR [SHOTS_DIR]  (CHROMIUM names the browser)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { checks, expectStatus, key, launchBrowser, openPage as open } from './support.mjs';

const [url, , , , shots] = process.argv.slice(2);
if (shots) mkdirSync(shots, { recursive: true });
const browser = await launchBrowser();
const context = await browser.newContext({ viewport: { width: 1400, height: 1180 } });
const openPage = (query = '') => open(context, url, query);
const { check, finish } = checks();

await check('the list of keys names every chord of the strip, F1 and the page\'s break', async () => {
  const page = await openPage();
  await expectStatus(page, 'F1', 'the element editor');
  const strip = await page.locator('#status-line2').innerText();
  const terms = await page.$$eval('#key-help dt', all => all.map(term => term.textContent));
  const wanted = ['F1', 'Pause or Ctrl+Break', ...(strip.match(/Ctrl\+[A-Z]/g) ?? [])];
  for (const term of wanted)
    if (!terms.includes(term)) throw new Error(`no ${term} in the list: ${terms.join(', ')}`);
  if (terms.includes('Ctrl+R')) throw new Error('the list names Ctrl+R, which the browser keeps');
  if (shots) {
    await page.locator('#key-help summary').click();
    await page.screenshot({ path: join(shots, 'keys-list.png'), fullPage: true });
  }
  await page.close();
});

await check('F1 shows the keys and any key gives the element editor back', async () => {
  const page = await openPage();
  await expectStatus(page, 'F1', 'the element editor');
  const editor = await page.locator('#status-line2').innerText();
  await key(page, 'F1');
  await expectStatus(page, 'back to the element editor', 'the keys');
  if (shots) await page.locator('#canvas').screenshot({ path: join(shots, 'keys-f1.png') });
  await key(page, 'x');
  await expectStatus(page, editor, 'the element editor again');
  await page.close();
});

await check('a malformed name in a link is ignored: the design opens as design.json', async () => {
  const page = await openPage();
  await page.mouse.move(300, 300);
  await expectStatus(page, 'F1', 'the element editor');
  await page.keyboard.press('Control+s');
  await page.waitForFunction(() => location.hash.startsWith('#d='), null, { timeout: 10000 });
  const code = (await page.evaluate(() => location.hash)).match(/^#d=([A-Za-z0-9_-]+)/)[1];
  await page.close();
  const again = await openPage('#d=' + code + '&n=%E0%A4%A.json');
  await expectStatus(again, 'design.json', 'the design from the link', 'status-line1');
  await again.close();
});

await browser.close();
finish();
