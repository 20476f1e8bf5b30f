// The page's own words, those of the platform rather than the wizard's, follow the browser's
// language: the title bar's buttons, the message box's title and the page once the program has
// ended are Hungarian under a Hungarian browser and English under any other, each marked with
// its language; the wizard's texts stay Hungarian whatever the browser says.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {NAMES, button, openPage, picture} from './page.mjs';

const cases = [
  {locale: 'hu-HU', lang: 'hu', minimise: 'Kis méret', restore: 'Visszaállítás', close: 'Bezárás',
   error: 'Hiba', ended: 'A program véget ért.', again: 'Újraindítás'},
  {locale: 'en-US', lang: 'en', minimise: 'Minimise', restore: 'Restore', close: 'Close',
   error: 'Error', ended: 'The program has ended.', again: 'Start again'},
  {locale: 'de-DE', lang: 'en', minimise: 'Minimise', restore: 'Restore', close: 'Close',
   error: 'Error', ended: 'The program has ended.', again: 'Start again'},
];

for (const c of cases) {
  test(`under a browser in ${c.locale} the platform's words are in ${c.lang}`, async () => {
    const session = await openPage({file: process.env.ROVIDEX_ERROR_PAGE, locale: c.locale});
    const {page} = session;
    try {
      const lang = (locator) => locator.evaluate((e) => e.closest('[lang]').lang);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu',
                   'the wizard speaks Hungarian');
      assert.equal(await button(page, NAMES.next).count(), 1);
      const minimise = button(page, c.minimise);
      assert.equal(await lang(minimise), c.lang);
      assert.equal(await lang(button(page, c.close)), c.lang);
      await minimise.click();
      const restore = button(page, c.restore);
      assert.equal(await lang(restore), c.lang);
      await restore.click();
      await minimise.waitFor();

      await button(page, NAMES.next).click();
      const box = page.getByRole('dialog', {name: c.error, exact: true});
      await box.waitFor();
      assert.equal(await lang(box.locator('.rovidex-caption')), c.lang);
      assert.equal(await lang(box.getByRole('img', {name: c.error, exact: true})), c.lang);
      await box.getByRole('button', {name: 'OK'}).click();

      const ended = page.getByRole('alert');
      await ended.waitFor();
      assert.equal(await ended.evaluate((e) => e.lang), c.lang);
      assert.equal((await ended.locator('p').first().textContent()).trim(), c.ended);
      assert.equal(await ended.getByRole('button', {name: c.again, exact: true}).count(), 1);
      await picture(page, `program-ended-${c.lang}`);
    } finally {
      await session.close();
    }
  });
}
