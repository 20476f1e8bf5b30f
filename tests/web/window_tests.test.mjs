// The neutral window tests, compiled into a page with the web driver: the page asks the
// controller (controller.mjs) for every key, click and pointer move, which playwright hands to
// the browser as trusted input, and the test goes on once the browser has delivered it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {chromium} from 'playwright-core';

import {drive} from './controller.mjs';

// Left out on the page (ROVIDEX_WINDOW_TESTS_SKIP, a GoogleTest pattern list, replaces this):
// the internal-error stop's copy of the program is a second page, which ends at Halt, but the
// test's own call stack, suspended while the copy's click was delivered, then goes on, and
// what the copy writes in code page 1252 reaches the controller through the page's UTF-8
// console. The page suite plays the stop with the built page instead.
const SKIP = process.env.ROVIDEX_WINDOW_TESTS_SKIP ?? '*InternalErrorStop*';

test('the neutral window tests pass in the page', {timeout: 900000}, async () => {
  const browser = await chromium.launch({executablePath: process.env.ROVIDEX_CHROMIUM,
                                         args: ['--no-sandbox']});
  try {
    const page = await browser.newPage({viewport: {width: 800, height: 600}});
    const output = [];
    const driverErrors = [];
    await drive(browser, page, output, driverErrors);
    await page.addInitScript((skip) => {
      window.rovidexArguments = skip ? [`--gtest_filter=-${skip}`] : [];
    }, SKIP);
    await page.goto(pathToFileURL(process.env.ROVIDEX_WINDOW_TESTS).href);
    await page.waitForFunction(() => window.rovidexTestsResult !== undefined, null,
                               {timeout: 850000, polling: 500});
    const status = await page.evaluate(() => window.rovidexTestsResult);
    console.log(output.join('\n'));
    assert.deepEqual(driverErrors, [], 'requests the controller could not carry out');
    assert.equal(status, 0, 'the window tests failed: see their output above');
  } finally {
    await browser.close();
  }
});
