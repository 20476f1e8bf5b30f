// The soak test, compiled into a page with the web driver: the random player's strokes, clicks
// and drops are trusted input that the controller (controller.mjs) has the browser deliver.
// What the soak prints is passed on as it comes, so that a run cut short still shows how far it
// got; ctest reads its verdict from the last line. The page has no environment of its own:
// ROVIDEX_SOAK_EVENTS and ROVIDEX_SOAK_SEED, and the test case's ROVIDEX_SOAK_CASE_EVENTS and
// ROVIDEX_SOAK_CASE_SEED that stand where those are not set, are handed to it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {chromium} from 'playwright-core';

import {drive} from './controller.mjs';

const TIMEOUT = Number(process.env.ROVIDEX_SOAK_TIMEOUT_MS ?? 1700000);

test('the soak passes in the page', {timeout: TIMEOUT}, async () => {
  const browser = await chromium.launch({executablePath: process.env.ROVIDEX_CHROMIUM,
                                         args: ['--no-sandbox']});
  try {
    const page = await browser.newPage({viewport: {width: 800, height: 600}});
    const output = [];
    const driverErrors = [];
    await drive(browser, page, output, driverErrors);
    page.on('console', (message) => console.log(message.text()));
    const thrown = new Promise((resolve) => page.once('pageerror', resolve));
    const settings = {};
    for (const name of ['ROVIDEX_SOAK_EVENTS', 'ROVIDEX_SOAK_SEED', 'ROVIDEX_SOAK_CASE_EVENTS',
                        'ROVIDEX_SOAK_CASE_SEED']) {
      if (process.env[name]) {
        settings[name] = process.env[name];
      }
    }
    await page.addInitScript((given) => { window.rovidexSoakSettings = given; }, settings);
    await page.goto(pathToFileURL(process.env.ROVIDEX_SOAK_PAGE).href);
    // Ends when the soak does, or at the first error the page throws: a trap that no handler
    // caught leaves the soak suspended for ever.
    const ended = page.waitForFunction(() => window.rovidexSoakResult !== undefined, null,
                                       {timeout: TIMEOUT - 60000, polling: 1000});
    const error = await Promise.race([thrown, ended.then(() => undefined)]);
    assert.equal(error, undefined, `the page threw: ${error?.message}`);
    const status = await page.evaluate(() => window.rovidexSoakResult);
    assert.deepEqual(driverErrors, [], 'requests the controller could not carry out');
    assert.equal(status, 0, 'the soak failed: see its output above');
  } finally {
    await browser.close();
  }
});
