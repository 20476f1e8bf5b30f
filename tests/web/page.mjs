// What the page suite shares: Debian's Chromium started headless through playwright-core, the
// built page opened from disk, trusted input (playwright's keyboard, mouse and touch go through
// the browser's own input pipeline), the simulated game and the pictures.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {chromium} from 'playwright-core';

function required(name) {
  const value = process.env[name];
  assert.ok(value, `${name} is not set: run the suite through ctest (make web-test)`);
  return value;
}

export const TITLE = 'Ardumar Rovidex II Pre release';
export const START = '123450';
export const TARGET = '054321';
export const MAP = '425163';
export const DEFAULT_MAX_PRESSES = 7;
// A phone held upright, touch and all.
export const PHONE = {viewport: {width: 360, height: 640}, touch: true, mobile: true,
                      deviceScaleFactor: 2};

// The fields and buttons by the names a screen reader gives them.
export const NAMES = {
  start: 'Aktuális szám',
  target: 'Kirakandó szám',
  changed: 'Megváltozott szám',
  maxPresses: 'Max gombnyomás',
  back: 'Vissza',
  next: 'Tovább',
};

export async function openPage(options = {}) {
  const browser = await chromium.launch({
    executablePath: required('ROVIDEX_CHROMIUM'),
    args: ['--no-sandbox', '--allow-file-access-from-files'],
    // Headless, playwright hides the scroll bars; a desktop's take room beside the content.
    ignoreDefaultArgs: options.scrollBars ? ['--hide-scrollbars'] : [],
  });
  const context = await browser.newContext({
    viewport: options.viewport || {width: 800, height: 600},
    hasTouch: !!options.touch,
    isMobile: !!options.mobile,
    deviceScaleFactor: options.deviceScaleFactor || 1,
    // The browser's language, which the platform's own words follow; English unless asked.
    locale: options.locale || 'en-GB',
    // A high-contrast theme, as Windows' contrast themes give the browser.
    forcedColors: options.forcedColors ? 'active' : 'none',
    colorScheme: options.forcedColors ? 'dark' : 'light',
  });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  const file = options.file || required('ROVIDEX_PAGE');
  const address = pathToFileURL(file).href;
  // Every request but the page's own load and its data: addresses.
  page.on('request', (request) => {
    if (!request.url().startsWith('data:') && request.url() !== address) {
      requests.push(request.url());
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address);
  await page.waitForSelector('.rovidex-window:not([hidden])');
  return {browser, context, page, requests, errors, close: () => browser.close()};
}

export function field(page, name) {
  return page.getByRole(name === NAMES.maxPresses ? 'spinbutton' : 'textbox', {name, exact: true});
}

export function button(page, name) {
  return page.getByRole('button', {name, exact: true});
}

// The focused element's accessible name, or its text.
export async function focusedName(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return e.getAttribute('aria-label') || e.textContent || e.tagName;
  });
}

// Puts text on the browser's clipboard as a player copying it elsewhere would: a helper text
// area outside the window, selected and copied with trusted Ctrl+C, then removed again.
export async function setClipboard(page, text) {
  const focused = await page.evaluateHandle(() => document.activeElement);
  await page.evaluate((value) => {
    const area = document.createElement('textarea');
    area.id = 'suite-clipboard';
    area.value = value;
    document.body.append(area);
    area.focus();
    area.select();
  }, text);
  await page.keyboard.press('Control+C');
  await page.evaluate((element) => {
    document.getElementById('suite-clipboard').remove();
    element.focus();
  }, focused);
}

// The line the game shows when the board is looked at, as a player copies it whole.
export function boardLine(number) {
  return `A táblán ez a szám áll: ${number}.`;
}

// The keys a player presses, counted as strokes: a key with its modifiers (Shift+Insert,
// Ctrl+Shift+C) is one stroke, a typed text one a character. The suite's own clipboard helpers
// press their keys past it, for they stand for what the player does outside the wizard.
export function strokes(page) {
  let count = 0;
  return {
    async press(key) {
      ++count;
      await page.keyboard.press(key);
    },
    async type(text) {
      count += [...text].length;
      await page.keyboard.type(text);
    },
    get count() {
      return count;
    },
  };
}

// The game's commands for a listing's presses, as Ctrl+Shift+C copies them: `gomb b` for each
// press line, in order, every line ended.
export function commandsOf(listing) {
  return listing.map((line) => /^[0-9]+\. gomb ([1-6])   /.exec(line)).filter(Boolean)
    .map((press) => `gomb ${press[1]}\n`).join('');
}

// Reads the clipboard back by pasting it into a helper text area with trusted Ctrl+V.
export async function readClipboard(page) {
  const focused = await page.evaluateHandle(() => document.activeElement);
  await page.evaluate(() => {
    const area = document.createElement('textarea');
    area.id = 'suite-clipboard';
    document.body.append(area);
    area.focus();
  });
  await page.keyboard.press('Control+V');
  const text = await page.evaluate(() => document.getElementById('suite-clipboard').value);
  await page.evaluate((element) => {
    document.getElementById('suite-clipboard').remove();
    if (element && element.focus) {
      element.focus();
    }
  }, focused);
  return text.replace(/\r\n/g, '\n');
}

// What the simulated game says of a puzzle: the fewest presses, the board after one press of
// each button, the listing the engine's presses for the hidden map give, and each page's
// instruction lines by the page's name (start, max-presses, ready, out-of-reach, press-<k>,
// restore-<k>, final-notice).
export function askGame(map, maxPresses, start = START, target = TARGET) {
  const output = execFileSync(required('ROVIDEX_NODE'),
                              ['--no-experimental-fetch', required('ROVIDEX_GAME'), map, start,
                               target, String(maxPresses)], {encoding: 'utf8'});
  const game = {changed: {}, listing: [], pages: {}};
  for (const line of output.split('\n')) {
    const space = line.indexOf(' ');
    const kind = line.slice(0, space);
    const rest = line.slice(space + 1);
    if (kind === 'presses-needed') {
      game.needed = Number(rest);
    } else if (kind === 'changed') {
      const [k, number] = rest.split(' ');
      game.changed[Number(k)] = number;
    } else if (kind === 'listing') {
      game.listing.push(rest);
    } else if (kind === 'page') {
      const name = rest.slice(0, rest.indexOf(' '));
      (game.pages[name] ??= []).push(rest.slice(name.length + 1));
    }
  }
  return game;
}

// Saves a picture of the page as <name>.png in the build folder, for a reader to look at.
export async function picture(page, name) {
  const folder = required('ROVIDEX_PICTURES');
  mkdirSync(folder, {recursive: true});
  const path = join(folder, `${name}.png`);
  await page.screenshot({path});
  return path;
}

// The instruction lines a page shows, in order.
export async function instructionLines(page) {
  return page.evaluate(() => [...document.querySelectorAll('.rovidex-surface > .rovidex-label')]
    .filter((label) => !label.hidden && !label.htmlFor && label.textContent !== '')
    .map((label) => label.textContent));
}
