#!/usr/bin/env python3
"""Clicks from the title screen to level 10's wall through XTEST, at stage points from the scene data.

usage: click_to_level10.py DISPLAY +X+Y SHELL_SCENE   (+X+Y: the game window's place on the screen)
"""
import ctypes
import json
import sys
import time

display, origin, scene = sys.argv[1], sys.argv[2], sys.argv[3]
ox, oy = (int(v) for v in origin.lstrip("+").split("+"))
symbols = json.load(open(scene))["symbols"]


def child(symbol, name):
    return next(c for c in symbols[symbol]["children"] if c["name"] == name)


def centre(c, x=0.0, y=0.0):
    look = symbols[c["symbol"]]["look"]
    left, top = look.get("origin", [0, 0])
    return x + c["x"] + left + look["width"] / 2, y + c["y"] + top + look["height"] / 2


# The title's play button, the strip's arrow towards level 1 and level 10's tile on its page; the shell
# puts page p of the strip at x = -1000 (p - 1).
coml, comlevel = child("Mainclass", "coml"), child("LevelStripHolder", "comlevel")
play = centre(child("Mainclass", "play_btn"))
arrow = centre(child("Mainclass", "nextlevel"))
tile = centre(child("LevelStrip", "levl10"), coml["x"] - 4000, coml["y"] + comlevel["y"])
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = x11.XOpenDisplay(display.encode())


def click(point, pause):
    xtst.XTestFakeMotionEvent(d, -1, int(ox + point[0]), int(oy + point[1]), 0)
    xtst.XTestFakeButtonEvent(d, 1, 1, 0)
    xtst.XTestFakeButtonEvent(d, 1, 0, 0)
    x11.XFlush(d)
    time.sleep(pause)


click(play, 1.0)
for _ in range(4):  # from the page of levels 17 and 18 to that of 9 and 10; a slide takes a second
    click(arrow, 1.3)
click(tile, 3.0)
