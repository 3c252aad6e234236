// Progress carried between the desktop and a phone's browser by save code: a save played on the
// desktop is exported to a file, pasted into the browser's "Move progress" panel, raced on
// there, copied out again and imported on the desktop, where every key is as the browser left it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  isActive, lift, openBrowser, serveSite, siteDir, sleep, snapshot, tap, tapAt, touchDown, waitFor,
} from './browser.mjs';

const screens = path.join(siteDir, '..', 'test-screens');
const build = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'torqueloop-savecode-'));
const pedal = [540, 900];

// Runs the desktop game headless on `steps`; its snapshots.
function playOnDesktop(data, steps) {
  const script = path.join(scratch, 'script.jsonl');
  const dump = path.join(scratch, 'dump.jsonl');
  writeFileSync(script, steps.map((step) => JSON.stringify(step)).join('\n') + '\n');
  writeFileSync(dump, '');
  execFileSync(path.join(build, 'torqueloop'),
    ['--headless', '--script', script, '--dump', dump, '--data-dir', data, '--seed', '1']);
  return readFileSync(dump, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
}

function desktop(...args) {
  return execFileSync(path.join(build, 'torqueloop'), args, { encoding: 'utf8' });
}

const atHome = (s) => isActive(s, 'tapToStart') || isActive(s, 'dragButton');

async function openMoveProgress(page) {
  await waitFor(page, 'the settings button', (s) => isActive(s, 'settingButton'), 10000);
  await tap(page, 'settingButton');
  await sleep(1000);
  await tap(page, 'moveProgressButton');
  await waitFor(page, 'the move progress panel', (s) => isActive(s, 'moveProgressPanel'), 5000);
}

test('a save goes from the desktop to the browser and back by save code', async () => {
  // The desktop: the tutorial done, an upgrade and a tuning part bought, on to the second league.
  const played = path.join(scratch, 'played');
  execFileSync(path.join(build, 'make_save'),
    [played, '--past-tutorial', 'IsNextLeagueOpenRookie=1', 'money=20000.0']);
  const [session] = playOnDesktop(played, [
    { until: 'tapToStart', timeout: 5 }, { frames: 2 }, { press: 'tapToStart' }, { seconds: 2 },
    { press: 'PowerUpgrade.upgradeButton' }, { frames: 2 },
    { press: 'tuningOpenPanelButton' }, { seconds: 1 }, { press: 'BaseColor.buyButton' },
    { frames: 2 }, { press: 'closeTuningPanelButton' }, { seconds: 1 },
    { press: 'nextLeague' }, { until: 'game.league.index == 1', timeout: 5 }, { seconds: 2 },
    { press: 'IncomeUpgrade.upgradeButton' }, { frames: 2 }, { dump: 'played' }]);
  assert.equal(session.prefs.CurrentLeague, 1);
  assert.equal(session.prefs.BaseColorRookie, 1);
  const codeFile = path.join(scratch, 'desktop.tlsave');
  desktop('--export-save', codeFile, '--data-dir', played);
  const desktopCode = readFileSync(codeFile, 'utf8').trim();

  const server = await serveSite();
  const { page, errors, close } = await openBrowser();
  try {
    // The browser's own player is past the tutorial, which shows the settings button only
    // after the first win: their store goes into the page's IndexedDB before the game reads it.
    const returning = path.join(scratch, 'returning');
    execFileSync(path.join(build, 'make_save'), [returning, '--past-tutorial', 'CurrentUiLevel=3']);
    // The desktop keeps its store in WAL mode, which the page's SQLite cannot open.
    execFileSync('python3', ['-c', 'import sqlite3, sys; '
      + 'sqlite3.connect(sys.argv[1]).execute("PRAGMA journal_mode = DELETE")',
    path.join(returning, 'prefs.sqlite')]);
    await page.goto(server.url);
    await waitFor(page, 'the first start', (s) => isActive(s, 'tapToStart'), 20000);
    await page.evaluate((bytes) => new Promise((resolve, reject) => {
      // No more frames, so the game writes nothing over the store while it is swapped.
      window.requestAnimationFrame = () => 0;
      FS.writeFile('/save/prefs.sqlite', new Uint8Array(bytes));
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }), [...readFileSync(path.join(returning, 'prefs.sqlite'))]);
    await page.reload();
    await waitFor(page, 'the returning player\'s home screen',
      (s) => isActive(s, 'tapToStart') && s.prefs.CurrentUiLevel === 3, 20000);
    await tap(page, 'tapToStart');
    await sleep(1500);

    // Paste: the first press shows the page's field, the second reads what was pasted into it.
    await openMoveProgress(page);
    await tap(page, 'loadCodeButton');
    await page.waitForSelector('#savecode textarea', { visible: true });
    await page.focus('#savecode textarea');
    await page.keyboard.sendCharacter(desktopCode);
    await tap(page, 'loadCodeButton');
    const asked = await waitFor(page, 'the question', (s) => isActive(s, 'confirmGroup'), 5000);
    assert.match(asked.ui.statusText.text, /^The code holds Silver league, level \d+, money /);
    assert.match(asked.ui.statusText.text, /Replace your progress \(Rookie league, level 3, money 0\)/);
    await tap(page, 'replaceProgressButton');
    const loaded = await waitFor(page, 'the game on the loaded save',
      (s) => isActive(s, 'tapToStart') && s.game.league && s.game.league.index === 1, 20000);
    assert.deepEqual(loaded.prefs, session.prefs);

    // One race on the loaded save.
    await tap(page, 'tapToStart');
    await sleep(1500);
    await tap(page, 'dragButton');
    await waitFor(page, 'the start line', (s) => s.game.drag.state === 'waitingForTap', 10000);
    await sleep(1000);
    await touchDown(page, ...pedal);
    await waitFor(page, '"Go!"', (s) => s.game.drag.countdown === 'Go!', 15000);
    await lift(page);
    const deadline = Date.now() + 90000;
    for (;;) {
      const shot = await snapshot(page);
      if (shot.game.drag.state === 'result') break;
      assert.ok(Date.now() < deadline, 'the race ends within 90 s');
      if (shot.game.drag.player.rpm >= 5400) await tapAt(page, ...pedal);
      await sleep(50);
    }
    await waitFor(page, 'the end screen', (s) => isActive(s, 'noThanksButton'), 15000);
    await sleep(500);
    await tap(page, 'noThanksButton');
    await waitFor(page, 'home after the race', atHome, 15000);
    await sleep(1500);

    // Copy: the code is shown in the page's field (the clipboard of a headless browser may
    // refuse it), and it holds the store as the race left it.
    await openMoveProgress(page);
    await tap(page, 'copyCodeButton');
    await page.waitForSelector('#savecode textarea', { visible: true });
    const browserCode = await page.$eval('#savecode textarea', (field) => field.value);
    mkdirSync(screens, { recursive: true });
    writeFileSync(path.join(screens, 'save_code.png'), await page.screenshot());
    const raced = await snapshot(page);
    assert.notEqual(browserCode, desktopCode);
    // The race's reward is in it.
    assert.ok(raced.prefs.money > loaded.prefs.money, `${raced.prefs.money} after the race`);

    // Back on the desktop: every key as the browser had it.
    const home = path.join(scratch, 'home');
    execFileSync(path.join(build, 'make_save'), [home]);
    const browserFile = path.join(scratch, 'browser.tlsave');
    writeFileSync(browserFile, browserCode + '\n');
    desktop('--import-save', browserFile, '--data-dir', home);
    desktop('--export-save', path.join(scratch, 'again.tlsave'), '--data-dir', home);
    assert.equal(readFileSync(path.join(scratch, 'again.tlsave'), 'utf8').trim(), browserCode);
    const [back] = playOnDesktop(home, [{ dump: 'back' }]);
    assert.deepEqual(back.prefs, raced.prefs);
    assert.deepEqual(errors, []);
  } finally {
    await close();
    await server.close();
  }
});
