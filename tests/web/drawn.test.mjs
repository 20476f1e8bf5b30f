// The title bar's icon and symbols and the spin field's arrows are drawn by the page's style, not
// set in type or loaded as a document: each must still show, in the ordinary colours and in a
// high-contrast theme, which replaces the author's colours with the system's.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {openPage} from './page.mjs';

// How many of the picture's pixels differ clearly from its commonest colour (the background).
async function inkOf(page, locator) {
  const picture = (await locator.screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
    const channels = [background >> 16, (background >> 8) & 255, background & 255];
    let ink = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const distance = Math.max(...channels.map((c, k) => Math.abs(pixels[i + k] - c)));
      ink += distance > 96 ? 1 : 0;
    }
    return ink;
  }, picture);
}

for (const forcedColors of [false, true]) {
  test(`the window's drawn symbols show ${forcedColors ? 'in a high-contrast theme' : 'as drawn'}`,
       async () => {
    const session = await openPage({forcedColors});
    const {page} = session;
    try {
      const parts = {
        icon: page.locator('.rovidex-icon'),
        minimise: page.locator('.rovidex-minimise'),
        close: page.locator('.rovidex-close'),
      };
      // The maximum-presses page, which shows the spin field.
      await page.keyboard.type('123450');
      await page.keyboard.press('Tab');
      await page.keyboard.type('054321');
      await page.keyboard.press('Alt+t');
      await page.locator('.rovidex-up').waitFor({state: 'visible'});
      parts.up = page.locator('.rovidex-up');
      parts.down = page.locator('.rovidex-down');
      const faint = [];
      for (const [name, locator] of Object.entries(parts)) {
        const ink = await inkOf(page, locator);
        if (ink < 6) {
          faint.push(`${name}: ${ink} pixels`);
        }
      }
      assert.deepEqual(faint, []);
      // Minimised, the button shows the restore symbol instead.
      await parts.minimise.click();
      assert.ok(await inkOf(page, parts.minimise) >= 6, 'the restore symbol does not show');
    } finally {
      await session.close();
    }
  });
}
