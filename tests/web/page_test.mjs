// The page in headless Chromium, driven with real mouse and key events, its canvas compared pixel
// for pixel with native headless runs of the same input (the pointer's box excepted).
// Usage: node page_test.mjs URL NATIVE_FRAKTALAS WORK_DIR DEMO_DIR  (CHROMIUM names the browser)
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { checks, expectScreen, key, launchBrowser, moveTo, nativeScreen as nativeRun, openPage as open } from './support.mjs';
import { deflateRawSync } from 'node:zlib';

const [url, native, work, demos] = process.argv.slice(2);
const field = { x: 0, y: 0, w: 460, h: 460 };  // the element field and its frame
const whole = { x: 0, y: 0, w: 640, h: 480 };
const arrow = { from: [110, 130], to: [270, 210] };

const nativeScreen = (name, lines, design = null) => nativeRun(native, work, demos, name, lines, design);

const drag = [`move ${arrow.from}`.replace(',', ' '), 'down', `move ${arrow.to}`.replace(',', ' '), 'up', 'wait 5'];
const natives = {
  still: nativeScreen('still', ['wait 5']),
  arrow: nativeScreen('arrow', drag),
  figure: nativeScreen('figure', [...drag, 'key m', 'key v', 'wait 5']),
  snowflake: nativeScreen('snowflake', null),
  snowflakeDesign: nativeScreen('design', ['key m', 'key v', 'wait 5'], join(demos, 'snowflake.json')),
};

async function click(page) {
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
  await page.waitForTimeout(60);
}

// "Vykdyk" by its keys, and the figure compared with the native one.
async function expectFigure(page, png, what) {
  await key(page, 'm');
  await key(page, 'v');
  await expectScreen(page, png, whole, [0, 0], what);
}

// Waits until the status strip's second line says what the screen takes (or its first line, what
// happened).
async function expectStatus(page, wanted, what, line = 'status-line2') {
  try {
    await page.waitForFunction(([w, id]) => document.getElementById(id).textContent.includes(w), [wanted, line],
                               { timeout: 10000 });
  } catch {
    throw new Error(`${what}: the strip says "${await page.locator('#status').innerText()}"`);
  }
}

async function canvasHash(page) {
  return page.evaluate(() => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (h * 31 + d[i] + d[i + 1] * 7 + d[i + 2] * 13) | 0;
    return h;
  });
}

const browser = await launchBrowser();
const context = await browser.newContext({ viewport: { width: 1400, height: 1180 } });
const openPage = (query = '') => open(context, url, query);
const { check, finish } = checks();

const editor = await openPage();
await check('the page loads and shows the editor at a whole scale where one fills well', async () => {
  const r = await editor.locator('#canvas').boundingBox();
  if (r.width !== 1280 || r.height !== 960) throw new Error(`canvas is ${r.width}x${r.height}`);
  if (await canvasHash(editor) === 0) throw new Error('the canvas is empty');
  const s = await editor.locator('#status').boundingBox();
  if (s.y < r.y + r.height || s.y > r.y + r.height + 2 || s.width !== r.width || s.x !== r.x) {
    throw new Error(`the strip is at ${JSON.stringify(s)}, the canvas at ${JSON.stringify(r)}`);
  }
  await expectStatus(editor, 'drag to draw | m menu | drop a design to open | Ctrl+S download', 'the editor\'s strip');
  const line1 = await editor.locator('#status-line1').textContent();
  if (line1 !== 'new design - element 0/50, contour 1, 3 passes') throw new Error('line 1 is ' + line1);
});

await check('a drag in the field draws the arrow of the native run', async () => {
  await moveTo(editor, arrow.from);
  await editor.mouse.down();
  await editor.waitForTimeout(60);
  await moveTo(editor, arrow.to);
  await editor.mouse.up();
  await expectScreen(editor, natives.arrow, field, arrow.to, 'the arrow', natives.still);
});

await check('"Vykdyk" from the menu draws the figure of the native run', async () => {
  await key(editor, 'm');
  await key(editor, 'v');
  await expectScreen(editor, natives.figure, whole, arrow.to, 'the figure');
  await expectStatus(editor, 'a click or any key moves the colours', 'the figure\'s strip');
});

await check('a click starts the colour animation and the next returns to the editor', async () => {
  await click(editor);
  await expectStatus(editor, 'goes back to the element editor', 'the colours\' strip');
  const first = await canvasHash(editor);
  await editor.waitForTimeout(400);
  if (await canvasHash(editor) === first) throw new Error('the colours do not move');
  await click(editor);
  await expectScreen(editor, natives.arrow, field, arrow.to, 'the editor again', natives.still);
});

await check('Esc, t ends the run with the wipe and the page shows it ended', async () => {
  await key(editor, 'Escape');
  const started = Date.now();
  await editor.keyboard.press('t');
  await editor.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 20000 });
  const took = Date.now() - started;
  if (took < 300) throw new Error(`ended after ${took} ms, too soon for a visible wipe`);
  const code = await editor.evaluate(() => document.body.dataset.exitCode);
  if (code !== '0') throw new Error('exit code ' + code);
  if (!(await editor.locator('#again').isVisible())) throw new Error('no button to start again');
});

await check('a demo named in the address plays to its figure', async () => {
  const demo = await openPage('?script=demos/snowflake.txt');
  await demo.waitForFunction(() => document.body.dataset.script === 'done', null, { timeout: 60000 });
  await expectScreen(demo, natives.snowflake, whole, [620, 300], 'the snowflake');
  await demo.close();
});

await check('Ctrl+C stays the browser\'s copy; Pause and the Break button break the run, and the next key ends it', async () => {
  const page = await openPage();
  await page.keyboard.press('Control+c');
  await expectStatus(page, 'drag to draw', 'the editor after Ctrl+C');
  for (const breakKey of [() => page.keyboard.press('Pause'), () => page.getByRole('button', { name: 'Break' }).click()]) {
    await breakKey();
    await expectStatus(page, 'any key ends the run', 'the break');
    if (await page.evaluate(() => document.body.dataset.state) !== 'running') throw new Error('ended before the key');
    await page.keyboard.press('x');
    await page.waitForFunction(() => document.body.dataset.state === 'ended', null, { timeout: 20000 });
    const code = await page.evaluate(() => document.body.dataset.exitCode);
    if (code !== '0') throw new Error('exit code ' + code);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
  }
  await page.close();
});

await check('Ctrl+E in the element editor downloads the SVG and PNG of the buttons and says so', async () => {
  const page = await openPage('?design=demos/tree.json');
  const downloads = [];
  page.on('download', download => downloads.push(download.suggestedFilename()));
  await page.keyboard.press('Control+e');
  await page.waitForFunction(() => document.title.includes('exported tree.svg and tree.png'), null, { timeout: 10000 });
  await page.waitForTimeout(300);
  if (downloads.join() !== 'tree.svg,tree.png') throw new Error('downloaded ' + downloads.join());
  await page.close();
});

await check('a design named in the address opens, ready to grow', async () => {
  const page = await openPage('?design=demos/snowflake.json');
  if (!(await page.title()).includes('snowflake.json')) throw new Error('the title is ' + await page.title());
  await page.mouse.move(1, 1);  // the pointer to the canvas's corner, where it is not compared
  await expectFigure(page, natives.snowflakeDesign, 'the design\'s figure');
  await page.close();
});

// The arrow of the native runs, drawn with a drag.
async function drawArrow(page) {
  await moveTo(page, arrow.from);
  await page.mouse.down();
  await moveTo(page, arrow.to);
  await page.mouse.up();
}

await check('Ctrl+S downloads the design and puts it into the address, which opens it again', async () => {
  const page = await openPage();
  await drawArrow(page);
  await page.waitForTimeout(100);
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

async function noticeSays(page, words) {
  await page.waitForFunction(words => document.getElementById('notice')?.textContent.includes(words), words,
                             { timeout: 10000 });
}

await check('a dropped file larger than a design is not opened, and the page stays', async () => {
  const page = await openPage();
  const before = page.url();
  // Random letters: more than an address can hold even when deflated.
  await dropFile(page, 'big.json', randomBytes(2 * 1024 * 1024).toString('base64'));
  await noticeSays(page, 'larger than 1 MiB');
  if (page.url() !== before) throw new Error('the address became ' + page.url().slice(0, 80));
  if (await page.evaluate(() => document.body.dataset.state) !== 'running') throw new Error('the run is gone');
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
  await page.waitForTimeout(500);
  const link = deflateRawSync(Buffer.from(snowflakeText)).toString('base64url');
  await page.evaluate(link => { location.hash = 'd=' + link; }, link);
  await page.waitForTimeout(500);
  if (asked.length !== 2 || !asked.every(m => m.includes('not saved'))) throw new Error('asked ' + JSON.stringify(asked));
  if (page.url() !== before) throw new Error('the address stays ' + page.url().slice(0, 80));
  if (!(await page.evaluate(() => window.drawnHere && Module._fraktalas_design_unsaved() === 1))) {
    throw new Error('the page was reloaded or the changes are gone');
  }
  page.off('dialog', keep);
  page.on('dialog', dialog => dialog.accept());
  await Promise.all([page.waitForEvent('load'), dropFile(page, 'snowflake.json', snowflakeText)]);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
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
