#!/usr/bin/python3
"""The browser test: the game's page in headless chromium (WebGL 2 on SwiftShader), driven through
the DevTools protocol. It plays a lathe, a carving and a laser level with the game's own autoplay,
checks each run report (read from the page's file system, Module.FS), takes screenshots at two
phone sizes into build-web/shots/, then reloads the page without flags and checks that the saved
profile (IndexedDB) kept the coins and the turned piece; last, with the server stopped, loads it
once more from the service worker's cache.

    tools/web/web_test.py [build-web]     (./web.sh --test builds first, then runs this)
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket  # Debian's python3-websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

LEVEL_TIMEOUT_S = 600
STEPS = {
    "woodturning": ["stepCut", "stepSponge", "stepSpray", "stepPattern", "stepDecal", "stepEvaluate"],
    "carving": ["stepClean", "stepCut", "stepSpray", "stepEvaluate"],
    "laser": ["stepCut", "stepSpray", "stepEvaluate"],
}
REPORT = "/run.json"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """One headless chromium with one page, spoken to over its DevTools socket."""

    def __init__(self, profile_dir):
        self.port = free_port()
        chromium = shutil.which("chromium") or "chromium"
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
             "--autoplay-policy=no-user-gesture-required", "--disable-background-timer-throttling",
             "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
             f"--remote-debugging-port={self.port}", "--remote-allow-origins=*",
             f"--user-data-dir={profile_dir}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.console = []
        deadline = time.time() + 30
        while True:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list", timeout=2) as r:
                    pages = [t for t in json.load(r) if t["type"] == "page"]
                if pages:
                    break
            except OSError:
                pass
            if time.time() > deadline:
                raise RuntimeError("chromium did not open its DevTools port")
            time.sleep(0.3)
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=60)
        self.call("Runtime.enable")
        self.call("Page.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            return None
        return result["result"].get("value")

    def phone(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=2,
                  mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def wait_for(self, expression, timeout_s):
        deadline = time.time() + timeout_s
        while time.time() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.5)
        return None

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print(f"  screenshot {path}")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(timeout=20)


class Checks:
    def __init__(self):
        self.failed = 0
        self.passed = 0

    def expect(self, ok, what):
        print(("  ok   " if ok else "  FAIL ") + what)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def read_json(browser, path):
    text = browser.evaluate(f"(() => {{ try {{ return Module.FS.readFile('{path}', {{encoding: 'utf8'}}); }}"
                            f" catch (e) {{ return null; }} }})()")
    return json.loads(text) if text else None


def play(browser, checks, base, mode, flags, size, shots):
    """Plays one level of `mode` from the menu; returns its run report (or None)."""
    print(f"{mode} at {size[0]}x{size[1]}")
    browser.phone(*size)
    query = "&".join([f"--autoplay={mode}", "--levels=1", "--seed=1", f"--stats={REPORT}"] + flags)
    started = time.time()
    browser.open(f"{base}/woodshop.html?{query}")
    if not checks.expect(browser.wait_for("Module.woodshopRunning === true", 120), f"{mode}: the game starts"):
        print("\n".join(browser.console[-20:]))
        return None
    menu_s = time.time() - started
    print(f"  menu after {menu_s:.1f} s")
    # The loading cover lifts after about three seconds; the bot then opens the mode.
    time.sleep(4)
    browser.screenshot(f"{shots}/{mode}_{size[0]}x{size[1]}_start.png")
    time.sleep(14)
    browser.screenshot(f"{shots}/{mode}_{size[0]}x{size[1]}_level.png")
    ended = browser.wait_for("Module.woodshopExitCode !== undefined", LEVEL_TIMEOUT_S)
    code = browser.evaluate("Module.woodshopExitCode")
    if not checks.expect(ended and code == 0, f"{mode}: the run ends with code 0 (got {code})"):
        print("\n".join(browser.console[-30:]))
        return None
    print(f"  played in {time.time() - started:.0f} s")
    report = read_json(browser, REPORT)
    if not checks.expect(report is not None and len(report.get("levels", [])) == 1,
                         f"{mode}: the run report has the level"):
        return None
    level = report["levels"][0]
    checks.expect(level.get("mode") == mode, f"{mode}: the report's level is {mode}")
    checks.expect(level.get("accuracy", 0) > 0, f"{mode}: accuracy {level.get('accuracy')} above 0")
    steps = [s if isinstance(s, str) else s.get("name") for s in level.get("steps", [])]
    checks.expect(steps == STEPS[mode], f"{mode}: every step played ({', '.join(map(str, steps))})")
    report["menu_s"] = menu_s
    frame = report.get("frame_ms", {})
    print(f"  accuracy {level.get('accuracy')}, reward {level.get('reward')}, coins {report.get('coins')},"
          f" frame_ms {frame}, rss_mb {report.get('rss_mb')}")
    return report


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-web")
    if not os.path.isfile(os.path.join(folder, "woodshop.html")):
        sys.exit(f"{folder}/woodshop.html is missing: run ./web.sh first")
    shots = os.path.join(folder, "shots")
    os.makedirs(shots, exist_ok=True)
    server = serve.make_server(folder, 0, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_port}"
    profile = tempfile.mkdtemp(prefix="woodshop-chromium-")
    checks = Checks()
    browser = Browser(profile)
    try:
        # The first start is two days before the carving run: carving opens on the third day.
        play(browser, checks, base, "woodturning", ["--now=2026-12-19T23:30:00"], (360, 640), shots)
        play(browser, checks, base, "carving", ["--now=2026-12-21T09:00:00"], (412, 915), shots)
        laser = play(browser, checks, base, "laser", ["--coins=2500", "--now=2026-12-21T10:00:00"],
                     (360, 640), shots)

        # A plain reload: the profile comes back from IndexedDB.
        print("reload without flags at 412x915")
        browser.phone(412, 915)
        browser.open(f"{base}/woodshop.html")
        checks.expect(browser.wait_for("Module.woodshopRunning === true", 120), "reload: the game starts")
        time.sleep(10)  # the loading cover takes about eight seconds on SwiftShader
        browser.screenshot(f"{shots}/reload_412x915_menu.png")
        prefs = read_json(browser, "/woodshop/prefs.json")
        profile_doc = prefs.get("user_data") if prefs else None
        if isinstance(profile_doc, str):
            profile_doc = json.loads(profile_doc)
        if checks.expect(isinstance(profile_doc, dict), "reload: the saved profile is there"):
            coins = profile_doc.get("money", profile_doc.get("coins"))
            if laser:
                expected = laser["coins"]["end"]
                checks.expect(coins == expected, f"reload: the coins were kept ({coins}, laser ended on {expected})")
            pieces = profile_doc.get("woodturingProductDatas", [])  # the stored key, as spelt
            checks.expect(len(pieces) >= 1, f"reload: the turned piece was kept ({len(pieces)} kept)")

        # Offline: once loaded, the page plays with no server at all, from the service worker's cache.
        print("offline: the server stopped, reload at 360x640")
        checks.expect(browser.wait_for("!!(navigator.serviceWorker && navigator.serviceWorker.controller)", 30),
                      "offline: a service worker controls the page")
        server.shutdown()
        server.server_close()
        browser.phone(360, 640)
        browser.open(f"{base}/woodshop.html")
        checks.expect(browser.wait_for("Module.woodshopRunning === true", 120), "offline: the game starts")
        time.sleep(10)
        browser.screenshot(f"{shots}/offline_360x640_menu.png")
        prefs = read_json(browser, "/woodshop/prefs.json")
        checks.expect(prefs is not None, "offline: the saved profile is there")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{checks.passed} passed, {checks.failed} failed")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
