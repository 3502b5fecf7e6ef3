// A headless Chromium driven over its DevTools protocol, with the page's files served from this
// process: just enough to load the game's page, read its console, take its picture, and touch it.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves the files of one folder on a free port of this machine.
function serveFolder(folder) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

class Browser {
  // Starts Chromium with a fresh profile and connects to its one page.
  static async start({ width = 540, height = 960 } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
    const child = spawn("chromium", [
      "--headless=new", "--no-sandbox", "--remote-debugging-port=0", `--user-data-dir=${profile}`,
      `--window-size=${width},${height}`, "--no-first-run", "--no-default-browser-check",
      "--enable-unsafe-swiftshader",
      "--mute-audio", "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe"] });
    const endpoint = await new Promise((resolve, reject) => {
      let text = "";
      const timer = setTimeout(() => reject(new Error("Chromium did not start:\n" + text)), 30000);
      child.stderr.on("data", (chunk) => {
        text += chunk;
        const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
      child.on("exit", (code) => reject(new Error(`Chromium exited (${code}):\n${text}`)));
    });
    const port = new URL(endpoint).port;
    const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    const page = targets.find((t) => t.type === "page");
    const b = new Browser(child, profile, new WebSocket(page.webSocketDebuggerUrl));
    await new Promise((resolve, reject) => { b.ws.on("open", resolve); b.ws.on("error", reject); });
    await b.send("Runtime.enable");
    await b.send("Log.enable");
    await b.send("Page.enable");
    // A phone's screen: touches are touches, not a mouse.
    await b.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    return b;
  }

  constructor(child, profile, ws) {
    this.child = child;
    this.profile = profile;
    this.ws = ws;
    this.next = 1;
    this.waiting = new Map();
    this.console = [];  // every line the page printed: {level, text, at (ms since the epoch)}
    this.errors = [];   // console errors, uncaught exceptions, failed loads
    this.listeners = [];
    ws.on("message", (data) => this.receive(JSON.parse(data)));
  }

  receive(m) {
    if (m.id && this.waiting.has(m.id)) {
      const { resolve, reject } = this.waiting.get(m.id);
      this.waiting.delete(m.id);
      if (m.error) reject(new Error(JSON.stringify(m.error)));
      else resolve(m.result);
      return;
    }
    if (m.method === "Runtime.consoleAPICalled") {
      const text = m.params.args.map((a) => a.value ?? a.description ?? "").join(" ");
      this.console.push({ level: m.params.type, text, at: m.params.timestamp });
      if (m.params.type === "error") this.errors.push(text);
    } else if (m.method === "Runtime.exceptionThrown") {
      this.errors.push(m.params.exceptionDetails.exception?.description ??
                       m.params.exceptionDetails.text);
    } else if (m.method === "Log.entryAdded" && m.params.entry.level === "error") {
      this.errors.push(m.params.entry.text + " " + (m.params.entry.url || ""));
    }
    for (const l of this.listeners) l();
  }

  send(method, params = {}) {
    const id = this.next++;
    this.ws.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  // Resolves once the page has printed a line that matches, counting from line `from`.
  waitForLine(pattern, { from = 0, seconds = 60 } = {}) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const hit = this.console.slice(from).find((l) => pattern.test(l.text));
        if (!hit) return false;
        clearTimeout(timer);
        this.listeners = this.listeners.filter((l) => l !== check);
        resolve(hit.text);
        return true;
      };
      const timer = setTimeout(() => {
        this.listeners = this.listeners.filter((l) => l !== check);
        reject(new Error(`no line ${pattern} within ${seconds} s; the page said:\n` +
                         this.console.slice(from).map((l) => l.text).join("\n")));
      }, seconds * 1000);
      if (!check()) this.listeners.push(check);
    });
  }

  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(r.exceptionDetails.text);
    return r.result.value;
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const onLoad = (data) => {
        if (JSON.parse(data).method === "Page.loadEventFired") {
          this.ws.off("message", onLoad);
          resolve();
        }
      };
      this.ws.on("message", onLoad);
    });
    await this.send("Page.navigate", { url });
    await loaded;
  }

  async screenshot() {
    const r = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(r.data, "base64");
  }

  touch(type, x, y) {
    const points = type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
    return this.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  async tap(x, y) {
    await this.touch("touchStart", x, y);
    await sleep(80);
    await this.touch("touchEnd", x, y);
  }

  // A finger drawn from one point to another in a few steps, as a player swipes.
  async swipe(x0, y0, x1, y1, steps = 6) {
    await this.touch("touchStart", x0, y0);
    for (let i = 1; i <= steps; ++i) {
      await sleep(16);
      await this.touch("touchMove", x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    }
    await this.touch("touchEnd", x1, y1);
  }

  async close() {
    try { await this.send("Browser.close"); } catch (e) { /* already gone */ }
    await new Promise((resolve) => {
      if (this.child.exitCode !== null) return resolve();
      const timer = setTimeout(() => { this.child.kill("SIGKILL"); resolve(); }, 5000);
      this.child.on("exit", () => { clearTimeout(timer); resolve(); });
    });
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

module.exports = { Browser, serveFolder, sleep };
