// What a screen reader gets, read through the browser's own accessibility tree: the window as a
// dialog named by its caption, each field a text box named by its caption, the buttons by
// their captions, the reading order the tab order, and a page's lines as the description of
// the control that takes the focus (and of the window), so that they are read as the focus
// lands; a change on the focused control is read out through one polite live region.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {NAMES, START, TARGET, TITLE, instructionLines, openPage} from './page.mjs';

// The tree's nodes that are not ignored, in document order, as role "name".
async function tree(session) {
  const cdp = await session.context.newCDPSession(session.page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((node) => !node.ignored);
}

function named(nodes, role) {
  return nodes.filter((node) => node.role.value === role).map((node) => node.name.value);
}

test('the window, its fields and buttons carry their names in the tab order', async () => {
  const session = await openPage();
  const {page} = session;
  try {
    let nodes = await tree(session);
    assert.deepEqual(named(nodes, 'dialog'), [TITLE]);
    assert.deepEqual(named(nodes, 'textbox'), [NAMES.start, NAMES.target]);
    assert.deepEqual(named(nodes, 'button').filter((name) => name !== 'Minimise' &&
                                                             name !== 'Close'),
                     [NAMES.back, NAMES.next]);
    const live = nodes.filter((node) => (node.properties || []).some(
      (p) => p.name === 'live' && p.value.value === 'polite'));
    assert.equal(live.length, 1, 'one polite live region');
    assert.equal(await page.locator('[tabindex]').evaluateAll(
      (elements) => elements.filter((e) => e.tabIndex > 0).length), 0, 'no positive tabindex');
    assert.equal(await page.locator('input').evaluateAll(
      (inputs) => inputs.every((i) => i.inputMode === 'numeric')), true,
      'the fields ask for a numeric keyboard');

    const described = (role) => nodes.filter((node) => node.role.value === role)
      .map((node) => (node.description ? node.description.value : ''));
    for (const line of await instructionLines(page)) {
      assert.ok(described('textbox')[0].includes(line.trim()), `the start field says "${line}"`);
      assert.ok(described('dialog')[0].includes(line.trim()), `the window says "${line}"`);
    }

    // The next page's lines come with the spin field, which takes the focus.
    await page.keyboard.type(START);
    await page.keyboard.press('Tab');
    await page.keyboard.type(TARGET);
    await page.keyboard.press('Alt+T');
    nodes = await tree(session);
    assert.deepEqual(named(nodes, 'spinbutton'), [NAMES.maxPresses]);
    const spin = described('spinbutton')[0];
    for (const line of await instructionLines(page)) {
      assert.ok(spin.includes(line.trim()), `the spin field says "${line}"`);
    }
    assert.deepEqual(named(nodes, 'textbox'), [NAMES.start, NAMES.target]);
  } finally {
    await session.close();
  }
});
