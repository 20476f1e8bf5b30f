// Typing into the number fields with real keys: the key filter, the field's length, the pair
// rule on key release, the clipboard keys, and the spin field.
import assert from 'node:assert/strict';
import {after, before, beforeEach, describe, test} from 'node:test';

import {NAMES, button, field, focusedName, openPage, picture, readClipboard, setClipboard}
  from './page.mjs';

describe('the number fields', () => {
  let session;
  let page;
  before(async () => {
    session = await openPage();
    page = session.page;
  });
  after(() => session.close());
  beforeEach(async () => {
    for (const name of [NAMES.start, NAMES.target]) {
      await field(page, name).fill('');
    }
    await field(page, NAMES.start).focus();
  });

  test('the start page has the focus in the start field and both buttons disabled', async () => {
    assert.equal(await focusedName(page), NAMES.start);
    assert.equal(await button(page, NAMES.next).isDisabled(), true);
    assert.equal(await button(page, NAMES.back).isDisabled(), true);
    assert.equal(await page.title(), 'Ardumar Rovidex II Pre release');
  });

  test('typing keeps the digits 0 to 5, at most six, and refuses everything else', async () => {
    const start = field(page, NAMES.start);
    const cases = [
      {keys: '0123459', expect: '012345'},
      {keys: '6789', expect: ''},
      {keys: 'ab +-.', expect: ''},
      {keys: '1x2y3', expect: '123'},
    ];
    for (const {keys, expect} of cases) {
      await start.fill('');
      await page.keyboard.type(keys);
      assert.equal(await start.inputValue(), expect, `typing ${JSON.stringify(keys)}`);
    }
    for (const key of ['Enter', 'Escape', 'Control+A', 'Control+Z']) {
      await start.fill('');
      await page.keyboard.type('12');
      await page.keyboard.press(key);
      await page.keyboard.type('3');
      assert.equal(await start.inputValue(), '123', `after ${key}`);
    }
    await page.keyboard.press('Backspace');
    assert.equal(await start.inputValue(), '12', 'Backspace deletes');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Delete');
    assert.equal(await start.inputValue(), '1', 'the arrows and Delete keep their effect');
  });

  test('the pair rule runs on every key release', async () => {
    const next = button(page, NAMES.next);
    await page.keyboard.type('012345');
    assert.equal(await next.isDisabled(), true, 'the target is empty');
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), NAMES.target);
    await page.keyboard.type('012345');
    assert.equal(await next.isDisabled(), true, 'the two numbers are equal');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('4');
    assert.equal(await next.isDisabled(), false, 'different numbers enable Next');
    await page.keyboard.type('9');
    assert.equal(await next.isDisabled(), false, 'a refused key keeps the result');
    await page.keyboard.press('Backspace');
    assert.equal(await next.isDisabled(), true, 'five digits disable Next');
  });

  test('Ctrl+V pastes nothing; Shift+Insert pastes digits and refuses other text', async () => {
    const start = field(page, NAMES.start);
    await setClipboard(page, '12ab');
    await page.keyboard.press('Shift+Insert');
    assert.equal(await start.inputValue(), '', 'text that is no board number is refused');
    await setClipboard(page, '0123');
    await page.keyboard.press('Control+V');
    assert.equal(await start.inputValue(), '', 'Ctrl+V');
    await page.keyboard.press('Shift+Insert');
    assert.equal(await start.inputValue(), '0123', 'Shift+Insert');
    await setClipboard(page, '5555555');
    await start.fill('');
    await page.keyboard.press('Shift+Insert');
    assert.equal(await start.inputValue(), '555555', 'the field keeps at most six characters');
  });

  test('Ctrl+C in a number field copies nothing', async () => {
    await setClipboard(page, 'before');
    await page.keyboard.type('0123');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    assert.equal(await readClipboard(page), 'before');
  });

  test('Tab and Shift+Tab go round the shown, enabled controls', async () => {
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), NAMES.target);
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), NAMES.start, 'Next and Back are disabled');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedName(page), NAMES.target);
  });

  test('Alt and a caption letter move the focus into its field', async () => {
    await page.keyboard.press('Alt+K');
    assert.equal(await focusedName(page), NAMES.target);
    await page.keyboard.press('Alt+A');
    assert.equal(await focusedName(page), NAMES.start);
    await page.keyboard.press('Alt+M');
    assert.equal(await focusedName(page), NAMES.start, 'the changed-number field is hidden');
    await picture(page, 'start-page');
  });

  test('the hint shows over a disabled button after a pause, and hides again', async () => {
    const box = await button(page, NAMES.back).boundingBox();
    await page.mouse.move(box.x + 5, box.y + 5);
    await page.mouse.move(box.x + 10, box.y + 8);
    const hint = page.locator('.rovidex-hint');
    await hint.waitFor({state: 'visible', timeout: 30000});
    const lines = (await hint.textContent()).split('\n');
    assert.equal(lines.length, 3);
    assert.match(lines[2], /^Email: /);
    await picture(page, 'hint');
    await hint.waitFor({state: 'hidden', timeout: 30000});
    await page.mouse.move(0, 0);
  });
});
