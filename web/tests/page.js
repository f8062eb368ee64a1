// Starts Debian's Chromium on the page served from build-web/, the way a phone would open it.
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// A server of build-web/ on a free loopback port; `routes` answers some paths itself (path -> handler).
export async function serve(dir, routes = {}) {
  const server = http.createServer((req, res) => {
    const route = routes[new URL(req.url, "http://x").pathname];
    if (route) {
      route(req, res);
      return;
    }
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); }),
  };
}

// Chromium with SwiftShader for WebGL2 and nothing that reaches the network; a fresh profile each time.
export async function launch(extra = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sinkhole-chromium-"));
  const args = [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-default-apps", "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args, headless: true, protocolTimeout: 600000, ...extra });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

// A phone-sized page: 360×640 CSS pixels at twice the pixels, touch on.
export async function phonePage(browser, { width = 360, height = 640, scale = 2 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  page.logs = [];
  page.on("console", (m) => page.logs.push(m.text()));
  page.on("pageerror", (e) => page.logs.push("pageerror: " + e.message));
  return page;
}

// How varied the drawn picture is: the spread of its pixels' brightness (0 for one flat colour).
export async function pictureSpread(page) {
  const shot = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width; c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let sum = 0, sq = 0, n = 0;
    for (let i = 0; i < d.length; i += 4 * 97) { const v = (d[i] + d[i + 1] + d[i + 2]) / 3; sum += v; sq += v * v; n++; }
    const mean = sum / n;
    return Math.sqrt(sq / n - mean * mean);
  }, shot);
}

export async function waitFrames(page, frames, timeout = 120000) {
  await page.waitForFunction((n) => window.sinkholeStats && window.sinkholeStats.frames >= n, { timeout, polling: 100 }, frames);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until `fn(arg)` in the page gives something true, asking again every 250 ms from here (one
// long wait inside the page would outlast the protocol's own time-out); returns that value.
export async function until(page, fn, arg, timeout = 600000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`not reached within ${timeout / 1000} s: ${fn}`);
    await sleep(250);
  }
}

// The buttons the game shows now (window.sinkholeState.buttons: name, label, centre and size as
// fractions of the canvas, whether a press takes), waited for by name or label; `enabled` waits for
// one that takes a press.
export async function waitButton(page, name, { timeout = 600000, enabled = true } = {}) {
  return until(page, ([n, e]) => window.sinkholeState &&
    window.sinkholeState.buttons.find((b) => (b.name === n || b.label === n) && (b.enabled || !e)), [name, enabled], timeout);
}

// A tap where the game drew the button.
export async function tapButton(page, name, options) {
  const b = await waitButton(page, name, options);
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  await page.touchscreen.tap(box.x + b.x * box.w, box.y + b.y * box.h);
  return b;
}
