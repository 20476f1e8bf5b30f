// The window's face is embedded cut down to the characters the page can show: code page 1252's
// printable ones, which are all the program's texts hold, and the double-acute letters of the
// page's own Hungarian words. Each must still be drawn in that face, not in a fallback one.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {openPage} from './page.mjs';

test('the embedded face draws every character the page can show', async () => {
  const session = await openPage();
  try {
    const missing = await session.page.evaluate(() => {
      const bytes = Uint8Array.from({length: 0x100 - 0x20}, (_, i) => i + 0x20);
      const shown = new TextDecoder('windows-1252').decode(bytes) + '\u0150\u0151\u0170\u0171';
      const context = document.createElement('canvas').getContext('2d');
      // A character the face lacks comes from the fallback face, whose widths differ.
      const width = (character, fallback) => {
        context.font = `40px "Rovidex Tahoma", ${fallback}`;
        return context.measureText(character).width;
      };
      return [...shown].filter((character) => !/\p{Cc}/u.test(character))
        .filter((character) => width(character, 'monospace') !== width(character, 'serif'))
        .map((character) => `U+${character.codePointAt(0).toString(16).toUpperCase()}`);
    });
    assert.deepEqual(missing, []);
  } finally {
    await session.close();
  }
});
