// A phone held upright: the whole window fits without sideways scrolling, and a whole game is
// solved by touch, the numbers coming from the on-screen keyboard as inserted text (in whole
// words, without key events), which the same filter keeps to the digits 0 to 5, at most six.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {FITS, checkFingerTargets, checkWindowLines, placement} from './layout.mjs';
import {MAP, NAMES, PHONE, START, TARGET, askGame, button, commandsOf, field, openPage, picture,
        readClipboard} from './page.mjs';

// The layout checks evaluate through playwright's page.
const ev = (page) => (fn, arg) => page.evaluate(fn, arg);

test('on a phone every control takes a finger, and no field makes the phone zoom', async () => {
  for (const width of [360, 390]) {
    const session = await openPage({...PHONE, viewport: {width, height: 640}});
    const {page} = session;
    try {
      await field(page, NAMES.start).tap();
      await page.keyboard.insertText(START);
      await field(page, NAMES.target).tap();
      await page.keyboard.insertText(TARGET);
      await checkFingerTargets(ev(page), `${width} pixels, first page`);
      await button(page, NAMES.next).tap();
      await field(page, NAMES.maxPresses).waitFor();
      await checkFingerTargets(ev(page), `${width} pixels, maximum page`);
      if (width === 360) {
        await picture(page, 'phone-max-presses-page');
      }
      await page.locator('.rovidex-close').tap();
      await page.locator('#rovidex-restart').waitFor();
      await checkFingerTargets(ev(page), `${width} pixels, ended page`);
      // Turned sideways after the end, the note that says so stays whole on the screen.
      await page.evaluate(() => addEventListener('resize', () => { window.suiteTurned = true; },
                                                 {once: true}));
      await page.setViewportSize({width: 640, height: width});
      // The page's own refit has listened from the start, so it has run once this one has.
      await page.waitForFunction(() => window.suiteTurned === true, null, {timeout: 60000});
      assert.deepEqual(await placement(ev(page), '#rovidex-ended'), FITS,
                       `${width} pixels, ended page turned sideways`);
      await checkFingerTargets(ev(page), `${width} pixels, ended page turned sideways`);
    } finally {
      await session.close();
    }
  }
});

test('on a phone the window fits, and inserted text passes the key filter', async () => {
  const session = await openPage(PHONE);
  const {page} = session;
  try {
    assert.deepEqual(await placement(ev(page)), FITS);
    await checkWindowLines(ev(page));
    // A screen narrower than the window itself (a small phone, a split screen) zooms it down.
    await page.setViewportSize({width: 240, height: 480});
    // The page fits the window when the browser reports the resize, which may come a frame
    // late, or much later on a loaded machine: the test waits for the refit itself. Upright the
    // window was zoomed up, so the refit is the zoom going below 1.
    await page.waitForFunction(
      () => parseFloat(document.querySelector('#rovidex-desk').style.zoom) < 1, null,
      {timeout: 60000});
    assert.deepEqual(await placement(ev(page)), FITS, 'at 240 pixels');
    await checkWindowLines(ev(page));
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

// Held sideways the screen is short: the window grows only as far as the screen's height, and
// must lie on it whole, Tovább at its bottom too, whether the page was loaded that way or the
// phone was turned from upright with the page open.
test('on a phone held sideways the whole window lies on the screen', async () => {
  const sideways = [{width: 640, height: 360}, {width: 844, height: 390},
                    {width: 915, height: 412}];
  for (const viewport of sideways) {
    for (const turned of [false, true]) {
      const where = `${viewport.width}×${viewport.height}, ` +
                    (turned ? 'turned from upright' : 'loaded sideways');
      const session = await openPage({...PHONE, viewport: turned ? PHONE.viewport : viewport});
      const {page} = session;
      try {
        if (turned) {
          const upright = await page.evaluate(
            () => document.querySelector('#rovidex-desk').style.zoom);
          await page.setViewportSize(viewport);
          // The page refits when the browser reports the resize, which may come late.
          await page.waitForFunction(
            (zoom) => document.querySelector('#rovidex-desk').style.zoom !== zoom, upright,
            {timeout: 60000});
        }
        assert.deepEqual(await placement(ev(page)), FITS, where);
        const next = await button(page, NAMES.next).boundingBox();
        assert.ok(next.y >= 0 && next.y + next.height <= viewport.height,
                  `${where}: Tovább spans ${next.y} to ${next.y + next.height}`);
        // A finger reaches every control where it lies, Tovább too once the numbers are in.
        await field(page, NAMES.start).tap();
        await page.keyboard.insertText(START);
        await field(page, NAMES.target).tap();
        await page.keyboard.insertText(TARGET);
        assert.equal(await button(page, NAMES.next).isEnabled(), true, where);
        assert.deepEqual(await placement(ev(page)), FITS, `${where}, the numbers typed`);
        await checkFingerTargets(ev(page), where);
        if (viewport.width === 640 && !turned) {
          await picture(page, 'phone-sideways');
        }
      } finally {
        await session.close();
      }
    }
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
      if (k === 2) {
        // Button 1's number again, which no other button gives: the message box says so.
        await page.keyboard.insertText(game.changed[1]);
        await nextPage();
        const box = page.locator('dialog.rovidex-box');
        await box.waitFor();
        await checkFingerTargets(ev(page), 'the message box');
        await box.getByRole('button').tap();
        await box.waitFor({state: 'detached'});
        await field(page, NAMES.changed).fill('');
      }
      await page.keyboard.insertText(game.changed[k]);
      await nextPage();
      await nextPage();
    }
    await nextPage();
    assert.deepEqual(await page.locator('.rovidex-item').allTextContents(), game.listing);
    await checkFingerTargets(ev(page), 'the listing');
    // The listing's last lines lie beyond its edge: a shade there says so, and goes once the
    // list is scrolled to its end.
    const list = page.locator('.rovidex-list');
    // A pixel column in the list's left margin, where no line's text reaches.
    const margin = async (y) => {
      const box = await list.boundingBox();
      const shot = await page.screenshot({clip: {x: box.x + 1, y: box.y + y(box.height), width: 1,
                                                 height: 2}});
      return shot.toString('base64');
    };
    const edge = () => margin((height) => height - 4);
    const blank = await margin((height) => height / 2);
    assert.ok(await list.evaluate((e) => e.scrollHeight > e.clientHeight), 'the listing scrolls');
    assert.notEqual(await edge(), blank, 'shaded while there is more below');
    await picture(page, 'phone-listing');
    await list.evaluate((e) => { e.scrollTop = e.scrollHeight; });
    assert.equal(await edge(), blank, 'plain at the end');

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
