// Plays the browser build (build-web/site/) in Debian's chromium, headless with its software
// WebGL, through the DevTools protocol: a local server for the folder, a phone-sized page with
// touch, and the game's own view of itself (Module.snapshot, Module.pressTarget).
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = path.resolve(here, '../../build-web/site');

// The game's layout canvas; touches are given in its units, like a script's.
const canvasWidth = 1080;
const canvasHeight = 1920;

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.data': 'application/octet-stream',
};

// Serves the site folder on a free local port. close() takes the network away for real.
export async function serveSite() {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(siteDir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(siteDir) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'text/plain' });
    response.end(readFileSync(file));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      for (const socket of sockets) socket.destroy();
      server.close(resolve);
    }),
  };
}

// Debian's chromium with a fresh profile (so no saved progress), as a portrait phone: 360 x 640
// CSS pixels at three device pixels each, which is the game's 1080 x 1920 canvas exactly.
export async function openBrowser() {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'torqueloop-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  // Chromium refuses to start its sandbox as root (CI runs as root); a user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  });
  const page = await browser.newPage();
  await page.emulate({
    userAgent: await browser.userAgent(),
    viewport: { width: 360, height: 640, deviceScaleFactor: Number(process.env.DPR || 3), isMobile: true, hasTouch: true },
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  return {
    browser, page, errors,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The game's snapshot, or null while the game has not started.
export function snapshot(page) {
  return page.evaluate(() => (window.Module && Module.snapshot && Module.calledRun
    ? Module.snapshot() : null));
}

// Polls the snapshot until `test` holds; returns that snapshot. Fails with the last one seen.
export async function waitFor(page, what, test, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < deadline) {
    last = await snapshot(page);
    if (last && test(last)) return last;
    await sleep(20);
  }
  throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}; last snapshot: ` +
    JSON.stringify(last && { frame: last.frame, game: last.game, prefs: last.prefs }));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const isActive = (shot, name) => Boolean(shot.ui[name] && shot.ui[name].active);

// The page point of a canvas position (canvas units, origin top left).
async function pagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x / canvasWidth) * box.width, y: box.top + (y / canvasHeight) * box.height };
}

// A finger on the glass at a canvas position, until lift().
export async function touchDown(page, x, y) {
  const point = await pagePoint(page, x, y);
  await page.touchscreen.touchStart(point.x, point.y);
}

export async function lift(page) {
  await page.touchscreen.touchEnd();
}

// A short tap at a canvas position: down for a few frames, then up.
export async function tapAt(page, x, y) {
  await touchDown(page, x, y);
  await sleep(120);
  await lift(page);
  await sleep(120);
}

// Taps the named UI element where a script's "press" would, failing if it cannot be pressed.
export async function tap(page, name) {
  const target = await page.evaluate((n) => Module.pressTarget(n), name);
  if (!target || target.problem) throw new Error(`cannot tap ${name}: ${target && target.problem}`);
  await tapAt(page, target.x * canvasWidth, target.y * canvasHeight);
}

// The number of distinct colours in a PNG screenshot, counted by the page's own image decoder.
export function countColours(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = new Uint32Array(context.getImageData(0, 0, image.width, image.height).data.buffer);
    return new Set(pixels).size;
  }, Buffer.from(png).toString('base64'));
}
