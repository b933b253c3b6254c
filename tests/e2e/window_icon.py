#!/usr/bin/env python3
"""window_icon.py WINDOW ICON.png: whether the X window WINDOW shows ICON.png as its icon.

Reads the icon the window gives the desktop (the _NET_WM_ICON property, one or more
images of width, height and ARGB pixels, through xprop) and compares the image of
the PNG's size with the PNG, pixel for pixel: the same coverage and, where a pixel is
seen well (alpha of 16 and more), the same colour within 2 of 255.
The PNG is one as rsvg-convert writes it: 8-bit RGBA, not interlaced.
Prints what differs and exits 1 when the icon is another picture or missing."""
import struct
import subprocess
import sys
import zlib


def png_rgba(path):
    data = open(path, "rb").read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                sys.exit(f"{path}: not an 8-bit RGBA PNG")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, [tuple(r[i:i + 4]) for r in rows for i in range(0, stride, 4)]


def window_icons(window):
    out = subprocess.run(["xprop", "-id", window, "-f", "_NET_WM_ICON", "32c", "=$0+", "_NET_WM_ICON"],
                         capture_output=True, text=True).stdout
    if "=" not in out or "not found" in out:
        return {}
    numbers = [int(v) for v in out.split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]
    icons = {}
    while len(numbers) >= 2:
        w, h = numbers[0], numbers[1]
        argb = numbers[2:2 + w * h]
        icons.setdefault((w, h), [((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24) for p in argb])
        numbers = numbers[2 + w * h:]
    return icons


def main(window, png):
    width, height, want = png_rgba(png)
    icons = window_icons(window)
    have = icons.get((width, height))
    if have is None:
        sys.exit(f"the window has no {width}x{height} icon (it has: {sorted(icons) or 'none'})")
    wrong = [i for i, (p, q) in enumerate(zip(want, have))
             if abs(p[3] - q[3]) > 2 or (min(p[3], q[3]) >= 16 and max(abs(p[k] - q[k]) for k in range(3)) > 2)]
    if wrong:
        i = wrong[0]
        sys.exit(f"{len(wrong)} of {width * height} pixels differ; the first at ({i % width},{i // width}): "
                 f"the program's {want[i]}, the window's {have[i]}")
    print(f"the window's {width}x{height} icon is {png}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: window_icon.py WINDOW ICON.png")
    main(*sys.argv[1:])
