// A new player's first drag race in a phone's browser, played by touch from the home screen to
// the end screen: rev on the line, let go at "Go!", tap past the tutorial's hints, shift high in
// the rev range, fire the nitro once.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  countColours, isActive, lift, openBrowser, serveSite, siteDir, sleep, snapshot, tap, tapAt,
  touchDown, waitFor,
} from './browser.mjs';

const screens = path.join(siteDir, '..', 'test-screens');
// Where the race takes its touches: the middle of the screen, clear of the buttons.
const pedal = [540, 900];

test('a drag race by touch, from the home screen to the end screen', async () => {
  const server = await serveSite();
  const { page, errors, close } = await openBrowser();
  try {
    await page.goto(server.url);
    await waitFor(page, 'the home screen', (s) => isActive(s, 'tapToStart'), 20000);
    await tap(page, 'tapToStart');
    await sleep(1500);
    await tap(page, 'dragButton');
    await waitFor(page, 'the start line', (s) => s.game.drag.state === 'waitingForTap', 10000);
    await sleep(1500);

    await touchDown(page, ...pedal);
    await waitFor(page, 'the countdown', (s) => s.game.drag.state === 'countdown', 10000);
    let highestRpm = 0;
    await waitFor(page, '"Go!"', (s) => {
      highestRpm = Math.max(highestRpm, s.game.drag.player.rpm);
      return s.game.drag.countdown === 'Go!';
    }, 15000);
    assert.ok(highestRpm > 1500, `the held finger revs the engine (to ${highestRpm} rpm)`);
    await lift(page);
    await waitFor(page, 'the race', (s) => s.game.drag.state === 'racing', 10000);

    // Shift whenever the engine is high in its range, until shifts no longer change gear.
    let nitroFired = false;
    let idleShifts = 0;
    let lastShift = 0;
    const deadline = Date.now() + 90000;
    for (;;) {
      const shot = await snapshot(page);
      const drag = shot.game.drag;
      if (drag.state === 'result') break;
      assert.ok(Date.now() < deadline, 'the race ends within 90 s');
      if (shot.game.tutorial && shot.game.tutorial.window) {
        // A new player's first race stops for the tutorial's hints; a tap goes on.
        await tap(page, 'Tutorial');
      } else if (!nitroFired && drag.player.gear >= 2 && isActive(shot, 'nitroButton')) {
        await tap(page, 'nitroButton');
        nitroFired = true;
      } else if (idleShifts < 3 && drag.player.rpm >= 5400 && Date.now() - lastShift > 600) {
        await tapAt(page, ...pedal);
        lastShift = Date.now();
        const after = (await snapshot(page)).game;
        // A tap that met a hint opening closed the hint instead: it says nothing about the gear.
        const hinted = Boolean(after.tutorial && after.tutorial.window);
        idleShifts = after.drag.player.gear !== drag.player.gear || hinted ? 0 : idleShifts + 1;
      }
      await sleep(20);
    }
    const end = await waitFor(page, 'the end screen',
      (s) => isActive(s, 'winScreen') || isActive(s, 'loseScreen'), 10000);
    assert.ok(end.game.drag.player.gear > 1, 'the car was shifted up by touch');
    assert.ok(end.game.drag.playerTime > 0);
    await sleep(1000);
    const png = await page.screenshot();
    mkdirSync(screens, { recursive: true });
    writeFileSync(path.join(screens, 'end_race.png'), png);
    assert.ok(await countColours(page, png) > 1000);
    assert.deepEqual(errors, []);
  } finally {
    await close();
    await server.close();
  }
});
