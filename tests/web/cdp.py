"""A small client of Chromium's DevTools protocol for the browser tests and
the web benchmark: starts Debian's chromium headless with a fresh profile,
serves build-web/ with scripts/lib/web-serve and drives one page with real
pointer and key events. Standard library plus python3-websocket."""
import base64
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import urllib.request
import zlib

import websocket

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--autoplay-policy=user-gesture-required", "--remote-debugging-port=0"]


class Server:
    """build-web/ served on a free port of 127.0.0.1."""

    def __init__(self, folder=os.path.join(ROOT, "build-web")):
        self.proc = subprocess.Popen(["/usr/bin/python3", os.path.join(ROOT, "scripts", "lib", "web-serve"), folder, "0"],
                                     stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        self.url = line.split(" on ")[1].strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="trovanka-chromium-")
        self.proc = subprocess.Popen(["chromium", *CHROMIUM_FLAGS, f"--user-data-dir={self.profile}", "about:blank"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
                break
            time.sleep(0.1)
        self.port = int(open(port_file).read().split("\n")[0])

    def page(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as r:
            targets = [t for t in json.load(r) if t["type"] == "page"]
        return Page(targets[0]["webSocketDebuggerUrl"])

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.send("Runtime.enable")
        self.send("Page.enable")

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", "")) for a in msg["params"]["args"]))
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg["result"]

    def eval(self, expression, await_promise=False):
        r = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def wait_for(self, expression, timeout=60):
        end = time.time() + timeout
        while time.time() < end:
            if self.eval(expression):
                return
            time.sleep(0.1)
        raise TimeoutError(f"waited {timeout} s for {expression}; console: {self.console[-10:]}")

    def size(self, width, height, scale):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=False)

    def language(self, accept):
        """The browser's languages (navigator.languages), e.g. "cs-CZ,cs"."""
        agent = self.eval("navigator.userAgent")
        self.send("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=accept)

    def screenshot_png(self, clip):
        """The page as the screen shows it, in the screen's pixels, within
        clip = (left, top, width, height) in page pixels."""
        x, y, w, h = clip
        data = self.send("Page.captureScreenshot", format="png",
                         clip={"x": x, "y": y, "width": w, "height": h, "scale": 1})["data"]
        return base64.b64decode(data)

    def goto(self, url):
        self.send("Page.navigate", url=url)

    # Real input, as the browser's own events.
    def mouse(self, kind, x, y, pressed=False):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left" if kind != "mouseMoved" or pressed else "none",
                  buttons=1 if pressed else 0, clickCount=1 if kind != "mouseMoved" else 0)

    def glide(self, start, end, pressed=False, steps=12):
        for i in range(1, steps + 1):
            self.mouse("mouseMoved", start[0] + (end[0] - start[0]) * i / steps,
                       start[1] + (end[1] - start[1]) * i / steps, pressed)
            time.sleep(0.02)

    def key(self, key, code, key_code, ctrl=False):
        """A key pressed and let go; with ctrl, Ctrl is held down around it,
        as SDL follows the modifier keys themselves."""
        if ctrl:
            self.send("Input.dispatchKeyEvent", type="rawKeyDown", key="Control", code="ControlLeft",
                      windowsVirtualKeyCode=17, modifiers=2)
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=key_code,
                      nativeVirtualKeyCode=key_code, modifiers=2 if ctrl else 0)
        if ctrl:
            self.send("Input.dispatchKeyEvent", type="keyUp", key="Control", code="ControlLeft",
                      windowsVirtualKeyCode=17)

    def canvas_png(self):
        data = self.eval("document.getElementById('canvas').toDataURL('image/png')")
        return base64.b64decode(data.split(",", 1)[1])

    def close(self):
        self.ws.close()


def decode_png(data):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and color in (2, 6) and interlace == 0, (depth, color, interlace)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 3 if color == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for j, v in enumerate(line) if j % 4 != 3))
        prev = line
    return width, height, rows


def mean_difference(png_a, png_b):
    """The mean absolute difference per channel (0 to 255) of two pictures;
    the larger is scaled down to the smaller by averaging whole blocks. A
    window a pixel narrower than the canvas (a form of 799 pixels) is
    compared where the two overlap."""
    a, b = decode_png(png_a), decode_png(png_b)
    if a[0] < b[0]:
        a, b = b, a
    k = max(1, round(a[0] / b[0]))
    assert abs(a[0] - b[0] * k) <= 2 * k and abs(a[1] - b[1] * k) <= 2 * k, (a[:2], b[:2])
    w, h = min(b[0], a[0] // k), min(b[1], a[1] // k)
    b = (w, h, b[2])
    total = 0
    for y in range(b[1]):
        small = b[2][y]
        big = [a[2][y * k + j] for j in range(k)]
        for x in range(w * 3):
            px, ch = divmod(x, 3)
            v = sum(row[(px * k + i) * 3 + ch] for row in big for i in range(k)) / (k * k)
            total += abs(v - small[x])
    return total / (b[0] * b[1] * 3)
