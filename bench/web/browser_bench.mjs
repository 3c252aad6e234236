// Figures of the browser build in Debian's chromium, headless with its software WebGL, on a
// phone-sized page (1080 x 1920 device pixels): how soon the home screen is drawn after
// navigation from a local server, and the frame rate while drifting on the home screen.
// Run after scripts/web.sh and tests/web/run.sh:  node bench/web/browser_bench.mjs [seconds]
import {
  isActive, lift, openBrowser, serveSite, sleep, snapshot, tap, touchDown, waitFor,
} from '../../tests/web/browser.mjs';

const seconds = Number(process.argv[2] || 4);
const server = await serveSite();
const { page, close } = await openBrowser();
try {
  // Times every animation frame callback: the game's frame and its GL calls on the main thread.
  await page.evaluateOnNewDocument(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.torqueCallbackMs = [];
    window.requestAnimationFrame = (callback) => request((time) => {
      const t0 = performance.now();
      callback(time);
      window.torqueCallbackMs.push(performance.now() - t0);
    });
  });
  const started = Date.now();
  await page.goto(server.url);
  await waitFor(page, 'the home screen', (s) => isActive(s, 'tapToStart'), 30000);
  const homeMs = Date.now() - started;

  await tap(page, 'tapToStart');
  await sleep(1500);
  await touchDown(page, 540, 760);
  // Time for the page to settle on the sharpness this machine can draw at 30 fps; the drift's
  // limiter stops the car some six seconds into a held drift, so the measure ends before that.
  await sleep(Number(process.env.SETTLE_MS || 1500));
  // Game frames and animation frames over the same stretch of real time.
  const measured = await page.evaluate(async (ms) => {
    let animationFrames = 0;
    let running = true;
    const count = () => { animationFrames++; if (running) requestAnimationFrame(count); };
    requestAnimationFrame(count);
    const first = Module.snapshot();
    window.torqueCallbackMs = [];
    const t0 = performance.now();
    await new Promise((resolve) => setTimeout(resolve, ms));
    const last = Module.snapshot();
    const elapsed = (performance.now() - t0) / 1000;
    running = false;
    return {
      gameFps: (last.frame - first.frame) / elapsed,
      gameSecondsPerSecond: (last.time - first.time) / elapsed,
      animationFps: animationFrames / elapsed,
      drifting: last.game.drift.accelerating,
      tutorial: last.game.tutorial && last.game.tutorial.window,
      limiter: last.game.limiter,
      canvas: [Module.canvas.width, Module.canvas.height],
      callbackMs: window.torqueCallbackMs.filter((ms) => ms > 0.5),
    };
  }, seconds * 1000);
  await lift(page);
  const fps = (x) => x.toFixed(1);
  const busy = measured.callbackMs.sort((a, b) => a - b);
  const median = busy.length ? busy[Math.floor(busy.length / 2)] : 0;
  console.log(`home screen drawn ${homeMs} ms after navigation`);
  console.log(`drifting: ${fps(measured.gameFps)} game frames/s, ${fps(measured.animationFps)} ` +
    `animation frames/s, ${measured.gameSecondsPerSecond.toFixed(2)} game s per real s` +
    (measured.drifting ? '' : ` (not drifting: ${JSON.stringify([measured.tutorial, measured.limiter])})`) +
    `, drawn at ${measured.canvas.join(' x ')}`);
  console.log(`a game frame on the page's main thread: ${median.toFixed(1)} ms (median of ` +
    `${busy.length}); the rest of a frame's time is the software GPU`);
} finally {
  await close();
  await server.close();
}
