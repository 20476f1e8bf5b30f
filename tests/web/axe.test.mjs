// axe-core, the rule engine of the web's accessibility audits, over every kind of page a whole
// run shows: the start page, the maximum, the ready and out-of-reach verdicts, the press-button
// and restore pages, the final notice, the listing, the message box and the page once the
// program has ended. Any violation of a WCAG 2.2 A or AA rule fails, each rule and element named.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {test} from 'node:test';

import {DEFAULT_MAX_PRESSES, MAP, NAMES, START, TARGET, askGame, button, instructionLines,
        openPage} from './page.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');
const WCAG_22_A_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

const needed = askGame(MAP, 9).needed;
const MAX_PRESSES = Math.max(3, needed);
const game = askGame(MAP, MAX_PRESSES);
// Beyond the reach of the smallest maximum.
const FAR = {start: '000000', target: '555555'};

// The page's violations, one line per rule and element.
async function audit(page, where) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({content: axeSource});
  }
  const violations = await page.evaluate((tags) => window.axe.run(document, {
    runOnly: {type: 'tag', values: tags},
    resultTypes: ['violations'],
  }).then((results) => results.violations.map((v) => ({
    id: v.id, impact: v.impact, help: v.help,
    nodes: v.nodes.map((node) => `${node.target.join(' ')}: ${node.failureSummary}`),
  }))), WCAG_22_A_AA);
  return violations.flatMap((v) => v.nodes.map(
    (node) => `${where}: ${v.id} (${v.impact}, ${v.help}) at ${node}`));
}

async function typeNumbers(page, start, target) {
  await page.keyboard.type(start);
  await page.keyboard.press('Tab');
  await page.keyboard.type(target);
}

async function chooseMaximum(page, maxPresses) {
  const arrow = maxPresses > DEFAULT_MAX_PRESSES ? 'ArrowUp' : 'ArrowDown';
  for (let i = 0; i < Math.abs(maxPresses - DEFAULT_MAX_PRESSES); ++i) {
    await page.keyboard.press(arrow);
  }
}

test('axe finds no WCAG 2.2 A or AA violation on any page of a whole run', async () => {
  const found = [];
  const check = async (page, where, lines) => {
    if (lines) {
      assert.deepEqual(await instructionLines(page), lines, `the ${where} page`);
    }
    found.push(...await audit(page, where));
  };

  // A target out of reach of the smallest maximum: the verdict, and back to the start.
  let session = await openPage();
  try {
    const {page} = session;
    await check(page, 'start', game.pages.start);
    await typeNumbers(page, FAR.start, FAR.target);
    await page.keyboard.press('Alt+T');
    await check(page, 'maximum', game.pages['max-presses']);
    await chooseMaximum(page, 3);
    await page.keyboard.press('Alt+T');
    await check(page, 'ready', game.pages.ready);
    await page.keyboard.press('Alt+T');
    await check(page, 'out of reach', game.pages['out-of-reach']);
  } finally {
    await session.close();
  }

  // A whole game, with one changed number no operation gives, to the listing and the end.
  session = await openPage();
  try {
    const {page} = session;
    await typeNumbers(page, START, TARGET);
    await page.keyboard.press('Alt+T');
    await chooseMaximum(page, MAX_PRESSES);
    await page.keyboard.press('Alt+T');
    await page.keyboard.press('Alt+T');
    for (let k = 1; k <= 6; ++k) {
      if (k === 1) {
        await check(page, 'press-button', game.pages['press-1']);
      }
      if (k === 2) {
        // Button 1's number again, which no other operation gives: the message box.
        await page.keyboard.type(game.changed[1]);
        await page.keyboard.press('Alt+T');
        await page.getByRole('dialog').last().waitFor();
        await check(page, 'message box');
        await page.keyboard.press('Enter');
        await page.locator('dialog').waitFor({state: 'detached'});
        await page.keyboard.press('Control+A');
      }
      await page.keyboard.type(game.changed[k]);
      await page.keyboard.press('Alt+T');
      if (k === 1) {
        await check(page, 'restore', game.pages['restore-1']);
      }
      await page.keyboard.press('Alt+T');
    }
    await check(page, 'final notice', game.pages['final-notice']);
    await page.keyboard.press('Alt+T');
    assert.deepEqual(await page.getByRole('option').allTextContents(),
                     game.listing.filter((line) => line.trim() !== ''));
    await check(page, 'listing');
    await page.locator('.rovidex-close').click();
    await page.getByRole('alert').waitFor();
    await check(page, 'ended');
    assert.equal(await button(page, NAMES.next).count(), 0, 'the window is gone');
  } finally {
    await session.close();
  }
  if (found.length > 0) {
    assert.fail(`axe found:\n${found.join('\n')}`);
  }
});
