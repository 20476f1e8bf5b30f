// The page in the other browser engines Debian ships: Firefox ESR driven by puppeteer-core over
// WebDriver BiDi, and WebKitGTK's MiniBrowser driven through WebKitWebDriver by the small
// WebDriver client below, under an X server of the suite's own. Each engine is an adapter with
// what the engine suite needs of a browser: open the page at a size, with touch or not, in a
// language; type, press keys, click, double-click, tap and double-tap an element with trusted
// input; evaluate in the page; and, where the engine's driver lets the suite see it, the
// question before the page is left. Chromium has the playwright suite of its own (page.mjs).
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {once} from 'node:events';
import {existsSync, mkdtempSync, readFileSync} from 'node:fs';
import {createServer as createHttpServer} from 'node:http';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

function required(name) {
  const value = process.env[name];
  assert.ok(value, `${name} is not set: run the suite through ctest (make web-test)`);
  return value;
}

const WAIT_MS = 60000;

// Waits for a promise, failing after the generous bound with what it waited for, so that a hung
// engine ends its test rather than the whole run.
export async function within(promise, what) {
  let timer;
  const hung = new Promise((done, fail) => {
    timer = setTimeout(() => fail(new Error(`no ${what} within ${WAIT_MS / 1000} s`)), WAIT_MS);
  });
  try {
    return await Promise.race([promise, hung]);
  } finally {
    clearTimeout(timer);
  }
}

// The process groups of the browsers and drivers the suite started, each its own group's leader,
// ended with all they started (a browser's content processes, MiniBrowser under its driver)
// once a session closes, or however the suite's process leaves: none outlives a failed test.
const groups = new Set();
function ownGroup(child) {
  groups.add(child.pid);
  return () => {
    if (groups.delete(child.pid)) {
      try {
        process.kill(-child.pid, 'SIGKILL');
      } catch {
        // The group has ended already.
      }
    }
  };
}
process.on('exit', () => {
  for (const pid of groups) {
    try {
      process.kill(-pid, 'SIGKILL');
    } catch {
      // The group has ended already.
    }
  }
});

// Ends a session: its own way first, within the bound, and its process groups in any case.
async function closing(what, close, end) {
  try {
    await within(close(), what);
  } finally {
    end();
  }
}

// A key chord as the suite names it ('Alt+T', 'Control+A', 'Tab'): its modifiers and its key.
function chord(keys) {
  const parts = keys.split('+');
  return {modifiers: parts.slice(0, -1), key: parts[parts.length - 1]};
}

// Taps go to the centre of their target, or dx pixels to its side.
// The centre of the element a target names, in the viewport's CSS pixels: a CSS selector, or
// the name a shown control goes by (its label, its aria-label, or its own text).
const CENTRE = `const nameOf = (e) => (e.labels && e.labels[0] && e.labels[0].textContent) ||
    e.getAttribute('aria-label') || e.textContent;
  const element = target.startsWith('.') || target.startsWith('#')
    ? document.querySelector(target)
    : [...document.querySelectorAll('button, input, [role]')]
      .find((e) => e.checkVisibility() && nameOf(e).trim() === target);
  if (!element) {
    throw new Error('nothing on the page is ' + target);
  }
  const box = element.getBoundingClientRect();
  return {x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2)};`;

// ---- Firefox ----------------------------------------------------------------------------------

// Puppeteer's name for a key the suite names.
const keyName = (key) => key === 'Space' ? ' ' : key.length === 1 ? key.toLowerCase() : key;

async function openFirefox(options) {
  const {default: puppeteer} = await import('puppeteer-core');
  const prefs = {
    // The browser's language, which navigator.language gives the page.
    'intl.accept_languages': options.locale,
    'intl.locale.requested': options.locale,
  };
  if (options.touch) {
    // A touch screen as a phone's: its pointer is coarse and cannot hover, and it sends touch
    // events.
    Object.assign(prefs, {
      'ui.primaryPointerCapabilities': 1,
      'ui.allPointerCapabilities': 1,
      'dom.w3c_touch_events.enabled': 1,
    });
  }
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: required('ROVIDEX_FIREFOX'),
    headless: true,
    extraPrefsFirefox: prefs,
  });
  const end = ownGroup(browser.process());
  // A tab of the suite's own: the one Firefox starts with never takes the focus headless, and
  // without it Firefox fires no focus or blur within the page.
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({width: options.viewport.width, height: options.viewport.height,
                          deviceScaleFactor: options.deviceScaleFactor || 1,
                          hasTouch: !!options.touch, isMobile: !!options.touch});
  const centre = (selector) => page.evaluate(new Function('target', CENTRE), selector);
  const keys = page.keyboard;
  const firefox = {
    name: 'firefox',
    pageErrors: async () => errors,
    async load(address) {
      await page.goto(address);
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    type: (text) => keys.type(text),
    async press(keys_) {
      const {modifiers, key} = chord(keys_);
      for (const m of modifiers) {
        await keys.down(m);
      }
      await keys.press(keyName(key));
      for (const m of modifiers.reverse()) {
        await keys.up(m);
      }
    },
    down: (key) => keys.down(keyName(key)),
    up: (key) => keys.up(keyName(key)),
    async click(selector) {
      const {x, y} = await centre(selector);
      await page.mouse.click(x, y);
    },
    async doubleClick(selector) {
      const {x, y} = await centre(selector);
      await page.mouse.click(x, y, {count: 2});
    },
    async tap(selector, dx = 0) {
      const {x, y} = await centre(selector);
      await page.touchscreen.tap(x + dx, y);
    },
    async doubleTap(selector) {
      const {x, y} = await centre(selector);
      await page.touchscreen.tap(x, y);
      await page.touchscreen.tap(x, y);
    },
    // Closing the tab with its question, answered by staying: whether the question came.
    async closeAndStay() {
      const asked = new Promise((done) => page.once('dialog', (dialog) => {
        dialog.dismiss().then(() => done(dialog.type()));
      }));
      await page.close({runBeforeUnload: true});
      return within(asked, 'question on closing the tab');
    },
    async reloadAndLeave() {
      const asked = [];
      const answer = (dialog) => {
        asked.push(dialog.type());
        dialog.accept();
      };
      page.on('dialog', answer);
      await page.reload();
      page.off('dialog', answer);
      return asked;
    },
    close: () => closing('Firefox closing', () => browser.close(), end),
  };
  return firefox;
}

// ---- WebKitGTK --------------------------------------------------------------------------------

// A free local port for the driver to listen on.
async function freePort() {
  const server = createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const {port} = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

// An X server of the suite's own for MiniBrowser, on a display it chooses itself (-displayfd),
// so that runs beside other X servers never share or steal one.
async function startX() {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                  {stdio: ['ignore', 'ignore', 'ignore', 'pipe'], detached: true});
  const end = ownGroup(x);
  let text = '';
  const display = await within(new Promise((done, fail) => {
    x.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        done(`:${text.trim()}`);
      }
    });
    x.on('exit', (code) => fail(new Error(`Xvfb ended (${code}) before naming its display`)));
  }), 'display from Xvfb').catch((error) => {
    end();
    throw error;
  });
  return {display, stop: end};
}

// WebDriver's key codes for the keys the suite names.
const WEBDRIVER_KEYS = {
  Alt: '\uE00A', Control: '\uE009', Shift: '\uE008', Tab: '\uE004', Enter: '\uE007',
  Backspace: '\uE003', Space: ' ', ArrowUp: '\uE013', ArrowDown: '\uE015',
  ArrowLeft: '\uE012', ArrowRight: '\uE014', Escape: '\uE00C', Delete: '\uE017',
};
const keyValue = (key) => WEBDRIVER_KEYS[key] || key.toLowerCase();

async function openWebKit(options) {
  const x = await startX();
  const port = await freePort();
  // MiniBrowser takes its language from the locale the driver passes on.
  const env = {...process.env, DISPLAY: x.display, LANG: options.posixLocale,
               LOCPATH: localeFolder(options.posixLocale)};
  delete env.LC_ALL;
  delete env.LANGUAGE;
  delete env.LC_MESSAGES;
  const driver = spawn(required('ROVIDEX_WEBKIT_DRIVER'), [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'pipe'], env, detached: true,
  });
  const endDriver = ownGroup(driver);
  let driverLog = '';
  driver.stderr.on('data', (chunk) => {
    driverLog += chunk;
  });
  const stop = () => {
    endDriver();
    x.stop();
  };
  const base = `http://127.0.0.1:${port}`;
  async function request(method, path, body) {
    const response = await fetch(`${base}${path}`, {
      method, headers: {'Content-Type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok) {
      throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(reply.value)}`);
    }
    return reply.value;
  }
  // The driver is up once it answers its status.
  await within((async () => {
    for (;;) {
      try {
        if ((await request('GET', '/status')).ready) {
          return;
        }
      } catch (error) {
        if (driver.exitCode !== null) {
          throw new Error(`WebKitWebDriver ended: ${driverLog}`);
        }
      }
      await new Promise((done) => setImmediate(done));
    }
  })(), 'answer from WebKitWebDriver');
  let session;
  try {
    session = (await within(request('POST', '/session', {capabilities: {alwaysMatch: {
      'browserName': 'MiniBrowser',
      'webkitgtk:browserOptions': {binary: required('ROVIDEX_MINIBROWSER'), args: ['--automation']},
    }}}), 'session from WebKitWebDriver')).sessionId;
  } catch (error) {
    stop();
    throw error;
  }
  const at = (path) => `/session/${session}${path}`;
  const evaluate = (fn, ...args) => request('POST', at('/execute/sync'), {
    script: `return (${fn.toString()})(...arguments);`, args});
  // The window's outer size that gives the viewport the size asked for.
  const want = options.viewport;
  await request('POST', at('/window/rect'), {width: want.width, height: want.height});
  const inner = await evaluate(() => ({width: innerWidth, height: innerHeight}));
  await request('POST', at('/window/rect'), {width: 2 * want.width - inner.width,
                                             height: 2 * want.height - inner.height});
  const actions = (list) => request('POST', at('/actions'), {actions: list});
  const keyActions = (steps) => actions([{type: 'key', id: 'keyboard', actions: steps}]);
  const pointer = (type, x, y, clicks) => {
    const steps = [{type: 'pointerMove', x, y, origin: 'viewport', duration: 0}];
    for (let i = 0; i < clicks; ++i) {
      steps.push({type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0});
    }
    return actions([{type: 'pointer', id: type, parameters: {pointerType: type},
                     actions: steps}]);
  };
  const centre = (selector) => evaluate(new Function('target', CENTRE), selector);
  const webkit = {
    name: 'webkit',
    // What the page threw once loaded (WebDriver's classic protocol reports no errors itself).
    pageErrors: () => evaluate(() => window.suiteErrors || []),
    async load(address) {
      await request('POST', at('/url'), {url: address});
      // Errors the page throws from now on, kept for the suite to read back.
      await evaluate(() => {
        window.suiteErrors = [];
        addEventListener('error', (event) => window.suiteErrors.push(event.message));
      });
    },
    evaluate,
    type: (text) => keyActions([...text].flatMap((c) => [{type: 'keyDown', value: c},
                                                         {type: 'keyUp', value: c}])),
    press(keys) {
      const {modifiers, key} = chord(keys);
      const all = [...modifiers, key].map(keyValue);
      return keyActions([...all.map((value) => ({type: 'keyDown', value})),
                         ...all.reverse().map((value) => ({type: 'keyUp', value}))]);
    },
    down: (key) => keyActions([{type: 'keyDown', value: keyValue(key)}]),
    up: (key) => keyActions([{type: 'keyUp', value: keyValue(key)}]),
    click: async (selector) => {
      const {x, y} = await centre(selector);
      await pointer('mouse', x, y, 1);
    },
    doubleClick: async (selector) => {
      const {x, y} = await centre(selector);
      await pointer('mouse', x, y, 2);
    },
    tap: async (selector, dx = 0) => {
      const {x, y} = await centre(selector);
      await pointer('touch', x + dx, y, 1);
    },
    doubleTap: async (selector) => {
      const {x, y} = await centre(selector);
      await pointer('touch', x, y, 2);
    },
    // No closeAndStay: WebDriver's classic protocol accepts the question before unload
    // itself, unseen.
    close: () => closing('WebKitWebDriver closing its session',
                         () => request('DELETE', at('')), stop),
  };
  return webkit;
}

// WebKitGTK names the language by the C library's locale, which must exist to be taken; the
// suite compiles the ones it asks for from Debian's locale sources into a folder of its own,
// whatever the machine has generated.
let locales;
function localeFolder(locale) {
  locales ??= mkdtempSync(join(tmpdir(), 'rovidex-locales-'));
  const [name, charmap] = locale.split('.');
  if (charmap && name !== 'C' && !existsSync(join(locales, locale))) {
    execFileSync('localedef', ['-i', name, '-f', charmap, join(locales, locale)]);
  }
  return locales;
}

// The POSIX locale WebKitGTK takes its language from, for a browser language.
const POSIX = {'hu-HU': 'hu_HU.UTF-8', 'en-US': 'en_US.UTF-8', 'en-GB': 'en_GB.UTF-8',
               'de-DE': 'de_DE.UTF-8', 'C': 'C.UTF-8'};

export const ENGINE = process.env.ROVIDEX_ENGINE;

// The page served over http, as a web host serves it, from a server of the suite's own on the
// loopback address and a port the system chooses; the page asks for nothing else.
async function serve(file) {
  const page = readFileSync(file);
  const server = createHttpServer((request, response) => {
    if (request.url === '/' || request.url === '/rovidex.html') {
      response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
      response.end(page);
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  server.listen(0, '127.0.0.1');
  await within(once(server, 'listening'), 'the http server listening');
  return {
    address: `http://127.0.0.1:${server.address().port}/rovidex.html`,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

// Opens the page (the shipped one unless options.file names another) in the suite's engine,
// from its file or, with options.http, served over http.
export async function openIn(options = {}) {
  const settings = {viewport: {width: 800, height: 600}, locale: 'en-GB', ...options};
  settings.posixLocale = POSIX[settings.locale] || settings.locale;
  const open = {firefox: openFirefox, webkit: openWebKit}[ENGINE];
  assert.ok(open, `ROVIDEX_ENGINE names no engine: ${ENGINE}`);
  const file = options.file || required('ROVIDEX_PAGE');
  const server = options.http ? await serve(file) : null;
  let browser;
  try {
    browser = await within(open(settings), `${ENGINE} started`);
  } catch (error) {
    await server?.close();
    throw error;
  }
  // Every step asked of the browser is bounded and named: a browser that stops answering (a
  // content process that hangs, an input action never finished) fails the step it hangs in.
  for (const [name, step] of Object.entries(browser)) {
    if (typeof step === 'function' && name !== 'close') {
      browser[name] = (...args) => within(step(...args), `answer from ${ENGINE} to ${name}` +
        (typeof args[0] === 'string' ? ` ${JSON.stringify(args[0])}` : ''));
    }
  }
  if (server) {
    const close = browser.close;
    browser.close = () => close().finally(() => server.close());
  }
  // Waits until the predicate holds in the page, bounded by the suite's generous wait; past the
  // bound it asks the page no more.
  browser.waitFor = async (predicate, what, ...args) => {
    let waiting = true;
    try {
      return await within((async () => {
        while (waiting) {
          if (await browser.evaluate(predicate, ...args)) {
            return;
          }
          await new Promise((done) => setImmediate(done));
        }
      })(), what);
    } finally {
      waiting = false;
    }
  };
  try {
    await within(browser.load(server ? server.address : pathToFileURL(file).href),
                 'the page loaded');
    await browser.waitFor(() => document.querySelector('.rovidex-window:not([hidden])') !== null,
                          'the window');
  } catch (error) {
    await browser.close();
    throw error;
  }
  return browser;
}
