// The page in Firefox and in WebKitGTK (ROVIDEX_ENGINE names which), written once over the
// engines' adapters: a whole game by keyboard at a desktop size (from the file and over http,
// its listing's lines whole and clear of the scroll bar) and by touch at a phone's, the
// player's slips, the platform's words in the browser's language, the question before a game
// under way is lost, and the phone layout. What only Chromium's own protocol can see (its
// accessibility tree, its CPU slowdown, axe-core's run through it) stays in Chromium's suite.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {ENGINE, openIn} from './engines.mjs';
import {FITS, checkFingerTargets, checkListingLines, checkWindowLines, placement} from './layout.mjs';
import {DEFAULT_MAX_PRESSES, MAP, NAMES, START, TARGET, askGame} from './page.mjs';

const needed = askGame(MAP, 9).needed;
const MAX_PRESSES = Math.max(3, needed);
const game = askGame(MAP, MAX_PRESSES);
// Beyond the reach of the smallest maximum, so that a second press on the verdict's page,
// whose focus is on Vissza, would go back to the start.
const FAR = {start: '000000', target: '555555'};
const PHONE = {viewport: {width: 360, height: 640}, touch: true, deviceScaleFactor: 2};

// The instruction lines the page shows, in order.
const lines = (browser) => browser.evaluate(
  () => [...document.querySelectorAll('.rovidex-surface > .rovidex-label')]
    .filter((label) => !label.hidden && !label.htmlFor && label.textContent !== '')
    .map((label) => label.textContent));
const listing = (browser) => browser.evaluate(
  () => [...document.querySelectorAll('.rovidex-item')].map((item) => item.textContent));
const maximum = (browser) => browser.evaluate(
  () => document.querySelector('.rovidex-spin-field').value);
// Waits for the page of the given name, by its instruction lines.
const reach = (browser, name) => browser.waitFor(
  (expected) => JSON.stringify([...document.querySelectorAll('.rovidex-surface > .rovidex-label')]
    .filter((label) => !label.hidden && !label.htmlFor && label.textContent !== '')
    .map((label) => label.textContent)) === expected,
  `the ${name} page`, JSON.stringify(game.pages[name]));

async function session(options, body) {
  const browser = await openIn(options);
  try {
    await body(browser);
    assert.deepEqual(await browser.pageErrors(), [], 'the page throws nothing');
  } finally {
    await browser.close();
  }
}

// By keyboard, from the start page with the focus in the start field.
async function toMaxPresses(browser, start = START, target = TARGET) {
  await browser.type(start);
  await browser.press('Tab');
  await browser.type(target);
  await browser.press('Alt+T');
}

async function chooseMaximum(browser, maxPresses) {
  const arrow = maxPresses > DEFAULT_MAX_PRESSES ? 'ArrowUp' : 'ArrowDown';
  for (let i = 0; i < Math.abs(maxPresses - DEFAULT_MAX_PRESSES); ++i) {
    await browser.press(arrow);
  }
}

async function toFirstChangedNumber(browser) {
  await toMaxPresses(browser);
  await chooseMaximum(browser, MAX_PRESSES);
  await browser.press('Alt+T');
  await browser.press('Alt+T');
  await browser.type(game.changed[1]);
}

// From the page's file and served over http, as a web host serves it; the first page's lines and
// the maximum page's show whole in the window, and at the listing every line of the list (the
// checks in layout.mjs).
for (const from of [{name: 'from its file', options: {}},
                    {name: 'served over http', options: {http: true}}]) {
  test(`${ENGINE}: a whole game by keyboard at a desktop size, ${from.name}, to the listing`,
       () => session(from.options, async (browser) => {
         assert.equal(await browser.evaluate(() => location.protocol),
                      from.options.http ? 'http:' : 'file:');
         const evaluate = (fn, arg) => browser.evaluate(fn, arg);
         await checkWindowLines(evaluate);
         await toMaxPresses(browser);
         await reach(browser, 'max-presses');
         await checkWindowLines(evaluate);
         await chooseMaximum(browser, MAX_PRESSES);
         assert.equal(await maximum(browser), String(MAX_PRESSES));
         await browser.press('Alt+T');
         await reach(browser, 'ready');
         await browser.press('Alt+T');
         for (let k = 1; k <= 6; ++k) {
           await reach(browser, `press-${k}`);
           await browser.type(game.changed[k]);
           await browser.press('Alt+T');
           await reach(browser, `restore-${k}`);
           await browser.press('Alt+T');
         }
         await reach(browser, 'final-notice');
         await browser.press('Alt+T');
         assert.deepEqual(await listing(browser), game.listing);
         await checkListingLines(evaluate);
       }));
}

// Separate taps on Tovább land a few pixels apart, as a finger's do, so that none is taken for
// the tap before's double tap however quickly the driver delivers them.
let side = 0;
const tapNext = (browser) => browser.tap(NAMES.next, (side = -side || 6));

// The first page by touch: each number typed into the field a tap put the caret in, and on.
async function numbersByTouch(browser) {
  await browser.tap(NAMES.start);
  await browser.type(START);
  await browser.tap(NAMES.target);
  await browser.type(TARGET);
  await tapNext(browser);
  await reach(browser, 'max-presses');
}

// WebKitGTK's driver taps as a mouse clicks, in a window no narrower than MiniBrowser's toolbar:
// the engine's nearest form of a phone.
test(`${ENGINE}: a whole game by touch on a phone, to the listing`, () =>
  session(PHONE, async (browser) => {
    await numbersByTouch(browser);
    const arrow = MAX_PRESSES > DEFAULT_MAX_PRESSES ? '.rovidex-up' : '.rovidex-down';
    for (let i = 0; i < Math.abs(MAX_PRESSES - DEFAULT_MAX_PRESSES); ++i) {
      await browser.tap(arrow);
    }
    assert.equal(await maximum(browser), String(MAX_PRESSES));
    await tapNext(browser);
    await reach(browser, 'ready');
    await tapNext(browser);
    for (let k = 1; k <= 6; ++k) {
      await reach(browser, `press-${k}`);
      await browser.tap(NAMES.changed);
      await browser.type(game.changed[k]);
      await tapNext(browser);
      await reach(browser, `restore-${k}`);
      await tapNext(browser);
    }
    await reach(browser, 'final-notice');
    await tapNext(browser);
    await browser.waitFor(() => document.querySelectorAll('.rovidex-item').length > 0,
                          'the listing');
    assert.deepEqual(await listing(browser), game.listing);
  }));

describe(`${ENGINE}: one gesture presses Tovább once`, () => {
  const cases = [
    {name: 'a double-click', options: {}, twice: (browser) => browser.doubleClick(NAMES.next)},
    {name: 'a double tap on a phone', options: PHONE,
     twice: (browser) => browser.doubleTap(NAMES.next)},
  ];
  for (const c of cases) {
    test(`${c.name} after a press-button page's number stops at the restore page`, () =>
      session(c.options, async (browser) => {
        await toFirstChangedNumber(browser);
        await reach(browser, 'press-1');
        await c.twice(browser);
        assert.deepEqual(await lines(browser), game.pages['restore-1']);
        // The game goes on from there as one press more shows (by its key: a third quick tap
        // at the spot would be the same gesture's).
        await browser.press('Alt+T');
        assert.deepEqual(await lines(browser), game.pages['press-2']);
      }));
  }
});

describe(`${ENGINE}: the maximum field`, () => {
  for (const key of ['Enter', 'Space']) {
    test(`${key} held on Tovább of the ready page shows the out-of-reach page and stays`, () =>
      session({}, async (browser) => {
        await toMaxPresses(browser, FAR.start, FAR.target);
        await chooseMaximum(browser, 3);
        await browser.press('Alt+T');
        await reach(browser, 'ready');
        for (let press = 0; press < 8; ++press) {
          await browser.down(key);
        }
        await browser.up(key);
        assert.deepEqual(await lines(browser), game.pages['out-of-reach']);
      }));
  }

  // Under a language tag the browser's number formatting cannot use (a C locale names itself
  // "C"), the field must still take digits and its bounds.
  for (const locale of ['en-GB', ...(ENGINE === 'webkit' ? ['C'] : [])]) {
    test(`under ${locale} the field takes a typed number, and an emptied one shows 3 when left`,
         () => session({locale}, async (browser) => {
           await toMaxPresses(browser, FAR.start, FAR.target);
           await reach(browser, 'max-presses');
           await browser.press('Control+A');
           await browser.type('5');
           assert.equal(await maximum(browser), '5', 'a typed digit');
           await browser.press('Backspace');
           assert.equal(await maximum(browser), '');
           await browser.click(NAMES.next);
           await reach(browser, 'ready');
           assert.equal(await maximum(browser), '3');
           await browser.press('Alt+V');
           assert.equal(await maximum(browser), '3', 'back on the maximum page');
         }));
  }
});

// The page's own words follow the browser's language: Hungarian under a Hungarian browser,
// English under any other.
describe(`${ENGINE}: the platform's words`, () => {
  const cases = [
    {locale: 'hu-HU', lang: 'hu', minimise: 'Kis méret', close: 'Bezárás', error: 'Hiba'},
    {locale: 'en-US', lang: 'en', minimise: 'Minimise', close: 'Close', error: 'Error'},
    {locale: 'de-DE', lang: 'en', minimise: 'Minimise', close: 'Close', error: 'Error'},
  ];
  for (const c of cases) {
    test(`under a browser in ${c.locale} they are in ${c.lang}`, () =>
      session({locale: c.locale, file: process.env.ROVIDEX_ERROR_PAGE}, async (browser) => {
        const words = () => browser.evaluate(() => ({
          page: document.documentElement.lang,
          minimise: [document.querySelector('.rovidex-minimise').getAttribute('aria-label'),
                     document.querySelector('.rovidex-minimise').closest('[lang]').lang],
          close: document.querySelector('.rovidex-close').getAttribute('aria-label'),
        }));
        assert.deepEqual(await words(), {page: 'hu', minimise: [c.minimise, c.lang],
                                         close: c.close});
        await browser.click(NAMES.next);
        await browser.waitFor(() => document.querySelector('dialog[open]') !== null,
                              'the message box');
        assert.equal(await browser.evaluate(
          () => document.querySelector('dialog[open] .rovidex-caption').textContent.trim()),
                     c.error);
      }));
  }
});

describe(`${ENGINE}: leaving the page mid-game`, () => {
  test('closing the tab on a press-button page asks, and staying keeps the game', {
    skip: ENGINE === 'webkit' &&
      "WebKit's WebDriver accepts the question before unload itself, unseen by the driver",
  }, () => session({}, async (browser) => {
    await toFirstChangedNumber(browser);
    await reach(browser, 'press-1');
    assert.equal(await browser.closeAndStay(), 'beforeunload');
    assert.deepEqual(await lines(browser), game.pages['press-1']);
    assert.deepEqual(await browser.reloadAndLeave(), ['beforeunload']);
    await reach(browser, 'start');
  }));
});

// On a touch screen upright, the whole window on the screen with no sideways scroll, and on the
// phones' common widths every control a finger uses takes a 24-pixel touch (at 320 pixels the
// zoom that fits the window leaves its fields 22).
describe(`${ENGINE}: the phone layout`, () => {
  for (const width of [320, 360, 390]) {
    const targets = width >= 360 ? checkFingerTargets : async () => {};
    test(`${width} pixels wide`, {
      skip: ENGINE === 'webkit' && "MiniBrowser offers no coarse pointer, and no window " +
        'narrower than its toolbar (about 450 pixels)',
    }, () =>
      session({...PHONE, viewport: {width, height: 640}}, async (browser) => {
        const evaluate = (fn, arg) => browser.evaluate(fn, arg);
        assert.equal(await browser.evaluate(() => matchMedia('(pointer: coarse)').matches), true,
                     'a touch screen');
        assert.deepEqual(await placement(evaluate), FITS, 'the first page');
        await targets(evaluate, `${width} pixels, first page`);
        await numbersByTouch(browser);
        assert.deepEqual(await placement(evaluate), FITS, 'the maximum page');
        await targets(evaluate, `${width} pixels, maximum page`);
      }));
  }
});
