// The page's builds in headless Chromium: cross-origin isolated it runs the threaded build, whose
// "Vykdyk" of a design heavy enough for the engine's workers draws the native program's figure
// pixel for pixel; without the isolation headers it runs the one-thread build, with the same figure.
// Usage: node threads_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (the site is WORK_DIR/site)
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { checks, expectScreen, key, launchBrowser, nativeScreen, openPage, withoutIsolation } from './support.mjs';
import { longWalksDesign } from './long_walks.mjs';

const [url, native, work, demos] = process.argv.slice(2);
writeFileSync(join(work, 'site', 'long-walks.json'), longWalksDesign());
const figure = nativeScreen(native, work, demos, 'long-walks', ['key m', 'key v', 'wait 5'], join(work, 'site', 'long-walks.json'));

const browser = await launchBrowser();
const { check, finish } = checks();

for (const [isolated, threads] of [[true, 'all'], [false, 'one']]) {
  await check(`${isolated ? 'isolated, the threaded' : 'not isolated, the one-thread'} build draws the native figure of the long walks`, async () => {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
    if (!isolated) await withoutIsolation(context);
    const page = await openPage(context, url, '?design=long-walks.json');
    const facts = await page.evaluate(() => ({ threads: document.body.dataset.threads, isolated: crossOriginIsolated,
                                              cores: navigator.hardwareConcurrency }));
    if (facts.threads !== threads || facts.isolated !== isolated) throw new Error('the page runs ' + JSON.stringify(facts));
    if (isolated && facts.cores < 2) console.log('  note: one core here, so no worker starts');
    await page.mouse.move(1, 1);
    await key(page, 'm');
    await key(page, 'v');
    await expectScreen(page, figure, { x: 0, y: 0, w: 640, h: 480 }, [0, 0], 'the figure', null, 60);
    await context.close();
  });
}

await browser.close();
finish();
