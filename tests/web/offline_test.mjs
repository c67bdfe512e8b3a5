// The page installs: it names its manifest, and after one visit its service worker opens it, a
// design of the site and the threaded build, with the network gone.
// Usage: node offline_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR
import { checks, launchBrowser, openPage } from './support.mjs';

const [url] = process.argv.slice(2);
const browser = await launchBrowser();
const { check, finish } = checks();

await check('the page has a manifest with an icon', async () => {
  const context = await browser.newContext();
  const page = await openPage(context, url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    return (await fetch(link.href)).json();
  });
  await context.close();
  if (!manifest.name || manifest.start_url === undefined || !manifest.icons?.length) {
    throw new Error('the manifest is ' + JSON.stringify(manifest));
  }
});

await check('after one visit the page opens offline, threaded, with a design of the site', async () => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
  const page = await openPage(context, url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  await context.setOffline(true);
  for (const query of ['', '?design=demos/tree.json']) {
    await page.goto(url + query);
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
    const facts = await page.evaluate(() => ({ threads: document.body.dataset.threads, title: document.title }));
    if (facts.threads !== 'all') throw new Error(`${query || 'the page'}: ${JSON.stringify(facts)}`);
    if (query && !facts.title.includes('tree.json')) throw new Error('the title is ' + facts.title);
  }
  await context.close();
});

await browser.close();
finish();
