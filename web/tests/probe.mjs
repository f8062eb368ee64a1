import { serve, launch, phonePage, waitFrames, pictureSpread } from "/work/wt/i31/web/tests/page.js";
const server = await serve("/work/wt/i31/build-web");
const browser = await launch();
const page = await phonePage(browser);
const q = process.argv[2] || "";
const t0 = Date.now();
await page.goto(server.url + "index.html" + q);
try {
  if (q.includes("headless")) await page.waitForFunction(() => window.sinkholeReport !== undefined, { timeout: 300000 });
  else await waitFrames(page, 90, 60000);
} catch (e) { console.log("wait failed: " + e.message); }
console.log("took ms", Date.now() - t0);
console.log(JSON.stringify(await page.evaluate(() => window.sinkholeStats)));
await page.screenshot({ path: "/tmp/i31-shot.png" });
console.log(page.logs.filter(l => /REPORT|error|abort|pageerror/i.test(l)).slice(0, 40).join("\n").slice(0, 6000));
await browser.close(); await server.close();
