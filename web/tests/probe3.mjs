import { serve, launch, phonePage, waitFrames } from "/work/wt/i31/web/tests/page.js";
const [w, h] = (process.argv[2] || "360x640").split("x").map(Number);
const server = await serve("/work/wt/i31/build-web");
const browser = await launch();
const page = await phonePage(browser, { width: w, height: h, scale: 2 });
await page.goto(server.url + "index.html");
await waitFrames(page, 90, 60000);
const sleep = (ms) => new Promise(r => setTimeout(r, ms));
await page.touchscreen.tap(w / 2, h * 510 / 640); await sleep(1500);
await page.touchscreen.tap(w / 2, h * 512 / 640); await sleep(Number(process.env.WAIT || 45000));
await page.screenshot({ path: `/tmp/i31-match-${w}.png` });
const f0 = await page.evaluate(() => window.sinkholeStats.frames);
const t0 = Date.now();
// A finger drags the joystick up and holds it for five seconds.
await page.touchscreen.touchStart(w / 2, h * 0.7);
for (let i = 1; i <= 10; i++) { await page.touchscreen.touchMove(w / 2, h * 0.7 - i * 6); await sleep(30); }
await sleep(5000);
await page.screenshot({ path: `/tmp/i31-drag-${w}.png` });
await page.touchscreen.touchEnd();
const f1 = await page.evaluate(() => window.sinkholeStats.frames);
console.log(`${w}x${h}@2 fps`, ((f1 - f0) / ((Date.now() - t0) / 1000)).toFixed(1));
await browser.close(); await server.close();
