// Figures of the page in Chromium with SwiftShader: the first drawn frame after the page's load, the
// frame rate of a City match reached by tapping through the home screen at each size asked, and the
// headless match's time next to the desktop program's for the same seed, one after the other. Not a
// test: the figures depend on the machine and its load.
//   node measure.mjs [360x640 [720x1280 ...]]   (CSS pixels, at device pixel ratio 2)
import path from "node:path";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { serve, launch, phonePage, tapButton, until, sleep } from "./page.js";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const sizes = process.argv.length > 2 ? process.argv.slice(2) : ["360x640"];
const server = await serve(path.join(root, "build-web"));
const browser = await launch();
const load = () => execFileSync("cat", ["/proc/loadavg"]).toString().split(" ")[0];

for (const size of sizes) {
  const [w, h] = size.split("x").map(Number);
  const page = await phonePage(browser, { width: w, height: h, scale: 2 });
  await page.goto(server.url + "index.html");
  const s = await until(page, () => window.sinkholeStats.firstFrameMs !== null && window.sinkholeStats);
  console.log(`${size}: first frame ${s.firstFrameMs.toFixed(0)} ms after navigation (main started at ${s.mainStartMs.toFixed(0)} ms), load ${load()}`);
  await tapButton(page, "Continue");
  await sleep(1000);
  await tapButton(page, "BtnPlay");
  await until(page, () => window.sinkholeState && window.sinkholeState.player);
  await sleep(5000); // the match's first frames build what they show
  const f0 = await page.evaluate(() => window.sinkholeStats.frames);
  const t0 = Date.now();
  await sleep(10000);
  const f1 = await page.evaluate(() => window.sinkholeStats.frames);
  await page.screenshot({ path: path.join(root, "build-web", "screenshots", `measure_match_${size}x2.png`) });
  console.log(`${size}: City match ${((f1 - f0) / ((Date.now() - t0) / 1000)).toFixed(1)} frames/s at DPR 2, load ${load()}`);
  await page.close();
}

// The same headless match in the page and in the desktop program, one after the other.
const page = await phonePage(browser);
await page.goto(server.url + "index.html?headless=1&mode=battle&seed=7");
await until(page, () => window.sinkholeReport !== undefined);
const m = await page.evaluate(() => window.sinkholeStats);
const pageMs = m.mainEndMs - m.mainStartMs;
const started = Date.now();
execFileSync(path.join(root, "build/src/app/sinkhole"), ["--headless", "--mode", "battle", "--autoplay", "--seed", "7", "--data", ":memory:"], { stdio: "ignore" });
const desktopMs = Date.now() - started;
console.log(`headless Battle seed 7: ${pageMs.toFixed(0)} ms in the page, ${desktopMs} ms on the desktop (${(desktopMs / pageMs).toFixed(2)} of desktop speed), load ${load()}`);
await browser.close();
await server.close();
