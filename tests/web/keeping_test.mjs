// Nothing drawn in the page is lost: leaving it with unsaved changes asks first, the design is
// kept in the browser's storage and offered back when the page opens again, and opens as the
// unsaved design it was; a saved design goes without a question; a #d= link opens under the name
// its design was saved with.
// Usage: node keeping_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR
import { join } from 'node:path';
import { checks, dragVector, expectKept, expectScreen, key, launchBrowser, nativeScreen, openPage } from './support.mjs';

const [url, native, work, demos] = process.argv.slice(2);
const arrow = { from: [110, 130], to: [270, 210] };
const drawn = [`move ${arrow.from[0]} ${arrow.from[1]}`, 'down', `move ${arrow.to[0]} ${arrow.to[1]}`, 'up', 'wait 5'];
const figure = nativeScreen(native, work, demos, 'kept-figure', [...drawn, 'key m', 'key v', 'wait 5']);
const snowflake = nativeScreen(native, work, demos, 'named-figure', ['key m', 'key v', 'wait 5'], join(demos, 'snowflake.json'));
const whole = { x: 0, y: 0, w: 640, h: 480 };

const browser = await launchBrowser();
const { check, finish } = checks();

// The next dialog of the page: its type, answered with accept or dismiss.
function nextDialog(page, answer) {
  return new Promise(resolve => page.once('dialog', async dialog => {
    const type = dialog.type();
    await (answer === 'accept' ? dialog.accept() : dialog.dismiss());
    resolve(type);
  }));
}

async function running(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
}

await check('leaving an unsaved design asks; the next visit offers it back, and it opens unsaved', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
  const page = await openPage(context, url);
  if (await page.locator('#kept').isVisible()) throw new Error('a first visit offers a design');
  await dragVector(page, arrow.from, arrow.to);
  await page.waitForFunction(() => document.title.includes('*'), null, { timeout: 5000 });

  let asked = nextDialog(page, 'dismiss');
  await page.evaluate(() => setTimeout(() => location.reload(), 0));
  if (await asked !== 'beforeunload') throw new Error('no question before the page is left');
  await page.waitForTimeout(300);
  if (await page.evaluate(() => document.body.dataset.state) !== 'running') throw new Error('the run went');

  asked = nextDialog(page, 'accept');
  await Promise.all([page.waitForEvent('load'), page.evaluate(() => setTimeout(() => location.reload(), 0))]);
  await asked;
  await running(page);
  const offer = page.locator('#kept');
  if (!(await offer.isVisible()) || !(await offer.innerText()).includes('Recover the unsaved design')) {
    throw new Error('the reloaded page offers nothing');
  }
  await Promise.all([page.waitForEvent('load'), page.locator('#kept .recover').click()]);
  await running(page);
  const title = await page.title();
  if (!title.includes('*') || !title.includes('recovered')) throw new Error('the title is ' + title);
  if (await page.locator('#kept').isVisible()) throw new Error('the recovered design is offered again');
  await page.mouse.move(1, 1);
  await key(page, 'm');
  await key(page, 'v');
  await expectScreen(page, figure, whole, [0, 0], 'the recovered figure');
  await context.close();
});

await check('a saved design is left without a question and not offered again', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true });
  const page = await openPage(context, url);
  await dragVector(page, arrow.from, arrow.to);
  await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.keyboard.press('Control+s')]);
  await page.waitForFunction(() => !document.title.includes('*'), null, { timeout: 5000 });
  await expectKept(page, false);
  let asked = null;
  page.once('dialog', dialog => { asked = dialog.type(); dialog.dismiss(); });
  await page.goto(url);
  await running(page);
  if (asked) throw new Error('asked ' + asked);
  if (await page.locator('#kept').isVisible()) throw new Error('the saved design is offered');
  await context.close();
});

await check('a #d= link opens its design under the name it was saved with', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 }, acceptDownloads: true });
  const page = await openPage(context, url, '?design=demos/snowflake.json');
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.keyboard.press('Control+s')]);
  if (download.suggestedFilename() !== 'snowflake.json') throw new Error('downloaded ' + download.suggestedFilename());
  await page.waitForFunction(() => location.hash.startsWith('#d='), null, { timeout: 5000 });
  const link = await page.evaluate(() => location.hash);
  await page.close();
  const again = await openPage(context, url, link);
  const title = await again.title();
  if (!title.includes('snowflake.json') || title.includes('*')) throw new Error('the title is ' + title);
  await again.mouse.move(1, 1);
  await key(again, 'm');
  await key(again, 'v');
  await expectScreen(again, snowflake, whole, [0, 0], 'the figure of the link');
  await context.close();
});

await browser.close();
finish();
