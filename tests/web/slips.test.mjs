// A player's slips with the browser's own trusted input: a double-click or a double tap on
// Tovább, Enter or Space held on it, an emptied maximum field, and leaving the page mid-game.
// Each must cost nothing: one gesture presses once, the field shows the number the search
// uses, and the browser asks before a game under way is lost.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {DEFAULT_MAX_PRESSES, MAP, NAMES, PHONE, START, TARGET, askGame, button, field,
        instructionLines, openPage, picture} from './page.mjs';

const needed = askGame(MAP, 9).needed;
const MAX_PRESSES = Math.max(3, needed);
const game = askGame(MAP, MAX_PRESSES);
// Beyond the reach of the smallest maximum, so that a second press on the verdict's page,
// whose focus is on Vissza, would go back to the start.
const FAR = {start: '000000', target: '555555'};

// The wizard's pages, by the keyboard alone, from the start page with its focus in the start
// field.
async function typeNumbers(page, start = START, target = TARGET) {
  await page.keyboard.type(start);
  await page.keyboard.press('Tab');
  await page.keyboard.type(target);
}

async function toMaxPresses(page, start, target) {
  await typeNumbers(page, start, target);
  await page.keyboard.press('Alt+T');
}

async function chooseMaximum(page, maxPresses) {
  const arrow = maxPresses > DEFAULT_MAX_PRESSES ? 'ArrowUp' : 'ArrowDown';
  for (let i = 0; i < Math.abs(maxPresses - DEFAULT_MAX_PRESSES); ++i) {
    await page.keyboard.press(arrow);
  }
}

// The first press-button page with the changed number typed: Tovább now leads to the restore
// page, and a second press there to the next press-button page.
async function toFirstChangedNumber(page) {
  await toMaxPresses(page);
  await chooseMaximum(page, MAX_PRESSES);
  await page.keyboard.press('Alt+T');
  await page.keyboard.press('Alt+T');
  await page.keyboard.type(game.changed[1]);
}

async function toListing(page) {
  await toFirstChangedNumber(page);
  for (let k = 1; k <= 6; ++k) {
    if (k > 1) {
      await page.keyboard.type(game.changed[k]);
    }
    await page.keyboard.press('Alt+T');
    await page.keyboard.press('Alt+T');
  }
  await page.keyboard.press('Alt+T');
  assert.deepEqual(await page.locator('.rovidex-item').allTextContents(), game.listing);
}

async function center(locator) {
  const box = await locator.boundingBox();
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// Two taps at one spot, a tenth of a second apart as the touch screen stamps them: the browser
// counts the second as a double tap's, whatever the time its delivery takes.
async function doubleTap(page, {x, y}) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const at = Date.now() / 1000;
    const touches = [['touchStart', [{x, y}], 0], ['touchEnd', [], 0.05],
                     ['touchStart', [{x, y}], 0.1], ['touchEnd', [], 0.15]];
    for (const [type, touchPoints, after] of touches) {
      await cdp.send('Input.dispatchTouchEvent', {type, touchPoints, timestamp: at + after});
    }
  } finally {
    await cdp.detach();
  }
}

describe('one gesture presses Tovább once', () => {
  const cases = [
    {name: "Chromium's double-click", options: {},
     twice: (page, next) => next.dblclick()},
    {name: 'a double tap on a phone', options: PHONE,
     twice: async (page, next) => doubleTap(page, await center(next))},
  ];
  for (const c of cases) {
    test(`${c.name} after a press-button page's number stops at the restore page`, async () => {
      const session = await openPage(c.options);
      const {page} = session;
      try {
        await toFirstChangedNumber(page);
        const next = button(page, NAMES.next);
        assert.deepEqual(await instructionLines(page), game.pages['press-1']);
        await c.twice(page, next);
        assert.deepEqual(await instructionLines(page), game.pages['restore-1']);
        assert.equal(await field(page, NAMES.changed).isVisible(), false);
        // The game goes on from there as one press more shows.
        await next.click();
        assert.deepEqual(await instructionLines(page), game.pages['press-2']);
        assert.deepEqual(session.errors, []);
      } finally {
        await session.close();
      }
    });
  }
});

describe('the maximum field and the verdict', () => {
  const outOfReach = game.pages['out-of-reach'];

  for (const key of ['Enter', 'Space']) {
    test(`${key} held on Tovább of the ready page shows the out-of-reach page and stays`,
         async () => {
      const session = await openPage();
      const {page} = session;
      try {
        await toMaxPresses(page, FAR.start, FAR.target);
        await chooseMaximum(page, 3);
        await page.keyboard.press('Alt+T');
        assert.deepEqual(await instructionLines(page), game.pages.ready);
        // The key's first press and the keyboard's repeats while it is held, then its release.
        for (let press = 0; press < 8; ++press) {
          await page.keyboard.down(key);
        }
        await page.keyboard.up(key);
        assert.deepEqual(await instructionLines(page), outOfReach);
        assert.deepEqual(session.errors, []);
      } finally {
        await session.close();
      }
    });
  }

  // Left by the mouse, which takes the focus to Tovább first, or by Alt+T, whose page change
  // hides the field that has the focus.
  const leaving = [
    {name: 'a click on Tovább', leave: (page) => button(page, NAMES.next).click()},
    {name: 'Alt+T', leave: (page) => page.keyboard.press('Alt+T')},
  ];
  for (const {name, leave} of leaving) {
    test(`an emptied maximum left by ${name} shows 3, which the search uses`, async () => {
      const session = await openPage();
      const {page} = session;
      try {
        await toMaxPresses(page, FAR.start, FAR.target);
        // Read by its element, which the ready page hides from the accessibility tree.
        const maximum = page.locator('.rovidex-spin-field');
        await page.keyboard.press('Control+A');
        await page.keyboard.press('Backspace');
        assert.equal(await maximum.inputValue(), '');
        await leave(page);
        assert.deepEqual(await instructionLines(page), game.pages.ready);
        assert.equal(await maximum.inputValue(), '3');
        await page.keyboard.press('Alt+V');
        assert.equal(await maximum.inputValue(), '3', 'back on the maximum page');
        await picture(page, `emptied-maximum-${name === 'Alt+T' ? 'alt-t' : 'click'}`);
        await page.keyboard.press('Alt+T');
        await page.keyboard.press('Alt+T');
        assert.deepEqual(await instructionLines(page), outOfReach);
      } finally {
        await session.close();
      }
    });
  }
});

// The browser's own question before the page is left, as playwright reports it. Every case
// gets there with trusted input: a page that no player touched is never asked about.
describe('leaving the page asks only while a game is under way', () => {
  async function closeBox(page) {
    await page.locator('.rovidex-close').click();
    await page.getByRole('alert').waitFor();
  }

  // The internal-error page's Tovább leads to the stop.
  async function internalErrorStop(page) {
    await button(page, NAMES.next).click();
    await page.getByRole('dialog', {name: 'Error'}).getByRole('button', {name: 'OK'}).click();
    await page.getByRole('alert').waitFor();
  }

  // What the page shows: its lines and every field's text.
  const state = async (page) => ({
    lines: await instructionLines(page),
    fields: await page.locator('input').evaluateAll((inputs) => inputs.map((i) => i.value)),
  });

  const main = {file: undefined, fresh: game.pages.start};
  const errorPage = {file: process.env.ROVIDEX_ERROR_PAGE, fresh: game.pages['final-notice']};
  const cases = [
    {name: 'the start page with its numbers typed', page: main, reach: typeNumbers, asks: false},
    {name: 'the maximum page', page: main, reach: (page) => toMaxPresses(page), asks: true},
    {name: 'a press-button page', page: main, reach: toFirstChangedNumber, asks: true},
    {name: 'the listing', page: main, reach: toListing, asks: false},
    {name: 'the ended page after the close box mid-game', page: main,
     reach: async (page) => {
       await toFirstChangedNumber(page);
       await closeBox(page);
     }, asks: false},
    {name: 'the final notice before the internal error', page: errorPage,
     reach: (page) => page.keyboard.press('Tab'), asks: true},
    {name: 'the ended page after the internal error', page: errorPage, reach: internalErrorStop,
     asks: false},
  ];

  for (const c of cases) {
    test(`${c.name}: ${c.asks ? 'asks' : 'leaves without a question'}`, async () => {
      const session = await openPage({file: c.page.file});
      const {page} = session;
      try {
        await c.reach(page);
        const asked = [];
        let answer = () => {};
        page.on('dialog', (dialog) => {
          asked.push(dialog.type());
          answer(dialog);
        });
        if (c.asks) {
          // Closing the tab, and the player stays: the game is where it was.
          const before = await state(page);
          const stayed = new Promise((done) => {
            answer = (dialog) => dialog.dismiss().then(done);
          });
          await page.close({runBeforeUnload: true});
          let waited;
          await Promise.race([stayed, new Promise((done, fail) => {
            waited = setTimeout(() => fail(new Error(
              `no question came within 60 s of closing the tab (asked: ${asked})`)), 60000);
          })]).finally(() => clearTimeout(waited));
          assert.deepEqual(asked, ['beforeunload'], 'closing the tab asks');
          assert.equal(page.isClosed(), false);
          assert.deepEqual(await state(page), before);
        }
        // A reload, and the player goes: the program starts anew.
        answer = (dialog) => dialog.accept();
        await page.reload();
        await page.waitForSelector('.rovidex-window:not([hidden])');
        assert.deepEqual(asked, c.asks ? ['beforeunload', 'beforeunload'] : []);
        assert.deepEqual(await instructionLines(page), c.page.fresh);
      } finally {
        await session.close();
      }
    });
  }
});
