// The page's designs in headless Chromium: Ctrl+S into a download and the address, links, dropped
// files (too large, too long for a link, a deflate bomb), the question over unsaved changes, and
// scripts that cannot be read; the figures compared with native headless runs.
// Usage: node designs_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (CHROMIUM names the browser)
import { randomBytes } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { arrow, arrowDrag as drag, checks, expectFigure, expectStatus, launchBrowser, moveTo,
         nativeScreen as nativeRun, openPage as open, programReads, until } from './support.mjs';
import { deflateRawSync } from 'node:zlib';

const [url, native, work, demos] = process.argv.slice(2);

const nativeScreen = (name, lines, design = null) => nativeRun(native, work, demos, name, lines, design);
const natives = {
  figure: nativeScreen('figure', [...drag, 'key m', 'key v', 'wait 5']),
  snowflakeDesign: nativeScreen('design', ['key m', 'key v', 'wait 5'], join(demos, 'snowflake.json')),
  arrowheadDesign: nativeScreen('arrowhead', ['key m', 'key v', 'wait 5'], join(demos, '..', 'gallery', 'sierpinski-arrowhead.json')),
};

const browser = await launchBrowser();
const context = await browser.newContext({ viewport: { width: 1400, height: 1180 } });
const openPage = (query = '') => open(context, url, query);
const { check, finish } = checks();

// The arrow of the native runs, drawn with a drag.
async function drawArrow(page) {
  await moveTo(page, arrow.from);
  await page.mouse.down();
  await programReads(page);
  await moveTo(page, arrow.to);
  await page.mouse.up();
  await programReads(page);
}

await check('Ctrl+S downloads the design and puts it into the address, which opens it again', async () => {
  const page = await openPage();
  await drawArrow(page);
  await page.waitForFunction(() => Module._fraktalas_design_unsaved() === 1, null, { timeout: 5000 });
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.keyboard.press('Control+s')]);
  if (download.suggestedFilename() !== 'design.fraktalas.json') throw new Error('downloaded ' + download.suggestedFilename());
  const saved = JSON.parse(readFileSync(await download.path(), 'utf8'));
  if (saved.element?.length !== 1) throw new Error('the file holds ' + JSON.stringify(saved));
  await page.waitForFunction(() => location.hash.startsWith('#d='), null, { timeout: 5000 });
  const link = await page.evaluate(() => location.hash);
  await page.close();
  const again = await openPage(link);
  await again.mouse.move(1, 1);
  await expectFigure(again, natives.figure, 'the figure of the design from the address');
  await again.close();
});

// Drops a file of the text on the canvas.
async function dropFile(page, name, text) {
  const dropped = await page.evaluateHandle(([name, text]) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], name, { type: 'application/json' }));
    return transfer;
  }, [name, text]);
  await page.dispatchEvent('#canvas', 'drop', { dataTransfer: dropped });
}

const snowflakeText = readFileSync(join(demos, 'snowflake.json'), 'utf8');

await check('Ctrl+O and Ctrl+Shift+S say how the page opens and keeps a design', async () => {
  const page = await openPage();
  await expectStatus(page, 'drop a design to open', 'the editor\'s strip');
  await page.keyboard.press('Control+o');
  await expectStatus(page, 'drop a design on the page to open it', 'Ctrl+O', 'status-line1');
  await page.keyboard.press('Control+Shift+s');
  await expectStatus(page, 'Ctrl+S downloads the design', 'Ctrl+Shift+S', 'status-line1');
  await page.close();
});

await check('a design file dropped on the page opens', async () => {
  const page = await openPage();
  await Promise.all([page.waitForEvent('load'), dropFile(page, 'snowflake.json', snowflakeText)]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  if (!(await page.evaluate(() => location.hash.startsWith('#d=')))) throw new Error('no design in the address');
  await page.mouse.move(1, 1);
  await expectFigure(page, natives.snowflakeDesign, 'the dropped design\'s figure');
  await page.close();
});

await check('a design with vector kinds keeps them through its link and Ctrl+S', async () => {
  const text = readFileSync(join(demos, '..', 'gallery', 'sierpinski-arrowhead.json'), 'utf8');
  const page = await openPage();
  await Promise.all([page.waitForEvent('load'), dropFile(page, 'sierpinski-arrowhead.json', text)]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  await page.waitForFunction(() => location.hash.startsWith('#d='), null, { timeout: 5000 });
  const link = await page.evaluate(() => location.hash);
  await page.close();
  const again = await openPage(link);
  await again.mouse.move(1, 1);
  // The edit mode in the page: Tab picks the middle, f mirrors it, Esc returns.
  await again.keyboard.press('Control+d');
  await expectStatus(again, 'vector 1 of 3: grows, mirrored', 'the edit mode', 'status-line1');
  await again.keyboard.press('Tab');
  await again.keyboard.press('f');
  await expectStatus(again, 'vector 2 of 3: grows, mirrored', 'the mirrored middle', 'status-line1');
  await again.keyboard.press('Escape');
  await expectStatus(again, 'drop a design to open', 'the element editor again');
  const [download] = await Promise.all([again.waitForEvent('download', { timeout: 10000 }), again.keyboard.press('Control+s')]);
  const saved = JSON.parse(readFileSync(await download.path(), 'utf8'));
  if (saved.version !== 2 || !saved.element.every(v => v[4]?.mirrored === true)) throw new Error('the file holds ' + JSON.stringify(saved));
  await again.keyboard.press('Control+z');
  await expectStatus(again, 'undid vector kind', 'the mirror undone', 'status-line1');
  await expectFigure(again, natives.arrowheadDesign, 'the mirrored arrowhead from the address');
  await again.close();
});

await check('the gallery of the page names every design of gallery/, and each opens', async () => {
  const page = await openPage('?design=gallery/sierpinski-arrowhead.json');
  const named = await page.evaluate(async () => {
    const paths = [...document.querySelectorAll('#gallery a')].map(a => new URL(a.href).searchParams.get('design'))
      .filter(path => path?.startsWith('gallery/'));
    const read = await Promise.all(paths.map(path => fetch(path).then(r => r.ok && r.json()).then(d => d?.format)));
    return { paths, read };
  });
  const files = readdirSync(join(demos, '..', 'gallery')).filter(f => f.endsWith('.json')).map(f => 'gallery/' + f).sort();
  if (JSON.stringify(named.paths.slice().sort()) !== JSON.stringify(files)) throw new Error('the gallery names ' + named.paths);
  if (!named.read.every(format => format === 'fraktalas-design')) throw new Error('not every design reads: ' + named.read);
  await page.mouse.move(1, 1);
  await expectFigure(page, natives.arrowheadDesign, 'the arrowhead opened by its link');
  await page.close();
});

async function noticeSays(page, words) {
  await page.waitForFunction(words => document.getElementById('notice')?.textContent.includes(words), words,
                             { timeout: 10000 });
}

await check('a dropped file larger than a design is not opened, and the page stays', async () => {
  const page = await openPage();
  const before = page.url();
  // Random letters: more than an address can hold even when deflated.
  await dropFile(page, 'big.json', randomBytes(2 * 1024 * 1024).toString('base64'));
  await noticeSays(page, 'not opened: big.json is larger than 1 MiB');
  if (page.url() !== before) throw new Error('the address became ' + page.url().slice(0, 80));
  if (await page.evaluate(() => document.body.dataset.state) !== 'running') throw new Error('the run is gone');
  await page.close();
});

await check('a dropped file that is no design is not opened, with its place, and the run goes on', async () => {
  const page = await openPage();
  await drawArrow(page);
  await page.evaluate(() => { window.drawnHere = true; });  // gone if the page reloads
  const before = page.url();
  await dropFile(page, 'notes.json', '{"format": "fraktalas-design",\n oops');
  await noticeSays(page, 'not opened: notes.json: line 2');
  if (page.url() !== before) throw new Error('the address became ' + page.url().slice(0, 80));
  if (!(await page.evaluate(() => window.drawnHere === true && document.body.dataset.state === 'running'))) {
    throw new Error('the page reloaded or the run is gone');
  }
  await page.close();
});

await check('a design too large for a link opens without one, and the page says so', async () => {
  const page = await openPage();
  // The snowflake with 600 KB of random blanks: far too much for an address when deflated.
  const blanks = Array.from({ length: 600 * 1024 }, () => ' \t\r\n'[Math.floor(Math.random() * 4)]).join('');
  const text = snowflakeText.replace('{', '{' + blanks);
  await Promise.all([page.waitForEvent('load'), dropFile(page, 'padded.json', text)]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  await noticeSays(page, 'without a link');
  if (await page.evaluate(() => location.hash) !== '') throw new Error('the address holds a design');
  await page.mouse.move(1, 1);
  await expectFigure(page, natives.snowflakeDesign, 'the large design\'s figure');
  await page.close();
});

await check('a deflate bomb in the address is inflated only to 1 MiB and refused', async () => {
  const bomb = deflateRawSync(Buffer.alloc(64 << 20, 32), { level: 9 }).toString('base64url');
  const page = await context.newPage();
  // Counts what the page's inflation gives out.
  await page.addInitScript(() => {
    const Native = DecompressionStream;
    window.inflatedBytes = 0;
    window.DecompressionStream = class {
      constructor(format) {
        const inner = new Native(format);
        this.writable = inner.writable;
        this.readable = inner.readable.pipeThrough(new TransformStream({
          transform(chunk, out) {
            window.inflatedBytes += chunk.length;
            out.enqueue(chunk);
          },
        }));
      }
    };
  });
  await page.goto(url + '#d=' + bomb);
  await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 30000 });
  const { text, code, inflated } = await page.evaluate(() => ({
    text: document.getElementById('ended').innerText, code: document.body.dataset.exitCode,
    inflated: window.inflatedBytes,
  }));
  await page.close();
  if (code !== '2' || !text.includes('larger than 1 MiB')) throw new Error(`exit code ${code}, the page says: ${text}`);
  if (inflated > 4 << 20) throw new Error(`${inflated} bytes inflated`);
});

await check('a drop or a new address over unsaved changes asks first and keeps them when told to', async () => {
  const page = await openPage();
  await page.evaluate(() => localStorage.clear());  // what the other checks' visits kept
  await drawArrow(page);
  await page.waitForFunction(() => Module._fraktalas_design_unsaved() === 1, null, { timeout: 5000 });
  await page.evaluate(() => { window.drawnHere = true; });  // gone if the page reloads
  const asked = [];
  const keep = dialog => {
    asked.push(dialog.message());
    dialog.dismiss();
  };
  page.on('dialog', keep);
  const before = page.url();
  await dropFile(page, 'snowflake.json', snowflakeText);
  await until(() => asked.length === 1, () => 'asked ' + JSON.stringify(asked) + ' at the drop');
  const link = deflateRawSync(Buffer.from(snowflakeText)).toString('base64url');
  await page.evaluate(link => { location.hash = 'd=' + link; }, link);
  await until(() => asked.length === 2, () => 'asked ' + JSON.stringify(asked) + ' at the link');
  if (asked.length !== 2 || !asked.every(m => m.includes('not saved'))) throw new Error('asked ' + JSON.stringify(asked));
  await until(async () => await page.evaluate(() => location.href) === before,
              () => 'the address stays ' + page.url().slice(0, 80));
  if (!(await page.evaluate(() => window.drawnHere && Module._fraktalas_design_unsaved() === 1))) {
    throw new Error('the page was reloaded or the changes are gone');
  }
  page.off('dialog', keep);
  // Told to go on: one question, not the browser's leave-page prompt after it, and no offer to
  // recover what was given up.
  const askedThen = [];
  page.on('dialog', dialog => {
    askedThen.push(dialog.type());
    dialog.accept();
  });
  await Promise.all([page.waitForEvent('load'), dropFile(page, 'snowflake.json', snowflakeText)]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  if (askedThen.join() !== 'confirm') throw new Error('asked ' + askedThen.join());
  if (!(await page.evaluate(() => document.getElementById('kept').hidden))) {
    throw new Error('the page offers to recover the design given up');
  }
  await page.mouse.move(1, 1);
  await expectFigure(page, natives.snowflakeDesign, 'the design dropped once allowed');
  await page.close();
});

await check('a script that cannot be read is shown with its place', async () => {
  for (const [name, expected] of [['missing.txt', 'missing.txt'], ['bad-line.txt', 'bad-line.txt:2:']]) {
    const page = await context.newPage();
    await page.goto(url + '?script=' + name);
    await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 30000 });
    const text = await page.locator('#ended').innerText();
    const code = await page.evaluate(() => document.body.dataset.exitCode);
    await page.close();
    if (!text.includes(expected) || code !== '2') throw new Error(`${name}: exit code ${code}, the page says: ${text}`);
  }
});

await browser.close();
finish();
