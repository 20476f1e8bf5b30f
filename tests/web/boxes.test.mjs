// The message boxes: a real modal box the wizard waits for, and the internal-error stop, after
// which the page says that the program has ended and offers to start again.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {MAP, NAMES, START, TARGET, askGame, button, field, focusedName, openPage, picture}
  from './page.mjs';

test('a changed number no operation gives opens a modal box the wizard waits for', async () => {
  const game = askGame(MAP, 9);
  const session = await openPage();
  const {page} = session;
  try {
    await page.keyboard.type(START);
    await page.keyboard.press('Tab');
    await page.keyboard.type(TARGET);
    await page.keyboard.press('Alt+T');
    for (let presses = 7; presses < Math.max(3, game.needed); ++presses) {
      await page.keyboard.press('ArrowUp');
    }
    await page.keyboard.press('Alt+T');
    await page.keyboard.press('Alt+T');
    assert.equal(await focusedName(page), NAMES.changed);
    // Button 1 identified; button 2's page then gets a number that button 1's operation gives,
    // which no other operation gives.
    await page.keyboard.type(game.changed[1]);
    await page.keyboard.press('Alt+T');
    await page.keyboard.press('Alt+T');
    await page.keyboard.type(game.changed[1]);
    const caption = await page.locator('.rovidex-window .rovidex-title').first().textContent();
    await page.keyboard.press('Alt+T');

    const box = page.getByRole('dialog', {name: 'Information'});
    await box.waitFor();
    assert.match(await box.textContent(), /\S/);
    await picture(page, 'message-box');
    // While the box is open the window takes neither clicks nor keys.
    const back = await button(page, NAMES.back).boundingBox();
    await page.mouse.click(back.x + back.width / 2, back.y + back.height / 2);
    await page.keyboard.press('Alt+V');
    assert.equal(await box.isVisible(), true);
    assert.equal(await page.locator('.rovidex-window .rovidex-title').first().textContent(),
                 caption);
    await page.keyboard.press('Enter');
    await box.waitFor({state: 'detached'});
    assert.equal(await focusedName(page), NAMES.changed, 'the focus goes back');
    assert.equal(await field(page, NAMES.changed).isVisible(), true,
                 'the same press-button page again');
    assert.deepEqual(session.errors, []);
  } finally {
    await session.close();
  }
});

test('the internal error ends the program: the page says so and starts again', async () => {
  const session = await openPage({file: process.env.ROVIDEX_ERROR_PAGE});
  const {page} = session;
  try {
    await button(page, NAMES.next).click();
    const box = page.getByRole('dialog', {name: 'Error'});
    await box.waitFor();
    await picture(page, 'internal-error');
    await box.getByRole('button', {name: 'OK'}).click();
    const ended = page.getByRole('alert');
    await ended.waitFor();
    assert.equal(await page.locator('.rovidex-window').count(), 0, 'the window is gone');
    await picture(page, 'program-ended');
    await ended.getByRole('button').click();
    await page.waitForSelector('.rovidex-window:not([hidden])');
    assert.equal(await button(page, NAMES.next).isEnabled(), true, 'the program started again');
    assert.deepEqual(session.errors.filter((e) => !/ExitStatus|exit\(/.test(e)), []);
  } finally {
    await session.close();
  }
});
