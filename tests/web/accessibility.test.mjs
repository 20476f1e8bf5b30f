// What a screen reader gets, read through the browser's own accessibility tree: the window as a
// dialog named by its caption, each field a text box named by its caption, the buttons by
// their captions, the reading order the tab order, and a page's lines as the description of
// the control that takes the focus (and of the window), so that they are read as the focus
// lands; a change on the focused control is read out through one polite live region.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {DEFAULT_MAX_PRESSES, MAP, NAMES, PHONE, START, TARGET, TITLE, askGame, field,
        instructionLines, openPage, readClipboard} from './page.mjs';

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

// The tree in reading order: depth first from the root, as a screen reader walks it.
async function readingOrder(session) {
  const cdp = await session.context.newCDPSession(session.page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const order = [];
  const walk = (node) => {
    if (!node.ignored) {
      order.push(node);
    }
    for (const child of node.childIds || []) {
      walk(byId.get(child));
    }
  };
  walk(nodes[0]);
  return order;
}

function property(node, name) {
  const found = (node.properties || []).find((p) => p.name === name);
  return found ? found.value : undefined;
}

// The option the list shows as current, as the tree gives it: the listbox's active descendant.
async function activeOption(session) {
  const order = await readingOrder(session);
  const list = order.find((node) => node.role.value === 'listbox');
  const active = property(list, 'activedescendant');
  assert.ok(active, 'the list has an active option');
  const node = order.find((n) => n.backendDOMNodeId === active.relatedNodes[0].backendDOMNodeId);
  return {listFocused: property(list, 'focused')?.value === true, role: node.role.value,
          name: node.name.value, selected: property(node, 'selected')?.value === true};
}

const needed = askGame(MAP, 9).needed;
const MAX_PRESSES = Math.max(3, needed);
const game = askGame(MAP, MAX_PRESSES);

async function toMaxPresses(page) {
  await page.keyboard.type(START);
  await page.keyboard.press('Tab');
  await page.keyboard.type(TARGET);
  await page.keyboard.press('Alt+T');
}

async function toListing(page) {
  await toMaxPresses(page);
  const arrow = MAX_PRESSES > DEFAULT_MAX_PRESSES ? 'ArrowUp' : 'ArrowDown';
  for (let i = 0; i < Math.abs(MAX_PRESSES - DEFAULT_MAX_PRESSES); ++i) {
    await page.keyboard.press(arrow);
  }
  await page.keyboard.press('Alt+T');
  await page.keyboard.press('Alt+T');
  for (let k = 1; k <= 6; ++k) {
    await page.keyboard.type(game.changed[k]);
    await page.keyboard.press('Alt+T');
    await page.keyboard.press('Alt+T');
  }
  await page.keyboard.press('Alt+T');
}

const spokenRegion = (page) => page.locator('[aria-live]').evaluate((region) => region.textContent);

test('the listing is read line by line, and Ctrl+C still copies all of it', async () => {
  const session = await openPage();
  const {page} = session;
  try {
    await toListing(page);
    // As a screen reader gets them: runs of spaces read as one.
    const lines = game.listing.filter((line) => line.trim() !== '')
      .map((line) => line.replace(/ +/g, ' ').trim());
    assert.ok(lines.length < game.listing.length, 'the listing has empty lines');
    const options = (await readingOrder(session)).filter((node) => node.role.value === 'option');
    assert.deepEqual(options.map((node) => node.name.value), lines,
                     'every option is a line with words; empty lines are none');
    assert.equal(await spokenRegion(page), '', 'nothing left in the live region');

    // Each key makes another line the active one, which the reader says.
    const expect = async (index, key) => {
      assert.deepEqual(await activeOption(session),
                       {listFocused: true, role: 'option', name: lines[index], selected: true},
                       `after ${key}`);
    };
    await expect(0, 'the list took the focus');
    const moves = [['ArrowDown', 1], ['ArrowDown', 2], ['ArrowUp', 1], ['End', lines.length - 1],
                   ['ArrowDown', lines.length - 1], ['Home', 0], ['ArrowUp', 0]];
    for (const [key, index] of moves) {
      await page.keyboard.press(key);
      await expect(index, key);
    }
    // A page on: further than one line, and the line comes into view.
    await page.keyboard.press('PageDown');
    const down = lines.indexOf((await activeOption(session)).name);
    assert.ok(down > 1, `Page Down moves by a page, not a line (to ${down})`);
    assert.equal(await page.locator('[role="option"][aria-selected="true"]').evaluate((option) => {
      const list = option.parentElement.getBoundingClientRect();
      const box = option.getBoundingClientRect();
      return box.top >= list.top && box.bottom <= list.bottom;
    }), true, 'the active line is in view');
    await page.keyboard.press('PageUp');
    await expect(0, 'PageUp');

    await page.keyboard.press('End');
    await page.keyboard.press('Control+C');
    assert.deepEqual((await readClipboard(page)).replace(/\n$/, '').split('\n'), game.listing);
    assert.deepEqual(session.errors, []);
  } finally {
    await session.close();
  }
});

test('on a touch screen a swipe scrolls the listing', async () => {
  const session = await openPage(PHONE);
  const {page} = session;
  try {
    await toListing(page);
    const list = page.getByRole('listbox');
    const scroll = () => list.evaluate((e) => ({top: e.scrollTop, room: e.scrollHeight - e.clientHeight}));
    assert.ok((await scroll()).room > 0, 'the listing is longer than the list');
    assert.equal((await scroll()).top, 0);
    const box = await list.boundingBox();
    // A finger put down low on the list and moved up, through the browser's touch input.
    const x = Math.round(box.x + box.width / 2);
    const y = Math.round(box.y + box.height * 0.8);
    const cdp = await session.context.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    for (let step = 1; step <= 10; ++step) {
      await cdp.send('Input.dispatchTouchEvent',
                     {type: 'touchMove', touchPoints: [{x, y: y - step * 12}]});
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    // The scroll follows the touch events, later on a loaded machine: the test waits for it.
    await page.waitForFunction(() => document.querySelector('[role="listbox"]').scrollTop > 0,
                               null, {timeout: 60000})
      .catch(() => assert.fail('the swipe did not scroll the list within 60 s'));
  } finally {
    await session.close();
  }
});

test('the lines are read top to bottom before the captions, and the live region empties', async () => {
  const session = await openPage();
  const {page} = session;
  try {
    const texts = async () => (await readingOrder(session))
      .filter((node) => node.role.value === 'StaticText').map((node) => node.name.value);
    // A caption's text comes in pieces around its underlined letter.
    const captions = ['Aktuális szám', 'Kirakandó szám'];
    const check = async (where, shownCaptions) => {
      const order = (await texts()).join('\n');
      let from = 0;
      for (const line of [...(await instructionLines(page)), ...shownCaptions]) {
        const at = order.indexOf(line.slice(1), from);
        assert.ok(at >= from, `${where}: "${line}" is read after what stands above it`);
        from = at + line.length - 1;
      }
    };
    await check('the start page', captions);
    await toMaxPresses(page);
    await check('the maximum page', [...captions, NAMES.maxPresses]);
    // The page of a target out of reach, then back to the start: the next game.
    await page.keyboard.press('Control+A');
    await page.keyboard.type('3');
    await page.keyboard.press('Alt+T');
    await page.keyboard.press('Alt+T');
    assert.deepEqual(await instructionLines(page), game.pages[needed > 3 ? 'out-of-reach' : 'ready']);
    await check('the verdict', []);
    await page.keyboard.press('Alt+V');
    assert.equal(await spokenRegion(page), '', 'nothing left in the live region');
  } finally {
    await session.close();
  }
});

test('the maximum field says its value, its least and its greatest', async () => {
  const session = await openPage();
  const {page} = session;
  try {
    await toMaxPresses(page);
    const spin = async () => {
      const node = (await readingOrder(session)).find((n) => n.role.value === 'spinbutton');
      return {value: node.value?.value, min: property(node, 'valuemin')?.value,
              max: property(node, 'valuemax')?.value};
    };
    assert.deepEqual(await spin(), {value: DEFAULT_MAX_PRESSES, min: 3, max: 9});
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await spin(), {value: DEFAULT_MAX_PRESSES + 1, min: 3, max: 9});
    // Emptied, it is read as the number the search will use.
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
    assert.equal(await field(page, NAMES.maxPresses).inputValue(), '');
    assert.deepEqual(await spin(), {value: 3, min: 3, max: 9});
    await page.keyboard.type('5');
    assert.deepEqual(await spin(), {value: 5, min: 3, max: 9});
  } finally {
    await session.close();
  }
});
