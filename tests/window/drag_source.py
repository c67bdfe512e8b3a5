#!/usr/bin/python3
"""A window that offers one file to drag, as a file manager does: the source of the drop test.
Usage: drag_source.py PATH [STATE_FILE]; it ends when the drag ends. STATE_FILE gets the line
"begun" when the drag starts and "accepted" once the window under the pointer takes the file,
so that the test drops only then."""
import sys

import gi

gi.require_version('Gtk', '3.0')
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

uri = GLib.filename_to_uri(sys.argv[1], None)
state_path = sys.argv[2] if len(sys.argv) > 2 else None


def tell(state):
    if state_path:
        with open(state_path, 'a') as state_file:
            print(state, file=state_file)


def on_begin(widget, context):
    tell('begun')

    def look():
        if context.get_dest_window() is None or context.get_selected_action() == 0:
            return True
        tell('accepted')
        return False
    GLib.timeout_add(20, look)


window = Gtk.Window(title='drag source')
button = Gtk.Button(label='drag me')
button.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
button.drag_source_add_uri_targets()
button.connect('drag-begin', on_begin)
button.connect('drag-data-get', lambda widget, context, data, info, time: data.set_uris([uri]))
button.connect('drag-end', lambda *args: Gtk.main_quit())
window.add(button)
window.set_default_size(200, 100)
window.move(0, 0)
window.connect('destroy', Gtk.main_quit)
window.show_all()
Gtk.main()
