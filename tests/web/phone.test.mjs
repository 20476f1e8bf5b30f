// A phone held upright: the whole window fits without sideways scrolling, and a whole game is
// solved by touch, the numbers coming from the on-screen keyboard as inserted text (in whole
// words, without key events), which the same filter keeps to the digits 0 to 5, at most six.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {MAP, NAMES, PHONE, START, TARGET, askGame, button, commandsOf, field, openPage, picture,
        readClipboard} from './page.mjs';

test('on a phone the window fits, and inserted text passes the key filter', async () => {
  const session = await openPage(PHONE);
  const {page} = session;
  try {
    const fits = () => page.evaluate(() => {
      const box = document.querySelector('.rovidex-window').getBoundingClientRect();
      return {
        sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
        inside: box.left >= 0 && box.right <= window.innerWidth,
      };
    });
    assert.deepEqual(await fits(), {sideways: false, inside: true});
    // A screen narrower than the window itself (a small phone, a split screen) zooms it down.
    await page.setViewportSize({width: 240, height: 480});
    // The page fits the window when the browser reports the resize, which may come a frame late.
    await page.waitForFunction(() => document.querySelector('#rovidex-desk').style.zoom !== '1',
                               null, {timeout: 2000}).catch(() => {});
    assert.deepEqual(await fits(), {sideways: false, inside: true}, 'at 240 pixels');
    await picture(page, 'narrow-screen');
    await page.setViewportSize(PHONE.viewport);

    const start = field(page, NAMES.start);
    await start.tap();
    const cases = [
      {insert: '0123459', expect: '012345'},
      {insert: 'hello', expect: ''},
      {insert: '12 ab 34', expect: '1234'},
      {insert: '٣4', expect: '4'},
    ];
    for (const {insert, expect} of cases) {
      await start.fill('');
      await page.keyboard.insertText(insert);
      assert.equal(await start.inputValue(), expect, `inserting ${JSON.stringify(insert)}`);
    }
    await picture(page, 'phone-start-page');
  } finally {
    await session.close();
  }
});

test('a whole game by touch on a phone', async () => {
  const needed = askGame(MAP, 9).needed;
  const maxPresses = Math.max(3, needed);
  const game = askGame(MAP, maxPresses);
  const session = await openPage(PHONE);
  const {page} = session;
  const next = button(page, NAMES.next);
  // Tovább for the next page. A player reads each page before going on, here touching the
  // window's title: two quick taps at one spot are a double tap, which presses once, and
  // the touch between keeps two pages' taps two gestures.
  const nextPage = async () => {
    await page.locator('.rovidex-title').first().tap();
    await next.tap();
  };
  try {
    await field(page, NAMES.start).tap();
    await page.keyboard.insertText(START);
    await field(page, NAMES.target).tap();
    await page.keyboard.insertText(TARGET);
    assert.equal(await next.isEnabled(), true, 'inserted text runs the pair rule');
    await nextPage();
    const up = page.locator('.rovidex-up');
    const down = page.locator('.rovidex-down');
    for (let presses = 7; presses !== maxPresses;) {
      await (presses < maxPresses ? up : down).tap();
      presses += presses < maxPresses ? 1 : -1;
    }
    assert.equal(await field(page, NAMES.maxPresses).inputValue(), String(maxPresses));
    await nextPage();
    await nextPage();
    for (let k = 1; k <= 6; ++k) {
      await field(page, NAMES.changed).tap();
      await page.keyboard.insertText(game.changed[k]);
      await nextPage();
      await nextPage();
    }
    await nextPage();
    assert.deepEqual(await page.locator('.rovidex-item').allTextContents(), game.listing);
    await picture(page, 'phone-listing');

    // A long press on the list opens its menu, whose entry copies the solution's commands.
    const box = await page.getByRole('listbox').boundingBox();
    const finger = {x: box.x + box.width / 2, y: box.y + box.height / 2};
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [finger]});
    const entry = page.getByRole('menuitem', {name: 'Parancsok másolása', exact: true});
    await entry.waitFor();
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await cdp.detach();
    await picture(page, 'phone-listing-menu');
    await entry.tap();
    assert.equal(await page.locator('.rovidex-menu').count(), 0, 'the menu closes');
    assert.equal(await readClipboard(page), commandsOf(game.listing));
    assert.deepEqual(session.requests, []);
  } finally {
    await session.close();
  }
});
