// How a design comes into the page and goes into its address. A design goes into the address
// (#d=, deflated, URL-safe base64, then &n= and the name of its file) only while the address
// stays short enough to be a link; a
// larger one is handed over the reload in the tab's session storage and opened without a link,
// which the page says. An address's design is inflated in chunks and refused as soon as it passes
// the program's 1 MiB, so that a short address cannot fill the memory. A dropped file or a new
// address replaces a design with unsaved changes only when the user agrees.
'use strict';
const designLink = (() => {
  const maxDesignBytes = 1 << 20;          // the program reads no larger design
  const maxLinkCharacters = 64 * 1024;     // of the #d= code: an address every browser keeps whole
  const handOverKey = 'fraktalas-design-without-link';

  let notice = null;
  function say(text) {
    if (!notice) {
      notice = document.createElement('p');
      notice.id = 'notice';
      notice.setAttribute('role', 'status');
      notice.style.cssText = 'margin: 0 10px 6px; color: #ff5';
      document.querySelector('header').after(notice);
    }
    notice.textContent = text;
  }

  async function deflated(text) {
    const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    let binary = '';
    for (const b of bytes) binary += String.fromCharCode(b);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  class TooLarge extends Error {}

  // The design of a #d= code. Throws when the code holds none, or once more than 1 MiB has come.
  async function inflated(code) {
    try {
      return await inflatedBytes(code);
    } catch (error) {
      throw error instanceof TooLarge ? error : new Error('the address holds no design that can be read');
    }
  }

  async function inflatedBytes(code) {
    const base64 = code.replace(/-/g, '+').replace(/_/g, '/');
    const binary = atob(base64 + '='.repeat((4 - base64.length % 4) % 4));
    const bytes = Uint8Array.from(binary, c => c.charCodeAt(0));
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const chunks = [];
    let size = 0;
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      size += part.value.length;
      if (size > maxDesignBytes) {
        reader.cancel().catch(() => {});
        throw new TooLarge('the design in the address is larger than 1 MiB, too large for a design');
      }
      chunks.push(part.value);
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return new TextDecoder().decode(whole);
  }

  function unsaved() {
    try {
      return typeof Module !== 'undefined' && Module._fraktalas_design_unsaved?.() === 1;
    } catch {
      return false;  // the program has not started or has ended
    }
  }

  // True when no unsaved change would be lost, or the user lets it go: then the page leaves
  // without asking again and keeps nothing to recover (giveUpDesign, design_keeping.js).
  function mayReplace(what) {
    if (!unsaved()) return true;
    if (!window.confirm('The design has changes that are not saved. ' + what + ' and lose them?')) return false;
    giveUpDesign();
    return true;
  }

  // Why the program would not open the text as a design, or null: asked of the running program
  // before anything reloads, through two files of its file system (fraktalas_design_problem).
  function designProblem(text, name) {
    if (typeof Module === 'undefined' || !Module.fraktalasStarted) return null;
    const paths = ['/tmp/fraktalas-dropped.json', '/tmp/fraktalas-dropped.name'];
    try {
      Module.FS.writeFile(paths[0], text);
      Module.FS.writeFile(paths[1], name);
      return Module.UTF8ToString(Module._fraktalas_design_problem()) || null;
    } finally {
      for (const path of paths) try { Module.FS.unlink(path); } catch {}
    }
  }

  // A file name that the page's file system takes as it is: no folder, nothing unusual.
  function plainFileName(name) {
    return typeof name === 'string' && /^[A-Za-z0-9_][A-Za-z0-9_ .()-]{0,99}\.json$/i.test(name) ? name : null;
  }

  // Puts the design into the address when it fits a link; says so when it does not.
  async function putInAddress(text, name) {
    const code = await deflated(text);
    if (code.length <= maxLinkCharacters) {
      const plain = plainFileName(name);
      history.replaceState(null, '', location.pathname + '#d=' + code + (plain ? '&n=' + encodeURIComponent(plain) : ''));
      return true;
    }
    history.replaceState(null, '', location.pathname);
    say('The design is too large for a link (' + code.length + ' characters deflated, at most ' +
        maxLinkCharacters + '): the address does not hold it.');
    return false;
  }

  // Reloads the page with the design: in the address, or handed over when it is too large for it.
  async function openByReload(text, name) {
    if (!(await putInAddress(text, name))) sessionStorage.setItem(handOverKey, JSON.stringify({ text, name }));
    location.reload();
  }

  // A file dropped on the page or chosen with Open: read and checked first, so that a file that
  // is no design leaves the run as it is.
  async function openDropped(file) {
    if (file.size > maxDesignBytes) {
      say('not opened: ' + file.name + ' is larger than 1 MiB, too large for a design');
      return;
    }
    let text;
    try {
      text = await file.text();
    } catch (error) {
      say('not opened: ' + file.name + ': ' + error.message);
      return;
    }
    const problem = designProblem(text, plainFileName(file.name) ?? file.name.slice(0, 100));
    if (problem) {
      say('not opened: ' + problem);
      return;
    }
    if (!mayReplace('Open ' + file.name)) return;
    try {
      await openByReload(text, file.name);
    } catch (error) {
      say('not opened: ' + file.name + ': ' + error.message);
    }
  }

  // The address was changed by hand: the page opens the new one, unless the user keeps the design.
  function addressChanged(event) {
    if (mayReplace('Open the new address')) location.reload();
    else history.replaceState(null, '', event.oldURL);
  }

  // The design that the last reload handed over, taken once, as { text, name }; or null.
  function takeHandedOver() {
    let kept = null;
    try {
      kept = sessionStorage.getItem(handOverKey);
      sessionStorage.removeItem(handOverKey);
    } catch {
      return null;  // no storage in this tab
    }
    if (kept === null) return null;
    let handed = null;
    try {
      handed = JSON.parse(kept);
    } catch {
    }
    if (typeof handed?.text !== 'string') {
      say('The design handed over the reload is not readable: it is left out.');
      return null;
    }
    say('The design is open without a link: it is too large for the page\'s address.');
    return { text: handed.text, name: plainFileName(handed.name) };
  }

  return { inflated, plainFileName, putInAddress, openDropped, addressChanged, takeHandedOver, say };
})();
