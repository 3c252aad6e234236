// The home screen in a phone's browser: it appears, a finger starts the sound and the drift, the
// money rises, and the progress outlives a reload and a reload with the network gone.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  countColours, isActive, lift, openBrowser, serveSite, siteDir, sleep, snapshot, tap, touchDown,
  waitFor,
} from './browser.mjs';

const screens = path.join(siteDir, '..', 'test-screens');

const atHome = (shot) => ['tapToStart', 'HomeScreen', 'dragButton', 'moneyPanel']
  .every((name) => isActive(shot, name));
const audioState = (page) => page.evaluate(
  () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

test('drift on the home screen by touch; progress survives a reload and going offline', async () => {
  const server = await serveSite();
  const { page, errors, close } = await openBrowser();
  try {
    await page.goto(server.url);
    await waitFor(page, 'the home screen', atHome, 20000);
    await sleep(500);
    const png = await page.screenshot();
    mkdirSync(screens, { recursive: true });
    writeFileSync(path.join(screens, 'home.png'), png);
    const colours = await countColours(page, png);
    assert.ok(colours > 1000, `the home screen shows only ${colours} colours`);

    // Phones let sound start only from a touch (headless chromium lets it start at once, so
    // here the test can only see it running after the first one).
    await tap(page, 'tapToStart');
    assert.equal(await audioState(page), 'running');
    await waitFor(page, 'tap-to-start to go', (s) => !isActive(s, 'tapToStart'), 10000);
    await sleep(1500);

    // A finger held on the track, clear of every button, drifts the car and earns money.
    const start = await snapshot(page);
    await touchDown(page, 540, 760);
    await waitFor(page, 'the drift', (s) => s.game.drift.accelerating, 10000);
    await waitFor(page, 'the money to rise', (s) => s.game.money.real > start.game.money.real,
      15000);
    await sleep(3000);
    await lift(page);
    await waitFor(page, 'the coins to land', (s) => s.game.coinsInFlight === 0, 10000);
    const played = await snapshot(page);
    assert.ok(played.game.money.real > start.game.money.real);

    // What the last frame committed is in IndexedDB within a second.
    await sleep(1000);
    const storage = await page.evaluate(() => Module.torqueStorage.state());
    assert.ok(storage.copies > 0 && !storage.pending, JSON.stringify(storage));

    await page.reload();
    const reloaded = await waitFor(page, 'the home screen after a reload', atHome, 20000);
    assert.equal(reloaded.game.money.real, played.game.money.real);
    assert.deepEqual(reloaded.prefs, played.prefs);

    // The service worker answers for every file once the network is gone.
    assert.ok(await page.evaluate(
      () => navigator.serviceWorker.ready.then(() => Boolean(navigator.serviceWorker.controller))));
    await server.close();
    await page.setOfflineMode(true);
    await page.reload();
    const offline = await waitFor(page, 'the home screen offline', atHome, 20000);
    assert.equal(offline.game.money.real, played.game.money.real);
    assert.deepEqual(errors, []);
  } finally {
    await close();
    await server.close();
  }
});

test('back (Escape) on the home screen with nothing open leaves the page playing', async () => {
  const server = await serveSite();
  const { page, errors, close } = await openBrowser();
  try {
    await page.goto(server.url);
    await waitFor(page, 'the home screen', atHome, 20000);
    await tap(page, 'tapToStart');
    await waitFor(page, 'tap-to-start to go', (s) => !isActive(s, 'tapToStart'), 10000);
    await sleep(1500);
    const before = await snapshot(page);
    await page.keyboard.press('Escape');
    await sleep(1000);
    const after = await snapshot(page);
    assert.ok(after.frame > before.frame + 10, `frames ${before.frame} then ${after.frame}`);
    assert.ok(isActive(after, 'dragButton') && isActive(after, 'moneyPanel'));
    // The page still takes a finger: the drift goes on as before.
    await touchDown(page, 540, 760);
    await waitFor(page, 'the drift', (s) => s.game.drift.accelerating, 10000);
    await lift(page);
    assert.deepEqual(errors, []);
  } finally {
    await close();
    await server.close();
  }
});
