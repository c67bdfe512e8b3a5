// Nothing drawn is lost: while the run has unsaved changes its design is kept in the browser's
// storage (on every change the page sees, and as the page is left), leaving the page asks first,
// and when the page opens again it offers the newest design that an earlier visit kept, as
// `fraktalas --recover` does. A recovered design opens through --recover, so the program shows it
// as unsaved. The kept designs are a list, newest last, a few at most, one for each visit.
'use strict';
const keptKey = 'fraktalas.kept', recoverKey = 'fraktalas.recover', keptDesigns = 5;
const thisVisit = Date.now().toString(36) + Math.random().toString(36).slice(2, 8);

// A kept design as this page writes it: its visit, a time that is a date, the name of its file if
// any, and the design's text.
function wellKept(k) {
  return typeof k?.visit === 'string' && typeof k.design === 'string' && Number.isFinite(k.time) &&
         !Number.isNaN(new Date(k.time).getTime()) && (k.name === undefined || k.name === null || typeof k.name === 'string');
}

let toldLeftOut = false;
// The kept designs; what the page did not write there is left out, and the page says so once.
function readKept() {
  let list = [];
  try {
    list = JSON.parse(localStorage.getItem(keptKey) ?? '[]');
  } catch {
    list = null;
  }
  const kept = Array.isArray(list) ? list.filter(wellKept) : [];
  if (!toldLeftOut && (!Array.isArray(list) || kept.length < list.length)) {
    toldLeftOut = true;
    designLink.say('What the browser kept of an earlier visit is not readable: it is left out.');
  }
  return kept;
}

function writeKept(list) {
  try {
    if (list.length === 0) localStorage.removeItem(keptKey);
    else localStorage.setItem(keptKey, JSON.stringify(list.slice(-keptDesigns)));
  } catch (error) {
    console.error('fraktalas: the design could not be kept in the browser: ' + error.message);
  }
}

// The run's design and whether it is unsaved, or null before the program answers.
function runDesign() {
  if (typeof Module === 'undefined' || !Module.fraktalasStarted) return null;
  return { text: Module.UTF8ToString(Module._fraktalas_design_json()), unsaved: Module._fraktalas_design_unsaved() === 1 };
}

let lastKept = null;
let givenUp = false;  // the person chose to lose the unsaved design: nothing is kept or asked
// Keeps this visit's design while it is unsaved; drops it once it is saved.
function keepDesign() {
  if (givenUp) return;
  const now = runDesign();
  if (now === null || now.text === '') return;
  const key = (now.unsaved ? 'u' : 's') + now.text;
  if (key === lastKept) return;
  lastKept = key;
  const list = readKept().filter(k => k.visit !== thisVisit);
  if (now.unsaved) list.push({ visit: thisVisit, time: Date.now(), name: designName(), design: now.text });
  writeKept(list);
}

// The design is given up for another (a dropped file, a new address): this visit keeps nothing and
// the page leaves without the browser's question.
function giveUpDesign() {
  givenUp = true;
  writeKept(readKept().filter(k => k.visit !== thisVisit));
}

function designUnsaved() {
  return runDesign()?.unsaved === true;
}

// The offer of the newest design that another visit kept, in the bar above the canvas.
function offerKeptDesign(bar) {
  const kept = readKept().filter(k => k.visit !== thisVisit).pop();
  if (!kept) return;
  const when = new Date(kept.time).toLocaleString();
  bar.querySelector('.what').textContent =
    'Recover the unsaved design' + (kept.name ? ' ' + kept.name : '') + ' from ' + when + '?';
  bar.querySelector('.recover').onclick = () => {
    sessionStorage.setItem(recoverKey, kept.visit);
    location.assign(location.pathname);
  };
  bar.querySelector('.discard').onclick = () => {
    writeKept(readKept().filter(k => k.visit !== kept.visit));
    bar.hidden = true;
  };
  bar.hidden = false;
}

// The design that the bar's "Recover" chose, taken out of the list: this visit keeps it now.
function takeRecoveredDesign() {
  const visit = sessionStorage.getItem(recoverKey);
  if (visit === null) return null;
  sessionStorage.removeItem(recoverKey);
  const list = readKept();
  const kept = list.find(k => k.visit === visit);
  if (kept) writeKept(list.filter(k => k !== kept));
  return kept ?? null;
}

// The file that --recover opens, named as the program names its own: recovery-N-YYYYMMDDTHHMMSSZ.json
// with the time in UTC, or recovery-N.json where the year is not of four digits; it is the only one.
function recoveryFile(kept) {
  const t = new Date(kept.time), two = n => String(n).padStart(2, '0');
  const year = t.getUTCFullYear();
  const stamp = year >= 1000 && year <= 9999
    ? `-${year}${two(t.getUTCMonth() + 1)}${two(t.getUTCDate())}T` +
      `${two(t.getUTCHours())}${two(t.getUTCMinutes())}${two(t.getUTCSeconds())}Z`
    : '';
  return `/home/web_user/.local/state/fraktalas/recovery-1${stamp}.json`;
}

function watchDesign() {
  setInterval(keepDesign, 500);
  document.addEventListener('visibilitychange', keepDesign);
  window.addEventListener('pagehide', keepDesign);
  window.addEventListener('beforeunload', event => {
    keepDesign();
    if (document.body.dataset.state === 'running' && !givenUp && designUnsaved()) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
}
