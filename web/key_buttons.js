// The buttons beside the canvas for the keys that a touch screen lacks. Each sends its key as a
// keydown on the document, the path of a key typed, so that the program and the page take it
// alike (Save then watches for the saved file as Ctrl+S does). v is "Vykdyk" only in the menu's
// drop-down: the button opens the menu first when it is closed. Export downloads the SVG and PNG
// as Ctrl+E does; Open chooses a design file, opened as one dropped. Above them, the buttons of
// what the current screen asks for (the rules page's t or n and then the count's digits, minus and
// Enter; the menu's items, from the program's command table; the contour editor's done; the quit
// dialog's Taip or not), by the place the program says it is at. The rows show on a touch
// screen; Break stands in the header for every screen.
'use strict';
function sendKey(key, ctrl = false) {
  document.dispatchEvent(new KeyboardEvent('keydown', { key, ctrlKey: ctrl, bubbles: true, cancelable: true }));
}

function vykdyk() {
  if (!(Module._fraktalas_menu_open && Module._fraktalas_menu_open())) sendKey('m');
  sendKey('v');
}

for (const button of document.querySelectorAll('button[data-key]')) {
  button.addEventListener('click', event => {
    event.currentTarget.blur();
    sendKey(button.dataset.key, button.dataset.ctrl !== undefined);
  });
}
for (const [id, action] of [['key-vykdyk', vykdyk], ['key-export', () => exportChordPictures()]]) {
  document.getElementById(id).addEventListener('click', event => {
    event.currentTarget.blur();
    action();
  });
}
document.getElementById('open-file').addEventListener('change', event => {
  const file = event.currentTarget.files[0];
  event.currentTarget.value = '';
  if (file) designLink.openDropped(file);
});

// Each screen's buttons: [label, key] pairs, or a function that gives them once the run has begun.
const screenButtons = {
  rules: [['t: new count', 't'], ['back', 'n']],
  rulesInput: [...'1234567890'.split('').map(d => [d, d]), ['-', '-'], ['\u232b', 'Backspace'], ['Enter', 'Enter']],
  menu: () => Module.UTF8ToString(Module._fraktalas_menu_items()).split('\n').filter(line => line !== '')
    .map(line => line.split('\t')).map(([key, label]) => [`${label} (${key})`, key]),
  contourEditor: [['done', 'Enter']],
  quitDialog: [['Taip: quit', 't'], ['back', 'n']],
};
let shownPlace = null;
function showScreenButtons() {
  const place = typeof Module !== 'undefined' && Module.fraktalasStarted ? Module.UTF8ToString(Module._fraktalas_place()) : '';
  if (place === shownPlace) return;
  shownPlace = place;
  document.body.dataset.place = place;
  const row = document.getElementById('screen-keys');
  row.replaceChildren();
  const wanted = screenButtons[place];
  for (const [label, key] of (typeof wanted === 'function' ? wanted() : wanted) ?? []) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    if (place === 'menu') button.className = 'item';
    button.addEventListener('click', event => {
      event.currentTarget.blur();
      sendKey(key);
    });
    row.append(button);
  }
}
setInterval(showScreenButtons, 100);

document.body.classList.toggle('touch', navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches);
