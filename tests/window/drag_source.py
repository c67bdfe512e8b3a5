#!/usr/bin/python3
"""A window that offers one file to drag, as a file manager does: the source of the drop test.
Usage: drag_source.py PATH; it ends when the drag ends."""
import sys

import gi

gi.require_version('Gtk', '3.0')
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

uri = GLib.filename_to_uri(sys.argv[1], None)
window = Gtk.Window(title='drag source')
button = Gtk.Button(label='drag me')
button.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
button.drag_source_add_uri_targets()
button.connect('drag-data-get', lambda widget, context, data, info, time: data.set_uris([uri]))
button.connect('drag-end', lambda *args: Gtk.main_quit())
window.add(button)
window.set_default_size(200, 100)
window.move(0, 0)
window.connect('destroy', Gtk.main_quit)
window.show_all()
Gtk.main()
