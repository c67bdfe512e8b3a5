// Nothing drawn in the page is lost: leaving it with unsaved changes asks first, the design is
// kept in the browser's storage and offered back when the page opens again, and opens as the
// unsaved design it was; a saved design goes without a question; a #d= link opens under the name
// its design was saved with. What the storage holds is read with care: a kept design opens from a
// recovery file named as the program names its own (counter, time in UTC), and a stored value
// that is not what the page writes is left out with a word.
// Usage: node keeping_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR
import { readFileSync } from 'node:fs';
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

// A page whose origin's storage holds the given values (planted from another document of the
// site, so that the page reads them as it starts).
async function pageWithStorage(context, local, session = {}) {
  const page = await context.newPage();
  page.on('pageerror', error => console.log('  page error: ' + error.message));
  await page.goto(new URL('demos/snowflake.json', url).href);
  await page.evaluate(([local, session]) => {
    for (const [key, value] of Object.entries(local)) localStorage.setItem(key, value);
    for (const [key, value] of Object.entries(session)) sessionStorage.setItem(key, value);
  }, [local, session]);
  await page.goto(url);
  await running(page);
  return page;
}

async function noticeSays(page, words) {
  await page.waitForFunction(words => document.getElementById('notice')?.textContent.includes(words), words,
                             { timeout: 10000 })
    .catch(async () => { throw new Error('the notice says ' + await page.locator('#notice').textContent().catch(() => 'nothing')); });
}

const design = readFileSync(join(demos, 'snowflake.json'), 'utf8');
const kept = 'fraktalas.kept';
await check('a kept design far east of UTC opens from recovery-1- and its time in UTC; a hostile one is left out with a word', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 }, timezoneId: 'Pacific/Kiritimati' });
  const page = await pageWithStorage(context, { [kept]: JSON.stringify([
    { visit: 'earlier', time: Date.UTC(2026, 0, 2, 3, 4, 5), name: 'snow.json', design },
    { visit: 'hostile', time: 1e300, name: { not: 'a name' }, design },
  ]) });
  const offer = await page.locator('#kept').innerText();
  if (!offer.includes('snow.json') || offer.includes('Invalid') || offer.includes('object')) throw new Error('the offer says ' + offer);
  await noticeSays(page, 'left out');
  await Promise.all([page.waitForEvent('load'), page.locator('#kept .recover').click()]);
  await running(page);
  const title = await page.title();
  if (!title.includes('recovered from recovery-1-20260102T030405Z.json')) throw new Error('the title is ' + title);
  await context.close();
});

await check('a kept design from past the year 9999 opens from a recovery file without a stamp', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
  const page = await pageWithStorage(context, { [kept]: JSON.stringify([{ visit: 'later', time: Date.UTC(10000, 0, 1), design }]) });
  await Promise.all([page.waitForEvent('load'), page.locator('#kept .recover').click()]);
  await running(page);
  const title = await page.title();
  if (!title.includes('recovered from recovery-1.json')) throw new Error('the title is ' + title);
  await context.close();
});

await check('a kept list and a hand-over that are not JSON are left out with a word', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
  const page = await pageWithStorage(context, { [kept]: '{not json' }, { 'fraktalas-design-without-link': 'not json either' });
  if (await page.locator('#kept').isVisible()) throw new Error('a design is offered');
  const notice = await page.locator('#notice').textContent().catch(() => '');
  if (notice.includes('without a link')) throw new Error('the notice says ' + notice);
  await noticeSays(page, 'left out');
  if (!(await page.title()).includes('element 0/50')) throw new Error('the title is ' + await page.title());
  await context.close();
});

await browser.close();
finish();
