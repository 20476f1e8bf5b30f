// A whole run from the first page to the solution listing by keyboard alone, against the
// simulated game: the listing copied with Ctrl+C must be the engine's presses for the hidden map,
// and the commands copied with Ctrl+Shift+C those presses as the game takes them.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {DEFAULT_MAX_PRESSES, MAP, NAMES, START, TARGET, askGame, commandsOf, field, focusedName,
        openPage, picture, readClipboard} from './page.mjs';

test('a whole run by keyboard, to the listing that Ctrl+C copies', async () => {
  const needed = askGame(MAP, 9).needed;
  const maxPresses = Math.max(3, needed);
  const game = askGame(MAP, maxPresses);
  const session = await openPage({scrollBars: true});
  const {page} = session;
  try {
    await page.keyboard.type(START);
    await page.keyboard.press('Tab');
    await page.keyboard.type(TARGET);
    assert.equal(await field(page, NAMES.start).inputValue(), START);
    assert.equal(await field(page, NAMES.target).inputValue(), TARGET);

    await page.keyboard.press('Alt+T');
    assert.equal(await focusedName(page), NAMES.maxPresses);
    const arrow = maxPresses > DEFAULT_MAX_PRESSES ? 'ArrowUp' : 'ArrowDown';
    for (let i = 0; i < Math.abs(maxPresses - DEFAULT_MAX_PRESSES); ++i) {
      await page.keyboard.press(arrow);
    }
    assert.equal(await field(page, NAMES.maxPresses).inputValue(), String(maxPresses));
    await picture(page, 'max-presses-page');

    // The ready page hides the spin field that has the focus: typing goes nowhere harmful.
    await page.keyboard.press('Alt+T');
    await page.keyboard.type('x');
    await page.keyboard.press('Alt+T');

    let restoreCommands = '';
    for (let k = 1; k <= 6; ++k) {
      const changed = field(page, NAMES.changed);
      assert.equal(await focusedName(page), NAMES.changed, `the press-button page of ${k}`);
      await page.keyboard.type(game.changed[k]);
      assert.equal(await changed.inputValue(), game.changed[k]);
      if (k === 1) {
        await picture(page, 'press-button-page');
      }
      if (k === 1) {
        // The page's commands, for the game's client to take as typed.
        await page.keyboard.press('Control+Shift+C');
        assert.equal(await readClipboard(page), 'gomb 1\nnez tabla\n');
        assert.equal(await changed.inputValue(), game.changed[k], 'the copy changes no field');
      }
      await page.keyboard.press('Alt+T');
      if (k === 2) {
        // The restore page hid the field: a digit typed now reaches no field.
        await page.keyboard.type('1');
        await page.keyboard.press('Control+Shift+C');
        restoreCommands = 'gomb 2\n'.repeat(5) + 'nez tabla\n';
        assert.equal(await readClipboard(page), restoreCommands);
      }
      await page.keyboard.press('Alt+T');
    }
    // The final notice page has no commands: the clipboard keeps what it had.
    await page.keyboard.press('Control+Shift+C');
    assert.equal(await readClipboard(page), restoreCommands);
    await page.keyboard.press('Alt+T');

    const items = page.locator('.rovidex-item');
    const lines = await items.allTextContents();
    assert.deepEqual(lines, game.listing);
    await page.getByRole('listbox').focus();
    await page.keyboard.press('Control+C');
    assert.deepEqual((await readClipboard(page)).replace(/\n$/, '').split('\n'), game.listing);
    await page.keyboard.press('Control+Shift+C');
    const commands = commandsOf(game.listing);
    assert.notEqual(commands, '');
    assert.equal(await readClipboard(page), commands);
    // Ctrl+C still copies the whole list.
    await page.keyboard.press('Control+C');
    assert.deepEqual((await readClipboard(page)).replace(/\n$/, '').split('\n'), game.listing);
    await picture(page, 'listing');
    // A desktop's scroll bars take room: the lines fit beside the vertical one, and no sideways
    // one appears.
    const room = await page.locator('.rovidex-list').evaluate((list) => ({
      vertical: list.offsetWidth - list.clientWidth > 2,
      sideways: list.offsetHeight - list.clientHeight > 2 || list.scrollWidth > list.clientWidth,
    }));
    assert.deepEqual(room, {vertical: true, sideways: false});
    assert.deepEqual(session.requests, [], 'nothing leaves the page');
    assert.deepEqual(session.errors, []);
    const storage = await page.evaluate(() => ({
      local: localStorage.length, session: sessionStorage.length, cookie: document.cookie,
    }));
    assert.deepEqual(storage, {local: 0, session: 0, cookie: ''});
  } finally {
    await session.close();
  }
});
