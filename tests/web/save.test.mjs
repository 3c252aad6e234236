// One tab saves: a second tab on the same game plays on the progress without writing it back,
// and says so on screen; an IndexedDB that cannot be used is said on screen too.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  isActive, lift, openBrowser, serveSite, sleep, snapshot, tap, touchDown, waitFor,
} from './browser.mjs';

const atHome = (shot) => ['tapToStart', 'HomeScreen', 'dragButton'].every((n) => isActive(shot, n));
const notice = (shot) => (isActive(shot, 'saveNoticeBanner') ? shot.ui.saveNoticeText.text : '');
const storage = (page) => page.evaluate(() => Module.torqueStorage.state());

async function phonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({
    userAgent: await browser.userAgent(),
    viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  return page;
}

async function earn(page) {
  await tap(page, 'tapToStart');
  await waitFor(page, 'tap-to-start to go', (s) => !isActive(s, 'tapToStart'), 10000);
  await sleep(1500);
  const start = await snapshot(page);
  await touchDown(page, 540, 760);
  await waitFor(page, 'the money to rise', (s) => s.game.money.real > start.game.money.real, 20000);
  await lift(page);
  await waitFor(page, 'the coins to land', (s) => s.game.coinsInFlight === 0, 10000);
  await sleep(1500);
  return snapshot(page);
}

test('a second tab plays without saving and says the game is open in another tab', async () => {
  const server = await serveSite();
  const { browser, page, errors, close } = await openBrowser();
  try {
    await page.goto(server.url);
    await waitFor(page, 'the home screen', atHome, 20000);
    const first = await earn(page);
    assert.equal(notice(first), '');
    assert.equal((await storage(page)).openElsewhere, false);
    await sleep(1000);

    const second = await phonePage(browser);
    await second.goto(server.url);
    const shown = await waitFor(second, 'the second tab\'s home screen', atHome, 20000);
    assert.match(notice(shown), /open in another tab/);
    // It plays on what the first tab saved.
    assert.equal(shown.game.money.real, first.game.money.real);
    const played = await earn(second);
    assert.ok(played.game.money.real > first.game.money.real);
    const secondStorage = await storage(second);
    assert.equal(secondStorage.openElsewhere, true);
    assert.equal(secondStorage.copies, 0);
    await second.close();

    // Its earnings never reached the page's storage; the first tab still saves.
    await page.reload();
    const reloaded = await waitFor(page, 'the home screen after a reload', atHome, 20000);
    assert.equal(reloaded.game.money.real, first.game.money.real);
    assert.equal(notice(reloaded), '');
    assert.deepEqual(errors, []);
  } finally {
    await close();
    await server.close();
  }
});

test('an IndexedDB that cannot be opened is shown on screen', async () => {
  const server = await serveSite();
  const { page, close } = await openBrowser();
  try {
    await page.evaluateOnNewDocument(() => {
      indexedDB.open = () => { throw new Error('storage switched off'); };
    });
    await page.goto(server.url);
    const shot = await waitFor(page, 'the home screen', atHome, 20000);
    assert.match(notice(shot), /Progress cannot be saved/);
    assert.equal((await storage(page)).failing, true);
  } finally {
    await close();
    await server.close();
  }
});
