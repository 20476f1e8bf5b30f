// The page's controller: a test page built with the web driver asks it for every key, click,
// pointer move and drop, which playwright hands to the browser as trusted input, and the page
// goes on once the browser has delivered it.
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

function element(page, id) {
  return page.locator(`[data-rovidex-id="${id}"]`).first();
}

async function client(page, id) {
  const frame = element(page, id);
  return (await frame.locator('.rovidex-client').count()) > 0 ? frame.locator('.rovidex-client')
                                                                 : frame;
}

// The clipboard through a helper text area, with trusted Ctrl+C and Ctrl+V; the focus goes
// back where it was without the fields noticing (their own focus rules would run).
async function withHelper(page, value, keys) {
  const focused = await page.evaluateHandle(() => document.activeElement);
  await page.evaluate((text) => {
    const area = document.createElement('textarea');
    area.id = 'suite-clipboard';
    area.value = text;
    document.body.append(area);
    area.focus();
    area.select();
  }, value);
  await page.keyboard.press(keys);
  return page.evaluate((element) => {
    const area = document.getElementById('suite-clipboard');
    const text = area.value;
    area.remove();
    if (element && element.focus) {
      element.focus();
    }
    return text;
  }, focused);
}

// The clipboard's text as it is held, line ends and all: a text area's value would make every
// line end a line feed, so the paste event's own data is read.
async function heldClipboard(page) {
  const focused = await page.evaluateHandle(() => document.activeElement);
  await page.evaluate(() => {
    const area = document.createElement('textarea');
    area.id = 'suite-clipboard';
    area.addEventListener('paste', (event) => {
      area.dataset.held = event.clipboardData.getData('text/plain');
      event.preventDefault();
    });
    document.body.append(area);
    area.focus();
  });
  await page.keyboard.press('Control+V');
  return page.evaluate((element) => {
    const area = document.getElementById('suite-clipboard');
    const text = area.dataset.held || '';
    area.remove();
    if (element && element.focus) {
      element.focus();
    }
    return text;
  }, focused);
}

// A held stroke's repeats press its last key again while it is down, which playwright sends
// as the keyboard's automatic repeat.
async function strokeDown(page, stroke, down, repeats = 0) {
  if (stroke.startsWith('text:')) {
    if (down) {
      await page.keyboard.insertText(stroke.slice(5));
    }
    return;
  }
  const keys = stroke.split('+');
  if (down) {
    for (const key of keys) {
      await page.keyboard.down(key);
    }
    for (let i = 0; i < repeats; ++i) {
      await page.keyboard.down(keys.at(-1));
    }
  } else {
    for (const key of keys.reverse()) {
      await page.keyboard.up(key);
    }
  }
}

async function answer(page, request) {
  const [op, ...args] = request.split('\t');
  switch (op) {
  case 'settle':
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    return '';
  case 'type':
    await page.keyboard.type(args[0]);
    return '';
  case 'press':
    await page.keyboard.press(args[0]);
    return '';
  case 'down':
    await page.keyboard.down(args[0]);
    return '';
  case 'up':
    await page.keyboard.up(args[0]);
    return '';
  case 'click':
  case 'double-click': {
    const box = await (await client(page, args[0])).boundingBox();
    const x = box.x + box.width * Number(args[1]);
    const y = box.y + box.height * Number(args[2]);
    // A double-click: two presses and releases, the second with the click count 2.
    await (op === 'click' ? page.mouse.click(x, y) : page.mouse.dblclick(x, y));
    return '';
  }
  case 'drop': {
    // Text dragged in from another program: the browser's own drag events, delivered as
    // trusted input at that point of the control.
    // The text may hold tabs, which also part the request's fields: the point is the last two.
    const box = await element(page, args[0]).boundingBox();
    const x = box.x + box.width * Number(args.at(-2));
    const y = box.y + box.height * Number(args.at(-1));
    const text = args.slice(1, -2).join('\t');
    const data = {items: [{mimeType: 'text/plain', data: text}], dragOperationsMask: 1};
    const cdp = await page.context().newCDPSession(page);
    try {
      for (const type of ['dragEnter', 'dragOver', 'drop']) {
        await cdp.send('Input.dispatchDragEvent', {type, x, y, data});
      }
    } finally {
      await cdp.detach();
    }
    return '';
  }
  case 'set-clipboard':
    // All that follows the request's name, tabs and all.
    await withHelper(page, args.join('\t'), 'Control+C');
    return '';
  case 'clipboard':
    return (await withHelper(page, '', 'Control+V')).replace(/\r\n/g, '\n');
  case 'clipboard-as-held':
    return heldClipboard(page);
  case 'menu-entry': {
    // A right click in the middle of the control, then a click on the entry.
    const box = await element(page, args[0]).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, {button: 'right'});
    const items = page.locator('.rovidex-menu [role="menuitem"]');
    if ((await items.count()) === 0) {
      return 'no menu';
    }
    for (const item of await items.all()) {
      if ((await item.textContent()) === args[1]) {
        const at = await item.boundingBox();
        await page.mouse.click(at.x + at.width / 2, at.y + at.height / 2);
        return 'clicked';
      }
    }
    await page.keyboard.press('Escape');
    return 'no entry';
  }
  case 'focus-window':
    await (await client(page, args[0])).focus();
    return '';
  case 'minimise-and-restore': {
    const minimise = element(page, args[0]).locator('.rovidex-minimise');
    await minimise.click();
    await minimise.click();
    return '';
  }
  case 'hint': {
    await page.mouse.move(0, 0);
    await page.locator('.rovidex-hint').waitFor({state: 'hidden'});
    const target = await client(page, args[0]);
    const box = await target.boundingBox();
    // Over the window itself: a corner of the client area that no control covers.
    const x = (await target.evaluate((e) => e.classList.contains('rovidex-client')))
      ? box.x + 2 : box.x + box.width / 2;
    const y = (await target.evaluate((e) => e.classList.contains('rovidex-client')))
      ? box.y + box.height - 2 : box.y + box.height / 2;
    await page.mouse.move(x, y);
    const hint = page.locator('.rovidex-hint');
    try {
      // Every caller expects a hint: the bound only ends a page that never shows one.
      await hint.waitFor({state: 'visible', timeout: 30000});
    } catch {
      return '';
    }
    const text = await hint.textContent();
    await page.mouse.move(0, 0);
    return text;
  }
  case 'bounds':
    return page.evaluate((id) => {
      // The box the control is laid out in (a hidden control keeps it), before a narrowed
      // line's drawing transform.
      const style = document.querySelector(`[data-rovidex-id="${id}"]`).style;
      return [style.left, style.top, style.width, style.height].map(parseFloat).join(' ');
    }, args[0]);
  case 'client':
    return page.evaluate((id) => {
      const c = document.querySelector(`[data-rovidex-id="${id}"] .rovidex-client`);
      return `0 0 ${parseFloat(c.style.width)} ${parseFloat(c.style.height)}`;
    }, args[0]);
  case 'distance-from-centre':
    return page.evaluate((id) => {
      const r = document.querySelector(`[data-rovidex-id="${id}"]`).getBoundingClientRect();
      const dx = r.left + r.width / 2 - window.innerWidth / 2;
      const dy = r.top + r.height / 2 - window.innerHeight / 2;
      return String(Math.round(Math.hypot(dx, dy)));
    }, args[0]);
  case 'fixed-size':
    return page.evaluate((id) => {
      const frame = document.querySelector(`[data-rovidex-id="${id}"]`);
      const c = frame.querySelector('.rovidex-client');
      const noMaximise = !frame.querySelector('.rovidex-maximise');
      return noMaximise && c.style.width && c.style.height && getComputedStyle(frame).resize === 'none'
        ? 'yes' : 'no';
    }, args[0]);
  case 'icon':
    return page.evaluate((id) => {
      // The title bar's picture, and the tab's.
      const icon = document.querySelector(`[data-rovidex-id="${id}"] .rovidex-icon`);
      const link = document.querySelector('link[rel="icon"]');
      const drawn = icon && getComputedStyle(icon).backgroundImage.includes('data:image/png');
      return drawn && icon.offsetWidth === 16 && link ? 'yes' : 'no';
    }, args[0]);
  case 'picture': {
    const folder = process.env.ROVIDEX_PICTURES;
    mkdirSync(folder, {recursive: true});
    await page.screenshot({path: join(folder, `window-${args[0]}.png`)});
    return '';
  }
  case 'answered-boxes':
    return page.evaluate(() => window.rovidexAnsweredBoxes()
      .map((box) => [box.error ? '1' : '0', box.minimised ? '1' : '0', box.caption, box.text]
        .join('\x1f')).join('\x1e'));
  case 'spoken': {
    // What Chromium's accessibility tree gives a screen reader: role, name and description.
    const cdp = await page.context().newCDPSession(page);
    try {
      await cdp.send('Accessibility.enable');
      const {root} = await cdp.send('DOM.getDocument', {depth: 0});
      // The spin field's text box, inside the element that holds it and its arrows.
      let {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId,
        selector: `.rovidex-spin[data-rovidex-id="${args[0]}"] input`});
      if (!nodeId) {
        ({nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId,
          selector: `[data-rovidex-id="${args[0]}"]`}));
      }
      const {nodes} = await cdp.send('Accessibility.getPartialAXTree',
                                     {nodeId, fetchRelatives: false});
      const node = nodes[0] || {};
      if (node.ignored) {
        // A hidden control is left out of the tree until it is shown; what it will say is
        // what the page gave it.
        return page.evaluate((id) => {
          const outer = document.querySelector(`[data-rovidex-id="${id}"]`);
          const e = outer.querySelector('input') || outer;
          return ['', e.getAttribute('aria-label') || e.textContent,
                  e.getAttribute('aria-description') || ''].join('\x1e');
        }, args[0]);
      }
      return [node.role?.value ?? '', node.name?.value ?? '', node.description?.value ?? '']
        .join('\x1e');
    } finally {
      await cdp.detach();
    }
  }
  case 'record-captions':
    await page.evaluate((on) => window.rovidexRecordCaptions(on), args[0] === 'on');
    return '';
  case 'captions-shown':
    return page.evaluate((form) => window.rovidexCaptionsShown()
      .filter((shown) => shown.form === form)
      .map((shown) => [shown.caption, shown.appearance.map((on) => (on ? 1 : 0)).join(' ')]
        .join('\x1f')).join('\x1e'), Number(args[0]));
  case 'appearance':
    return page.evaluate((id) => {
      const frame = document.querySelector(`[data-rovidex-id="${id}"]`);
      return [frame.classList.contains('rovidex-minimised'), frame.dataset.onTop === 'yes',
              !frame.querySelector('.rovidex-minimise').hidden,
              !!frame.querySelector('.rovidex-close'), !frame.hidden]
        .map((on) => (on ? 1 : 0)).join(' ');
    }, args[0]);
  case 'active':
    return page.evaluate((id) => {
      const frame = document.querySelector(`[data-rovidex-id="${id}"]`);
      return document.hasFocus() && !frame.hidden && !document.querySelector('dialog[open]')
        ? 'yes' : 'no';
    }, args[0]);
  case 'text-width':
    return page.evaluate(([id, text]) => {
      const e = document.querySelector(`[data-rovidex-id="${id}"]`);
      const style = getComputedStyle(e.matches('input, button') ? e : e.querySelector('input') || e);
      const canvas = document.createElement('canvas').getContext('2d');
      canvas.font = `${style.fontSize} ${style.fontFamily}`;
      return String(Math.round(canvas.measureText(text).width));
    }, [args[0], args[1]]);
  case 'text-area-width':
    return page.evaluate((id) => {
      const e = document.querySelector(`[data-rovidex-id="${id}"]`);
      const style = getComputedStyle(e);
      return String(Math.round(parseFloat(e.style.width) - parseFloat(style.paddingLeft) -
        parseFloat(style.paddingRight) - parseFloat(style.borderLeftWidth) -
        parseFloat(style.borderRightWidth)));
    }, args[0]);
  case 'box-open':
    return (await page.locator('dialog[open]').count()) > 0 ? 'yes' : 'no';
  case 'stroke-down':
    await strokeDown(page, args[0], true, Number(args[1] || 0));
    return '';
  case 'stroke-up':
    await strokeDown(page, args[0], false);
    return '';
  default:
    throw new Error(`the driver asked for ${op}, which the controller does not know`);
  }
}

// Sets the page up for the driver: its requests are answered with trusted input, what it
// writes is kept, and a copy of the program it asks for runs in a page of its own.
export async function drive(browser, page, output, driverErrors) {
  page.on('console', (message) => {
    output.push(message.text());
    if (process.env.ROVIDEX_DRIVER_TRACE) {
      console.log(message.text());
    }
  });
  page.on('pageerror', (error) => output.push(`page error: ${error.message}`));
  await page.exposeFunction('rovidexDriver', (request) => {
    if (process.env.ROVIDEX_DRIVER_TRACE) {
      console.log(`driver: ${request}`);
    }
    // A request the controller cannot carry out is reported and answered empty, so that the
    // test goes on and fails rather than waiting for ever.
    return answer(page, request).catch((error) => {
      driverErrors.push(`${request}: ${error.message}`);
      return '';
    });
  });
  await page.exposeFunction('rovidexRunChild', (routine) => runChild(browser, routine,
                                                                     driverErrors));
}

// "<finished> <exited normally> <exit code>", a line break, and what the copy wrote.
// The request is the routine's name, and on a second line the copy's LANG, if it has one,
// which becomes its browser's language (hu_HU.UTF-8 as hu-HU).
async function runChild(browser, request, driverErrors) {
  const [routine, lang] = request.split('\n');
  const locale = lang ? lang.replace(/[.@].*$/, '').replace('_', '-') : undefined;
  const page = await browser.newPage({viewport: {width: 800, height: 600}, locale});
  const output = [];
  try {
    await drive(browser, page, output, driverErrors);
    await page.addInitScript((name) => { window.rovidexChildRoutine = name; }, routine);
    await page.goto(pathToFileURL(process.env.ROVIDEX_WINDOW_TESTS).href);
    // An exit status of 0 is an end too: the wait is for a status at all, not a true one.
    const ended = await page.waitForFunction(
      () => {
        const status = window.rovidexExitStatus ?? window.rovidexTestsResult;
        return status === undefined ? false : {status};
      }, null,
      {timeout: 120000, polling: 100}).then((found) => found.jsonValue(), () => undefined)
      .then((found) => found?.status);
    const lines = output.filter((line) => !line.startsWith('page error'));
    return `${ended === undefined ? 0 : 1} 1 ${ended ?? -1}\n${lines.join('\n')}\n`;
  } finally {
    await page.close();
  }
}

