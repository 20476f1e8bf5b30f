// Whole runs from the first page to the solution listing by keyboard alone, against the
// simulated game: the listing copied with Ctrl+C must be the engine's presses for the hidden map,
// and the commands copied with Ctrl+Shift+C those presses as the game takes them. One run types
// every board number; the other carries each one as a player does from the game's client, the
// game's whole line on the clipboard, pasted into the field with Shift+Insert.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {checkWindowLines} from './layout.mjs';
import {DEFAULT_MAX_PRESSES, MAP, NAMES, START, TARGET, askGame, boardLine, commandsOf, field,
        focusedName, openPage, picture, readClipboard, setClipboard, strokes} from './page.mjs';

// As many presses allowed as the puzzle takes at the fewest: nine for this map and board, the
// most the wizard allows.
const maxPresses = Math.max(3, askGame(MAP, 9).needed);
const game = askGame(MAP, maxPresses);

// The keys that set the maximum from the shown default, one a press.
function maxPressesKeys() {
  const arrow = maxPresses > DEFAULT_MAX_PRESSES ? 'ArrowUp' : 'ArrowDown';
  return Array(Math.abs(maxPresses - DEFAULT_MAX_PRESSES)).fill(arrow);
}

test('a whole run by keyboard, to the listing that Ctrl+C copies', async (t) => {
  const session = await openPage({scrollBars: true});
  const {page} = session;
  const keys = strokes(page);
  try {
    // The first page's lines show whole, narrowed where a line is wider than its label.
    await checkWindowLines((fn, arg) => page.evaluate(fn, arg));
    await keys.type(START);
    await keys.press('Tab');
    await keys.type(TARGET);
    assert.equal(await field(page, NAMES.start).inputValue(), START);
    assert.equal(await field(page, NAMES.target).inputValue(), TARGET);

    await keys.press('Alt+T');
    assert.equal(await focusedName(page), NAMES.maxPresses);
    for (const key of maxPressesKeys()) {
      await keys.press(key);
    }
    assert.equal(await field(page, NAMES.maxPresses).inputValue(), String(maxPresses));
    await picture(page, 'max-presses-page');

    // The ready page hides the spin field that has the focus: typing goes nowhere harmful.
    await keys.press('Alt+T');
    await keys.type('x');
    await keys.press('Alt+T');

    let restoreCommands = '';
    for (let k = 1; k <= 6; ++k) {
      const changed = field(page, NAMES.changed);
      assert.equal(await focusedName(page), NAMES.changed, `the press-button page of ${k}`);
      await keys.type(game.changed[k]);
      assert.equal(await changed.inputValue(), game.changed[k]);
      if (k === 1) {
        await picture(page, 'press-button-page');
      }
      if (k === 1) {
        // The page's commands, for the game's client to take as typed.
        await keys.press('Control+Shift+C');
        assert.equal(await readClipboard(page), 'gomb 1\nnez tabla\n');
        assert.equal(await changed.inputValue(), game.changed[k], 'the copy changes no field');
      }
      await keys.press('Alt+T');
      if (k === 2) {
        // The restore page hid the field: a digit typed now reaches no field.
        await keys.type('1');
        await keys.press('Control+Shift+C');
        restoreCommands = 'gomb 2\n'.repeat(5) + 'nez tabla\n';
        assert.equal(await readClipboard(page), restoreCommands);
      }
      await keys.press('Alt+T');
    }
    // The final notice page has no commands: the clipboard keeps what it had.
    await keys.press('Control+Shift+C');
    assert.equal(await readClipboard(page), restoreCommands);
    await keys.press('Alt+T');

    const items = page.locator('.rovidex-item');
    const lines = await items.allTextContents();
    assert.deepEqual(lines, game.listing);
    await page.getByRole('listbox').focus();
    await keys.press('Control+C');
    assert.deepEqual((await readClipboard(page)).replace(/\n$/, '').split('\n'), game.listing);
    await keys.press('Control+Shift+C');
    const commands = commandsOf(game.listing);
    assert.notEqual(commands, '');
    assert.equal(await readClipboard(page), commands);
    // Ctrl+C still copies the whole list.
    await keys.press('Control+C');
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
    t.diagnostic(`${maxPresses}-press game by keyboard: ${keys.count} strokes sent to the ` +
                 'wizard (every board number typed, the checks of keys that must do nothing and ' +
                 'the listing\'s three copies included)');
  } finally {
    await session.close();
  }
});

test('a whole run with every board number pasted as the game\'s line', async (t) => {
  const session = await openPage();
  const {page} = session;
  const keys = strokes(page);
  // The player copies the line the game shows, whole, and pastes it into the number field with
  // the browser's own paste: the field must hold the line's number alone.
  const paste = async (name, number) => {
    await setClipboard(page, boardLine(number));
    await keys.press('Shift+Insert');
    assert.equal(await field(page, name).inputValue(), number, `${name} after ${number}`);
  };
  try {
    assert.equal(await focusedName(page), NAMES.start);
    await paste(NAMES.start, START);
    await keys.press('Tab');
    await paste(NAMES.target, TARGET);
    await keys.press('Alt+T');
    assert.equal(await focusedName(page), NAMES.maxPresses);
    for (const key of maxPressesKeys()) {
      await keys.press(key);
    }
    assert.equal(await field(page, NAMES.maxPresses).inputValue(), String(maxPresses));
    await keys.press('Alt+T');
    await keys.press('Alt+T');

    for (let k = 1; k <= 6; ++k) {
      assert.equal(await focusedName(page), NAMES.changed, `the press-button page of ${k}`);
      await keys.press('Control+Shift+C');
      assert.equal(await readClipboard(page), `gomb ${k}\nnez tabla\n`);
      await paste(NAMES.changed, game.changed[k]);
      await keys.press('Alt+T');
      await keys.press('Control+Shift+C');
      assert.equal(await readClipboard(page), `gomb ${k}\n`.repeat(5) + 'nez tabla\n');
      await keys.press('Alt+T');
    }
    await keys.press('Alt+T');

    assert.deepEqual(await page.locator('.rovidex-item').allTextContents(), game.listing);
    await keys.press('Control+Shift+C');
    const commands = commandsOf(game.listing);
    assert.equal(commands.split('\n').length - 1, game.needed);
    assert.equal(await readClipboard(page), commands);
    assert.deepEqual(session.errors, []);
    t.diagnostic(`${maxPresses}-press game with pasted board lines: ${keys.count} strokes in the ` +
                 'wizard (each Shift+Insert, Ctrl+Shift+C, Alt+T, Tab and arrow key one stroke; ' +
                 'copying the line in the game and pasting the commands there not counted)');
  } finally {
    await session.close();
  }
});
