// The shipped page carries nothing for the tests: what the window tests' driver reads from a
// page (the boxes answered while it waited, the program's exit status, the tests' arguments) is
// compiled into the test pages alone.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {gunzipSync} from 'node:zlib';

// Every name through which a test page lets the driver in.
const HOOKS = ['answeredBoxes', 'rovidexAnsweredBoxes', '_rovidex_driver_box_opened',
               'rovidexExitStatus', 'rovidexArguments', 'captionsShown', 'rovidexRecordCaptions',
               'rovidexCaptionsShown'];

// The page as the browser runs it: its script, which the page carries gzipped, inflated.
function pageText(variable) {
  const path = process.env[variable];
  assert.ok(path, `${variable} is not set: run the suite through ctest (make web-test)`);
  const page = readFileSync(path, 'utf8');
  const packed = page.match(/<script id="rovidex-script" type="application\/gzip">([A-Za-z0-9+\/=]*)</);
  assert.ok(packed, `${path} carries no packed script`);
  return page + gunzipSync(Buffer.from(packed[1], 'base64')).toString('utf8');
}

test('the shipped page carries none of the hooks the window tests\' page has', () => {
  const shipped = pageText('ROVIDEX_PAGE');
  const testPage = pageText('ROVIDEX_WINDOW_TESTS');
  for (const hook of HOOKS) {
    // A name the test page no longer has would be looked for in vain.
    assert.ok(testPage.includes(hook), `the window tests' page has no ${hook}`);
    assert.ok(!shipped.includes(hook), `the shipped page carries ${hook}`);
  }
});
