// The buttons beside the canvas for the keys that a touch screen lacks. Each sends its key as a
// keydown on the document, the path of a key typed, so that the program and the page take it
// alike (Save then watches for the saved file as Ctrl+S does). v is "Vykdyk" only in the menu's
// drop-down: the button opens the menu first when it is closed. Export downloads the SVG and PNG
// as Ctrl+E does. The row shows on a touch screen; Break stands in the header for every screen.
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
for (const [id, action] of [['key-vykdyk', vykdyk], ['key-export', () => exportPictures()]]) {
  document.getElementById(id).addEventListener('click', event => {
    event.currentTarget.blur();
    action();
  });
}
document.body.classList.toggle('touch', navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches);
