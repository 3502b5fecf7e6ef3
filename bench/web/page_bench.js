// Figures of the browser version in headless Chromium: the page's start to its first frame,
// the CPU each frame costs on the title and in a run, and the download's size.
//   ./scripts/web.sh && NODE_PATH=/usr/share/nodejs node bench/web/page_bench.js [build/web/page]
// VELMORA_PAGE_QUERY adds settings to the page's address (renderer=software).
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { Browser, serveFolder, sleep } = require("../../tests/web/Browser.js");

const folder = path.resolve(process.argv[2] || "build/web/page");
const kStarts = 7;

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// CPU time of the page's main thread per frame over a few seconds.
async function cpuPerFrame(browser, seconds) {
  await browser.evaluate(
    "window.frames_ = 0; (function tick() { ++window.frames_; requestAnimationFrame(tick); })()");
  const metric = async () => {
    const m = (await browser.send("Performance.getMetrics")).metrics;
    return m.find((x) => x.name === "TaskDuration").value;
  };
  const cpu0 = await metric();
  const f0 = await browser.evaluate("window.frames_");
  await sleep(seconds * 1000);
  const cpu1 = await metric();
  const f1 = await browser.evaluate("window.frames_");
  return { ms: ((cpu1 - cpu0) * 1000) / (f1 - f0), fps: (f1 - f0) / seconds };
}

(async () => {
  const server = await serveFolder(folder);
  const browser = await Browser.start();
  await browser.send("Performance.enable");
  const extra = process.env.VELMORA_PAGE_QUERY ? "&" + process.env.VELMORA_PAGE_QUERY : "";
  const url = `http://127.0.0.1:${server.address().port}/?log-level=info&offline${extra}`;
  const starts = [];
  for (let i = 0; i < kStarts; ++i) {
    const from = browser.console.length;
    if (i === 0) await browser.navigate(url);
    else await browser.send("Page.reload", { ignoreCache: false });
    await browser.waitForLine(/First frame shown/, { from });
    // The line's own time stamp, as the page logged it, against the navigation's start.
    const origin = await browser.evaluate("performance.timeOrigin");
    const line = browser.console.slice(from).find((l) => /First frame shown/.test(l.text));
    starts.push(line.at - origin);
  }
  await sleep(2000);
  const title = await cpuPerFrame(browser, 5);
  // Into a run: the daily note, Play, the tutorial's Skip (fractions of the 9:16 picture).
  const view = await browser.evaluate("({width: innerWidth, height: innerHeight})");
  const at = (fx, fy) => {
    const s = Math.min(view.width / 9, view.height / 16);
    return [(view.width - 9 * s) / 2 + fx * 9 * s, (view.height - 16 * s) / 2 + fy * 16 * s];
  };
  await browser.tap(...at(0.5, 0.483));
  await sleep(600);
  await browser.tap(...at(0.5, 0.688));
  await sleep(800);
  await browser.tap(...at(0.296, 0.853));
  await sleep(3000);
  const run = await cpuPerFrame(browser, 5);
  await browser.close();
  server.close();

  const size = (name) => fs.statSync(path.join(folder, name)).size;
  const gz = (name) => zlib.gzipSync(fs.readFileSync(path.join(folder, name)), { level: 9 }).length;
  const files = ["index.html", "index.js", "index.wasm", "index.data"];
  const kib = (n) => (n / 1024).toFixed(0) + " KiB";
  console.log(`start to first frame: median ${median(starts).toFixed(0)} ms of ${kStarts} ` +
              `(${starts.map((s) => s.toFixed(0)).join(", ")})`);
  console.log(`CPU per frame, title: ${title.ms.toFixed(2)} ms at ${title.fps.toFixed(0)} fps`);
  console.log(`CPU per frame, run:   ${run.ms.toFixed(2)} ms at ${run.fps.toFixed(0)} fps`);
  for (const f of files) console.log(`${f}: ${kib(size(f))}, gzip -9 ${kib(gz(f))}`);
  console.log(`download: ${kib(files.reduce((a, f) => a + size(f), 0))}, ` +
              `gzip -9 ${kib(files.reduce((a, f) => a + gz(f), 0))}`);
})();
