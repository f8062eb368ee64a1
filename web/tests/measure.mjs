// Figures of the page in Chromium with SwiftShader: the first drawn frame after the page's load, the
// headless match's time, and the frame rate of a City match reached by tapping through the home
// screen at a phone's size. Not a test: the figures depend on the machine and its load.
//   node measure.mjs [360x640] [seconds to wait for the match to load]
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve, launch, phonePage, waitFrames } from "./page.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const [w, h] = (process.argv[2] || "360x640").split("x").map(Number);
const loadWait = Number(process.argv[3] || 45) * 1000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const server = await serve(path.join(root, "build-web"));
const browser = await launch();

const home = await phonePage(browser, { width: w, height: h, scale: 2 });
await home.goto(server.url + "index.html");
await home.waitForFunction(() => window.sinkholeStats.firstFrameMs !== null, { timeout: 120000 });
const s = await home.evaluate(() => window.sinkholeStats);
console.log(`first frame ${s.firstFrameMs.toFixed(0)} ms after navigation (main started at ${s.mainStartMs.toFixed(0)} ms)`);
await waitFrames(home, s.frames + 30);
// The app-open card's Continue, then Play.
await home.touchscreen.tap(w / 2, h * 510 / 640);
await sleep(1500);
await home.touchscreen.tap(w / 2, h * 512 / 640);
await sleep(loadWait);
const f0 = await home.evaluate(() => window.sinkholeStats.frames);
const t0 = Date.now();
await sleep(5000);
const f1 = await home.evaluate(() => window.sinkholeStats.frames);
await home.screenshot({ path: path.join(root, "build-web", `match_${w}x${h}x2.png`) });
console.log(`City match ${w}x${h} CSS px at DPR 2: ${((f1 - f0) / ((Date.now() - t0) / 1000)).toFixed(1)} frames/s`);
await home.close();

const page = await phonePage(browser);
await page.goto(server.url + "index.html?headless=1&mode=battle&seed=7");
await page.waitForFunction(() => window.sinkholeReport !== undefined, { timeout: 600000 });
const m = await page.evaluate(() => window.sinkholeStats);
console.log(`headless Battle seed 7: ${(m.mainEndMs - m.mainStartMs).toFixed(0)} ms in the page`);
await browser.close();
await server.close();
