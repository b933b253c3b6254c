#!/usr/bin/python3
"""The browser build played in headless Chromium with real pointer events.

Serves build-web/ on 127.0.0.1, loads the page at 1x, on a canvas twice as
large and on a screen of twice the density, skips the intro, plays the
official walkthrough's first errands with clicks and drags on the canvas, and
compares the canvas in three states with the script mode's screenshots of the
same states (build/trovanka2). On the dense screen the canvas must have a
pixel for each of the screen's, drawn from the large picture set as on the
large canvas. Then a setting is changed, the page reloaded, and the setting
must still be there; the game speaks English when the browser's language
or the settings ask for it; and a touch screen plays from a new game to the
first money by taps alone.

Usage: tests/web/browser_test.py [--keep DIR]   (DIR keeps the screenshots)
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
import cdp  # noqa: E402

SEED = 7
# The walkthrough's first errands: the knife opens the pillow, the keys, the
# worker at the building site, and the cigarettes bought at the tobacconist.
ERRANDS = """click podpostelí
drop knife polštář
click klíče
click odejdiBYT
click jdinemocnice
click promluvchlapnemocnice
click odejdiNemocnice
click jditrafika
click kupcigarety""".splitlines()
REST = (400, 598)        # where the pointer rests before a screenshot: no hotspot, no strip
STRIP = (400, 2)         # the top edge, which brings the strip in
SETTLE_MS = 2500         # the strip slides away and nothing moves any more
LIMIT = 6.0              # mean difference per channel that still counts as the same picture
SAME = 1.0               # the same build drawing the same picture twice
CZECH, ENGLISH = "cs-CZ,cs", "en-US,en"   # the browser's languages
SETTINGS = "/home/web_user/.config/trovanka2/settings.ini"


def native_screenshots(folder, language):
    """The script mode's screenshots of the three states, and what the
    skip button and the warning say, in LANGUAGE (cs or en)."""
    rest = f"move {REST[0]} {REST[1]}\nwait {SETTLE_MS}\n"
    shot = f"{folder}/native-{language}"
    script = (f"wait 500\nscreenshot {shot}-start.png\nget přeskoč\n"
              f"click přeskoč\ndump\nok\n{rest}screenshot {shot}-flat.png\n"
              + "\n".join(ERRANDS) + f"\n{rest}screenshot {shot}-errands.png\n")
    exe = os.path.join(cdp.ROOT, "build", "trovanka2")
    out = subprocess.run([exe, "--seed", str(SEED), "--language", language, "--script", "-"], input=script,
                         text=True, check=True, stdout=subprocess.PIPE).stdout.splitlines()
    native = {s: open(f"{shot}-{s}.png", "rb").read() for s in ("start", "flat", "errands")}
    native["skip"] = json.loads(out[0])["caption"]
    native["warning"] = json.loads(out[1])["messageBox"]
    return native


class Player:
    """Plays on the canvas as a person would, with the browser's own events."""

    def __init__(self, page):
        self.page = page
        self.pointer = (0, 0)
        box = page.eval("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                        " return [r.left, r.top, devicePixelRatio]; })()")
        self.left, self.top, self.ratio = box

    def css(self, logical):
        """A logical pixel of the 800 x 600 picture as a point on the page."""
        scale = self.page.eval("document.getElementById('canvas').width") / 800 / self.ratio
        return (self.left + (logical[0] + 0.5) * scale, self.top + (logical[1] + 0.5) * scale)

    def where(self, name):
        at = self.page.eval(f"Module.trovankaWhere({name!r})")
        if not at:
            return None
        x, y = map(int, at.split())
        return (self.left + x / self.ratio, self.top + y / self.ratio)

    def glide(self, to, pressed=False):
        self.page.glide(self.pointer, to, pressed)
        self.pointer = to

    def rest(self, ms=SETTLE_MS):
        self.glide(self.css(REST))
        time.sleep(ms / 1000)

    def find(self, name):
        """Where NAME can be clicked, bringing the strip in when it is there."""
        for bring in (lambda: None, lambda: self.rest(1500), lambda: (self.glide(self.css(STRIP)), time.sleep(1.5))):
            bring()
            at = self.where(name)
            if at:
                return at
        raise AssertionError(f"{name} cannot be reached; console: {self.page.console[-5:]}")

    def click(self, name):
        self.glide(self.find(name))
        self.page.mouse("mousePressed", *self.pointer)
        time.sleep(0.05)
        self.page.mouse("mouseReleased", *self.pointer)
        time.sleep(0.6)

    def drop(self, item, target):
        aim = self.find(target)
        self.glide(self.find(item))
        self.page.mouse("mousePressed", *self.pointer, pressed=True)
        self.glide(aim, pressed=True)
        self.page.mouse("mouseReleased", *self.pointer)
        time.sleep(0.6)

    def play(self, line):
        words = line.split()
        if words[0] == "click":
            self.click(words[1])
        else:
            self.drop(words[1], words[2])


def load(page, url):
    page.goto(url)
    page.wait_for("typeof Module === 'object' && Module.firstFrameMs > 0", timeout=120)


def check_same(label, browser_png, native_png, folder, failures):
    with open(f"{folder}/browser-{label}.png", "wb") as f:
        f.write(browser_png)
    diff = cdp.mean_difference(browser_png, native_png)
    print(f"{label}: mean difference {diff:.2f} per channel")
    if diff > LIMIT:
        failures.append(f"{label} differs from the script mode's picture by {diff:.2f} per channel")


def show(page, url, language, scale=1, density=1):
    """Loads the page in a browser speaking LANGUAGE, with SCALE page pixels
    per picture pixel on a screen of DENSITY pixels per page pixel."""
    page.language(language)
    page.size(800 * scale, 640 * scale, density)
    load(page, url)
    # The canvas is exactly 800 x 600 times the scale: the window less the title line.
    header = page.eval("document.querySelector('header').getBoundingClientRect().height")
    page.size(800 * scale, int(600 * scale + header), density)
    # As many canvas pixels as the screen shows there.
    page.wait_for(f"document.getElementById('canvas').width === {800 * scale * density}")
    time.sleep(0.5)


def play_through(page, url, scale, density, native, folder, failures):
    """Plays at SCALE page pixels per picture pixel on a screen of DENSITY
    pixels per page pixel; returns the canvas in the three states."""
    show(page, url, CZECH, scale, density)
    player = Player(page)
    tag = f"{scale}x" + (f"-density{density}" if density > 1 else "")
    shots = {}

    def check(state):
        shots[state] = page.canvas_png()
        check_same(f"{state}-{tag}", shots[state], native[state], folder, failures)

    check("start")
    player.click("přeskoč")
    page.wait_for("Module.trovankaWhere('OK') !== ''")
    player.click("OK")
    player.rest()
    check("flat")
    for line in ERRANDS:
        player.play(line)
    player.rest()
    check("errands")
    if density > 1:
        # What the screen shows is the canvas pixel for pixel, not stretched.
        box = page.eval("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                        " return [r.left, r.top, r.width, r.height]; })()")
        screen = page.screenshot_png(box)
        with open(f"{folder}/screen-{tag}.png", "wb") as f:
            f.write(screen)
        diff = cdp.mean_difference(screen, shots["errands"])
        print(f"screen-{tag}: mean difference {diff:.2f} per channel from the canvas")
        if diff > SAME:
            failures.append(f"the screen at density {density} differs from the canvas by {diff:.2f} per channel")
    return shots


def same_pixels(label, a, b, failures):
    """Two canvases of one size drawn by the page: the same picture."""
    width = (cdp.decode_png(a)[0], cdp.decode_png(b)[0])
    diff = cdp.mean_difference(a, b)
    print(f"{label}: mean difference {diff:.2f} per channel")
    if width[0] != width[1] or diff > SAME:
        failures.append(f"{label}: widths {width}, mean difference {diff:.2f} per channel")


def speaks(page, label, native, folder, failures):
    """The page's game speaks as the script mode in NATIVE's language does:
    the skip button, the warning and the flat."""
    page.wait_for("Module.trovankaWhere('přeskoč') !== ''")
    skip = page.eval("Module.trovankaText('přeskoč')")
    if skip != native["skip"]:
        failures.append(f"{label}: the skip button says {skip!r}, not {native['skip']!r}")
    player = Player(page)
    player.click("přeskoč")
    page.wait_for("Module.trovankaWhere('OK') !== ''")
    warning = page.eval("Module.trovankaText('OK')")
    if warning != native["warning"]:
        failures.append(f"{label}: the warning says {warning!r}, not {native['warning']!r}")
    player.click("OK")
    player.rest()
    check_same(f"flat-{label}", page.canvas_png(), native["flat"], folder, failures)
    print(f"{label}: {skip!r}; {warning[:50]!r}...")


def settings_survive_reload(page, url, failures):
    page.language(CZECH)
    load(page, url)
    read = f"Module.FS.analyzePath('{SETTINGS}').exists ? Module.FS.readFile('{SETTINGS}', {{encoding: 'utf8'}}) : ''"
    before = page.eval(read)
    page.key("m", "KeyM", 77, ctrl=True)  # Ctrl+M: sound off
    page.wait_for(f"({read}).includes('muted=1')", timeout=10)
    time.sleep(1)  # IndexedDB is written in the background
    page.send("Page.reload")
    time.sleep(0.5)
    page.wait_for("typeof Module === 'object' && Module.firstFrameMs > 0", timeout=120)
    after = page.eval(read)
    if "muted=1" not in after:
        failures.append(f"the muted sound was forgotten by the reload: {before!r} then {after!r}")
    page.key("m", "KeyM", 77, ctrl=True)  # the game read it: Ctrl+M now turns the sound on
    try:
        page.wait_for(f"({read}).includes('muted=0')", timeout=10)
    except TimeoutError:
        failures.append(f"after the reload Ctrl+M did not turn the sound back on: {page.eval(read)!r}")
    print("settings after the reload:", after.replace("\n", " ").strip())


def english(browser, url, native, folder, failures):
    """English for a browser in English with nothing chosen, and for a
    Czech browser whose settings ask for it."""
    page = browser.page()
    show(page, url, ENGLISH)
    speaks(page, "english-browser", native, folder, failures)
    page.close()
    page = browser.page()
    show(page, url, CZECH)
    folder_of = SETTINGS.rsplit("/", 1)[0]
    read = f"(Module.FS.analyzePath('{SETTINGS}').exists ? Module.FS.readFile('{SETTINGS}', {{encoding: 'utf8'}}) : '')"
    page.eval(f"Module.FS.mkdirTree('{folder_of}')")
    page.eval(f"Module.FS.writeFile('{SETTINGS}', {read}.replace(/\\[game\\][^\\[]*/, '') + '[game]\\nlanguage=en\\n')")
    time.sleep(1)  # IndexedDB is written in the background
    page.send("Page.reload")
    time.sleep(0.5)
    page.wait_for("typeof Module === 'object' && Module.firstFrameMs > 0", timeout=120)
    page.wait_for("document.getElementById('canvas').width === 800")
    speaks(page, "english-settings", native, folder, failures)
    page.close()


def taps_to_first_money(browser, url, failures):
    """A touch screen: a new game to the first money by taps alone. A thing
    with a name shows it at the first touch and answers the second; the
    top edge brings the strip; an item tapped is picked up and the next tap
    drops it."""
    page = browser.page()
    page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    show(page, url, CZECH)
    player = Player(page)

    def tap(at):
        page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": at[0], "y": at[1]}])
        time.sleep(0.05)
        page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.6)

    def tap_until(name, done, taps=2):
        for _ in range(taps):
            at = player.where(name)
            if not at:
                break
            tap(at)
            if page.eval(done):
                return True
        failures.append(f"touch: tapping {name} did not do {done}; console: {page.console[-5:]}")
        return False

    narration = "Module.trovankaText('text')"
    steps = [
        ("přeskoč", lambda: "Module.trovankaWhere('OK') !== ''"),
        ("OK", lambda: "Module.trovankaWhere('OK') === ''"),
        # Looking under the bed finds the knife and says so.
        ("podpostelí", lambda: f"{narration} !== {json.dumps(page.eval(narration))}"),
    ]
    for name, done in steps:
        page.wait_for(f"Module.trovankaWhere({name!r}) !== ''")
        if not tap_until(name, done()):
            page.close()
            return
    tap(player.css(STRIP))
    money = "Proříznul si svůj oblíbený žlutý polštář a vně našel ukrytých 500Kč"
    if tap_until("knife", "true", taps=1) and tap_until("polštář", f"{narration} === {json.dumps(money)}", taps=1):
        print(f"touch: {page.eval(narration)!r}")
    page.close()


def main():
    args = argparse.ArgumentParser(description=__doc__)
    args.add_argument("--keep", help="folder for the screenshots")
    opts = args.parse_args()
    folder = opts.keep or tempfile.mkdtemp(prefix="trovanka-web-")
    os.makedirs(folder, exist_ok=True)
    native = native_screenshots(folder, "cs")
    server, browser = cdp.Server(), cdp.Browser()
    failures = []
    try:
        url = f"{server.url}?seed={SEED}"
        shots = {}
        for scale, density in ((1, 1), (2, 1), (1, 2)):
            page = browser.page()
            shots[scale, density] = play_through(page, url, scale, density, native, folder, failures)
            page.close()
        # A screen of twice the density gets the large pictures, as a canvas twice as large does.
        for state in ("start", "flat", "errands"):
            same_pixels(f"{state}-1x-density2 and {state}-2x", shots[1, 2][state], shots[2, 1][state], failures)
        page = browser.page()
        settings_survive_reload(page, url, failures)
        page.close()
        # Before the English settings are written into the browser's storage.
        taps_to_first_money(browser, url, failures)
        english(browser, url, native_screenshots(folder, "en"), folder, failures)
    finally:
        browser.close()
        server.close()
    for f in failures:
        print("FAIL:", f)
    print(f"screenshots in {folder}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
