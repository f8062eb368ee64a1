// The page in a real Chromium: it draws, plays headless matches, keeps the saved state across
// reloads and plays on without storage.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve, launch, phonePage, pictureSpread, waitFrames, waitButton, tapButton, sleep, until } from "./page.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const dir = path.resolve(process.env.WEB_DIR || path.join(root, "build-web"));
const shots = path.join(dir, "screenshots");
let server, browser;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = await serve(dir);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function headlessMatch(page, query) {
  await page.goto(server.url + "index.html?" + query);
  await page.waitForFunction(() => window.sinkholeReport !== undefined, { timeout: 600000, polling: 250 });
  return page.evaluate(() => window.sinkholeReport);
}

test("the page loads and draws the home screen", async () => {
  const page = await phonePage(browser);
  await page.goto(server.url + "index.html");
  await waitFrames(page, 60);
  const spread = await pictureSpread(page);
  await page.screenshot({ path: path.join(shots, "home_360x640x2.png") });
  assert.ok(spread > 10, `the home screen is drawn, not one flat colour (spread ${spread.toFixed(1)})\n${page.logs.join("\n")}`);
  assert.ok(!page.logs.some((l) => l.startsWith("pageerror")), page.logs.join("\n"));
  await page.close();
});

test("a headless match in the page prints a finished report", async () => {
  const page = await phonePage(browser);
  const report = await headlessMatch(page, "headless=1&mode=battle&seed=7");
  assert.equal(report.finished, true, JSON.stringify(report));
  assert.equal(report.mode, "battle");
  assert.equal(report.seed, 7);
  assert.ok(report.objectsSwallowed > 0);
  const line = page.logs.find((l) => l.startsWith("REPORT "));
  assert.ok(line, "one console line begins REPORT");
  assert.deepEqual(JSON.parse(line.slice("REPORT ".length)), report);
  fs.writeFileSync(path.join(dir, "report_battle_7.json"), JSON.stringify(report, null, 2));
  await page.close();
});

test("coins paid in one page load are there after a reload", async () => {
  const page = await phonePage(browser);
  const first = await headlessMatch(page, "headless=1&mode=battle&seed=3");
  assert.ok(first.result.coinsPaid > 0, JSON.stringify(first.result));
  // The write to the browser's storage runs after the commit: wait for it as a closing tab would not.
  await page.waitForFunction(() => Module.sinkholeStorage.persistent && !Module.sinkholeStorage.syncing, { timeout: 30000 });
  await page.reload();
  await page.waitForFunction(() => window.sinkholeReport !== undefined && window.sinkholeReport.result, { timeout: 600000, polling: 250 });
  const second = await page.evaluate(() => window.sinkholeReport);
  assert.equal(second.result.coinsBefore, first.result.coinsAfter);
  await page.close();
});

test("a page without storage still plays, in memory, and says so", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("storage is blocked", "SecurityError"); } });
  });
  await page.goto(server.url + "index.html?headless=1&mode=battle&seed=5");
  await page.waitForFunction(() => window.sinkholeReport !== undefined, { timeout: 600000, polling: 250 });
  const report = await page.evaluate(() => window.sinkholeReport);
  assert.equal(report.finished, true);
  const notice = await page.$eval("#notice", (n) => ({ text: n.textContent, shown: getComputedStyle(n).display !== "none" }));
  assert.ok(notice.shown && /not be saved/.test(notice.text), JSON.stringify(notice));
  await context.close();
});

// Taps where the game drew the buttons (read from window.sinkholeState, which the program writes
// after each frame): the app-open card's Continue, then PLAY; then a finger drags the joystick up the
// screen and holds, and the player's hole moves up the town (its z grows).
test("a tap on Play reaches a match, and a finger's drag moves the hole", async () => {
  const page = await phonePage(browser);
  await page.goto(server.url + "index.html");
  await tapButton(page, "Continue");
  const home = await page.evaluate(() => window.sinkholeState);
  assert.equal(home.player, false, JSON.stringify(home));
  await sleep(1000);
  await tapButton(page, "BtnPlay");
  const match = await until(page, () => window.sinkholeState && window.sinkholeState.player && window.sinkholeState);
  assert.notEqual(match.scene, home.scene, "the match is a scene of its own");
  let frames = await page.evaluate(() => window.sinkholeStats.frames);
  await waitFrames(page, frames + 10, 600000);
  await page.screenshot({ path: path.join(shots, "match_360x640x2.png") });
  // An app-open card may come up over the match as it starts; a player closes it first.
  if (await page.evaluate(() => window.sinkholeState.buttons.some((b) => b.label === "Continue"))) {
    await tapButton(page, "Continue");
    await sleep(1000);
  }
  const before = await page.evaluate(() => window.sinkholeState);
  await page.touchscreen.touchStart(180, 450);
  for (let i = 1; i <= 8; i++) {
    await page.touchscreen.touchMove(180, 450 - 8 * i);
    await sleep(100);
  }
  frames = await page.evaluate(() => window.sinkholeStats.frames);
  await waitFrames(page, frames + 10, 600000);
  const held = await page.evaluate(() => window.sinkholeState);
  await page.screenshot({ path: path.join(shots, "match_drag_360x640x2.png") });
  await page.touchscreen.touchEnd();
  assert.ok(held.z > before.z + 2, `the hole moved up the town: z ${before.z} -> ${held.z}`);
  assert.ok(Math.abs(held.x - before.x) < held.z - before.z, `mostly straight up: ${JSON.stringify([before, held])}`);
  await page.close();
});

// ?autoplay=1 in the drawn page: the autopilot presses Play and plays the match to its result, with no
// touch from the test; the result dialog is drawn.
test("?autoplay=1 plays a drawn match to its result", async () => {
  const page = await phonePage(browser);
  await page.goto(server.url + "index.html?autoplay=1&mode=battle&seed=7");
  const start = await until(page, () => window.sinkholeState && window.sinkholeState.player && window.sinkholeState);
  assert.notEqual(start.scene, "Gameplay");
  // The result's reward buttons show once the match is over (a whole match: minutes at SwiftShader's pace).
  await waitButton(page, "BtnNoThanks", { timeout: 1800000, enabled: false });
  await page.screenshot({ path: path.join(shots, "result_360x640x2.png") });
  const end = await page.evaluate(() => window.sinkholeState);
  assert.ok(Math.hypot(end.x - start.x, end.z - start.z) > 5, `the autopilot moved the hole: ${JSON.stringify([start, end])}`);
  assert.ok(!page.logs.some((l) => l.startsWith("pageerror")), page.logs.join("\n"));
  await page.close();
});

// The remote settings come from an address that takes the request and never answers: the page's
// request gives up at the configured time-out, says so once, and the game draws on meanwhile.
test("a remote-settings request that gets no answer ends at its time-out and the page draws on", async () => {
  const held = [];
  const silent = await serve(dir, {
    "/sinkhole.conf": (req, res) => res.writeHead(200, { "Content-Type": "text/plain" }).end(
      `remote_config = ${silent.url}settings\nremote_config_timeout = 2\n`),
    "/settings": (req, res) => held.push(res), // never answered
  });
  const page = await phonePage(browser);
  try {
    await page.goto(silent.url + "index.html");
    await page.waitForFunction(() => window.sinkholeStats && window.sinkholeStats.firstFrameMs !== null, { timeout: 600000 });
    const line = () => page.logs.find((l) => /Remote config not fetched from http:\/\/127\.0\.0\.1:\d+: no answer within 2 s/.test(l));
    const until = Date.now() + 600000;
    while (!line() && Date.now() < until) await sleep(250);
    assert.ok(line(), page.logs.join("\n"));
    assert.ok(held.length >= 1, "the page asked the address");
    const frames = await page.evaluate(() => window.sinkholeStats.frames);
    await waitFrames(page, frames + 5, 600000);
  } finally {
    await page.close();
    await silent.close();
  }
});

// The page sends its analytics as the desktop does: batches of records posted as JSON to the
// collector the page's configuration names.
test("the page posts its analytics events to the collector", async () => {
  const batches = [];
  const site = await serve(dir, {
    "/sinkhole.conf": (req, res) => res.writeHead(200, { "Content-Type": "text/plain" }).end(`collector = ${site.url}collect\n`),
    "/collect": (req, res) => {
      let body = "";
      req.on("data", (c) => (body += c));
      req.on("end", () => {
        batches.push({ method: req.method, type: req.headers["content-type"], body });
        res.writeHead(200, { "Content-Type": "application/json" }).end("{}");
      });
    },
  });
  const page = await phonePage(browser);
  try {
    await page.goto(site.url + "index.html");
    const end = Date.now() + 600000;
    while (batches.length === 0 && Date.now() < end) await sleep(250);
    assert.ok(batches.length > 0, "a batch arrived\n" + page.logs.join("\n"));
    const first = batches[0];
    assert.equal(first.method, "POST");
    assert.equal(first.type, "application/json");
    const records = JSON.parse(first.body).batch;
    assert.ok(Array.isArray(records) && records.length > 0, first.body.slice(0, 500));
    assert.ok(records.every((r) => typeof r === "object" && r !== null), first.body.slice(0, 500));
  } finally {
    await page.close();
    await site.close();
  }
});
