#!/usr/bin/env python3
"""Starts a program under an X display and tells when its window first shows a picture.

usage: first_frame.py DISPLAY COMMAND [ARG...]

Prints "PID MILLISECONDS" once the program's window shows more than one colour, timed from the
start of COMMAND to the X server's damage event that brought that picture, and leaves the program
running. The same watch serves every program, whatever it draws with: the server reports the damage
whether the pixels come from shared memory, a plain put or OpenGL.
"""
import ctypes
import os
import select
import subprocess
import sys
import time

display_name, command = sys.argv[1], sys.argv[2:]

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("rest", ctypes.c_char * 200)]


class Image(ctypes.Structure):  # the leading fields of XImage
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
# A window may go between being listed and being asked about; such errors are no fault of the watch.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, error: 0)
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
x11.XSetErrorHandler(ignore_errors)
RAW_RECTANGLES, Z_PIXMAP, ALL_PLANES, MAP_VIEWABLE = 0, 2, 0xFFFFFFFF, 2

d = x11.XOpenDisplay(display_name.encode())
if not d:
    sys.exit(f"first_frame.py: cannot open display {display_name}")
damage_base, error_base = ctypes.c_int(), ctypes.c_int()
if not xdamage.XDamageQueryExtension(d, ctypes.byref(damage_base), ctypes.byref(error_base)):
    sys.exit("first_frame.py: the X server has no DAMAGE extension")
root = x11.XDefaultRootWindow(d)
# Damage to the root window includes what is drawn into every window on it.
xdamage.XDamageCreate(d, root, RAW_RECTANGLES)
x11.XSync(d, 0)


x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                   ctypes.c_long, ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
WM_PID = x11.XInternAtom(d, b"_NET_WM_PID", 0)
ANY_PROPERTY_TYPE = 0


def pid_of(window):
    kind, size, count, after, data = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(),
                                      ctypes.c_void_p())
    if x11.XGetWindowProperty(d, window, WM_PID, 0, 1, 0, ANY_PROPERTY_TYPE, ctypes.byref(kind),
                              ctypes.byref(size), ctypes.byref(count), ctypes.byref(after),
                              ctypes.byref(data)) != 0 or not data.value:
        return None
    pid = ctypes.c_ulong.from_address(data.value).value if count.value == 1 else None
    x11.XFree(data)
    return pid


def find_window(pid):
    """The top-level window the program says is its own (SDL sets _NET_WM_PID)."""
    root_return, parent, children, count = (ctypes.c_ulong(), ctypes.c_ulong(),
                                            ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint())
    if not x11.XQueryTree(d, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return None
    found = next((children[i] for i in range(count.value) if pid_of(children[i]) == pid), None)
    if children:
        x11.XFree(children)
    return found


def shows_a_picture(window):
    attributes = WindowAttributes()
    if not x11.XGetWindowAttributes(d, window, ctypes.byref(attributes)) or attributes.width <= 0:
        return False
    image_pointer = x11.XGetImage(d, window, 0, 0, attributes.width, attributes.height, ALL_PLANES, Z_PIXMAP)
    if not image_pointer:
        return False
    image = Image.from_address(image_pointer)
    pixels = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    # Only its own picture: the XImage stays allocated, which a short-lived watcher can afford.
    step = 4 * 7
    return len(set(pixels[i:i + 3] for i in range(0, len(pixels), step))) > 1


start = time.monotonic()
program = subprocess.Popen(command, env=dict(os.environ, DISPLAY=display_name), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, start_new_session=True)
event = ctypes.create_string_buffer(192)
fd = x11.XConnectionNumber(d)
deadline = start + 60
while time.monotonic() < deadline and program.poll() is None:
    if not x11.XPending(d):
        select.select([fd], [], [], 0.5)
        continue
    x11.XNextEvent(d, event)
    arrived = time.monotonic()
    if ctypes.c_int.from_buffer(event).value != damage_base.value:
        continue
    window = find_window(program.pid)
    if window and shows_a_picture(window):
        print(program.pid, round((arrived - start) * 1000))
        sys.exit(0)
program.kill()
sys.exit(f"first_frame.py: {command[0]} showed no picture in a window")
