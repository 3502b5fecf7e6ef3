// The game's page in a real browser (headless Chromium): it loads without a console error, draws
// the title, starts a run at a tap on Play, moves the wafer at a swipe, and keeps the player's
// progress over a reload. Run with the folder of the built page:
//   node --test tests/web/page_test.js   (VELMORA_PAGE=build/web/page)
"use strict";
const assert = require("assert");
const path = require("path");
const test = require("node:test");
const { Browser, serveFolder, sleep } = require("./Browser.js");
const { readPng } = require("./Png.js");

const pageFolder = path.resolve(process.env.VELMORA_PAGE || "build/web/page");

// Where a point of the game's picture is in the page: the game fills the window at its aspect
// (9:16), centred, with bars on the long side. Fractions from the picture's top-left.
function gamePoint(view, fx, fy) {
  const scale = Math.min(view.width / 9, view.height / 16);
  const w = 9 * scale, h = 16 * scale;
  return [(view.width - w) / 2 + fx * w, (view.height - h) / 2 + fy * h];
}

function near(rgb, want, tolerance = 24) {
  return rgb.every((v, i) => Math.abs(v - want[i]) <= tolerance);
}

// The share of the pixels in a band of the picture that are near a colour.
function share(picture, view, [fx0, fy0, fx1, fy1], colour) {
  let hits = 0, all = 0;
  for (let fy = fy0; fy <= fy1; fy += 0.005)
    for (let fx = fx0; fx <= fx1; fx += 0.005) {
      ++all;
      if (near(picture.at(...gamePoint(view, fx, fy)), colour)) ++hits;
    }
  return hits / all;
}

const kPlayGreen = [76, 201, 166];
const kTitleGold = [242, 179, 61];
const kOkRed = [255, 0, 0];
// Places, as fractions of the game's picture: the OK of the daily rewards' window (an offline
// start says there that the daily reward needs the server), the daily reward's note under the
// title, Play, the tutorial's Skip.
const kDailyOk = [0.5, 0.884];
const kDailyOkBand = [0.3, 0.86, 0.7, 0.9];
const kDailyNote = [0.5, 0.483];
const kPlay = [0.5, 0.688];
const kSkip = [0.296, 0.853];  // the tutorial's first page

test("the game's page in Chromium", async (t) => {
  const server = await serveFolder(pageFolder);
  const browser = await Browser.start();
  const url = `http://127.0.0.1:${server.address().port}/?log-level=info&offline`;
  let view;
  const tap = (point) => browser.tap(...gamePoint(view, ...point));
  const audioState = () =>
    browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : ''");
  const picture = async () => readPng(await browser.screenshot());
  // The title with nothing over it: the daily rewards' window is closed, then its note.
  const toTitle = async () => {
    await sleep(1500);  // the windows and the menu slide in
    if (share(await picture(), view, kDailyOkBand, kOkRed) > 0.5) {
      await tap(kDailyOk);
      await sleep(800);
    }
    await tap(kDailyNote);
    await sleep(800);
  };
  try {
    await t.test("loads with no console error and draws the title", async () => {
      await browser.navigate(url);
      await browser.waitForLine(/First frame shown/);
      view = await browser.evaluate("({width: innerWidth, height: innerHeight})");
      assert.strictEqual(await audioState(), "suspended", "no sound before the player touches");
      await toTitle();
      const title = await picture();
      assert.deepStrictEqual([title.width, title.height], [view.width, view.height]);
      assert.ok(share(title, view, [0.3, 0.655, 0.7, 0.71], kPlayGreen) > 0.5, "Play is drawn");
      assert.ok(share(title, view, [0.05, 0.12, 0.95, 0.21], kTitleGold) > 0.1, "the title is drawn");
      if (view.width / view.height > 9 / 16)
        assert.deepStrictEqual(title.at(2, view.height / 2), [0, 0, 0], "a bar beside the game");
      assert.deepStrictEqual(browser.errors, []);
    });

    await t.test("the first touch starts the sound and a tap on Play starts a run", async () => {
      assert.strictEqual(await audioState(), "running");
      await tap(kPlay);
      await sleep(800);
      const from = browser.console.length;
      await tap(kSkip);
      await browser.waitForLine(/\] Played$/, { from, seconds: 10 });
    });

    await t.test("a swipe moves the wafer a lane", async () => {
      await sleep(2500);  // the wafer drops in to its lane first
      const from = browser.console.length;
      await browser.swipe(...gamePoint(view, 0.35, 0.6), ...gamePoint(view, 0.7, 0.6));
      // The wafer starts in the middle lane (2) and the game logs each lane it reaches.
      await browser.waitForLine(/\] 3$/, { from, seconds: 5 });
    });

    await t.test("a reload keeps the progress", async () => {
      // The last save has been copied to the page's storage.
      await sleep(1500);
      for (let i = 0; i < 100; ++i) {
        const state = await browser.evaluate("Module.velmoraPersist || {}");
        if (state.copies > 0 && !state.running) break;
        await sleep(100);
      }
      const from = browser.console.length;
      await browser.send("Page.reload");
      await browser.waitForLine(/First frame shown/, { from });
      await browser.waitForLine(/Data Loaded/, { from, seconds: 10 });
      await toTitle();
      const pressed = browser.console.length;
      // The tutorial was seen: Play starts the run at once.
      await tap(kPlay);
      await browser.waitForLine(/\] Played$/, { from: pressed, seconds: 5 });
      assert.ok(!browser.console.slice(from).some((l) => /No Save Data/.test(l.text)));
      assert.deepStrictEqual(browser.errors, []);
    });
  } finally {
    await browser.close();
    server.close();
  }
});

// The time server is reached with the page's fetch, at the address the page's settings give.
test("the page asks the time server and goes online", async () => {
  const { spawn } = require("child_process");
  const program = path.resolve(process.env.VELMORA_TIMESERVER ||
                               "build/release/app/timeserver/velmora-timeserver");
  const timeServer = spawn(program, ["--port", "0", "--print-port"], { stdio: ["ignore", "pipe", "ignore"] });
  const port = await new Promise((resolve, reject) => {
    timeServer.stdout.once("data", (chunk) => resolve(parseInt(String(chunk), 10)));
    timeServer.on("error", reject);
  });
  const server = await serveFolder(pageFolder);
  const browser = await Browser.start();
  try {
    const address = encodeURIComponent(`http://127.0.0.1:${port}`);
    await browser.navigate(`http://127.0.0.1:${server.address().port}/?log-level=info&time-server=${address}`);
    await browser.waitForLine(/got the php information/, { seconds: 30 });
    assert.deepStrictEqual(browser.errors, []);
  } finally {
    await browser.close();
    server.close();
    timeServer.kill();
  }
});
