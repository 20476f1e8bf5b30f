// The page against the native program, as ratios (not a test: nothing here passes or fails):
//   * load to window shown: the page opened from disk in headless Chromium, from the start of
//     navigation to the frame that first paints the window, against the Linux program started
//     on a virtual X server until its window is mapped;
//   * a search: bench/search_time.cpp built into a page and natively, the first search of a run
//     and the mean of the repeated ones;
//   * the first page on a slow phone: load to window shown with the CPU slowed four times
//     (Chrome DevTools Protocol throttling), the page against an earlier build of it, the two
//     loaded in turn so that the machine's load falls on both alike.
// Run by `make web-bench`:
//   node bench/page_bench.mjs <page> <search page> <native search-time> <native rovidex> \
//       [<earlier page>]
import {execFileSync, spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const {chromium} = require('playwright-core');

const [pagePath, searchPagePath, nativeSearch, nativeProgram, earlierPagePath] =
  process.argv.slice(2);
const RUNS = 10;
const SLOW_RUNS = 15;
const SLOWDOWN = 4;
const TITLE = 'Ardumar Rovidex II Pre release';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function searchLines(text) {
  const found = {};
  for (const line of text.split('\n')) {
    const m = /^search (\S+) first (\S+) repeated (\S+)$/.exec(line.trim());
    if (m) {
      found[m[1]] = {first: Number(m[2]), repeated: Number(m[3])};
    }
  }
  return found;
}

// From the start of navigation to the frame that first paints the window, in a fresh tab; with
// slowdown, the tab's CPU runs that many times slower.
async function loadTime(browser, path, slowdown = 1) {
  const page = await browser.newPage();
  if (slowdown !== 1) {
    const session = await page.context().newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  }
  await page.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      if (document.querySelector('.rovidex-window:not([hidden])')) {
        observer.disconnect();
        requestAnimationFrame(() => { window.rovidexShownAt = performance.now(); });
      }
    }).observe(document, {subtree: true, childList: true, attributes: true});
  });
  await page.goto(pathToFileURL(path).href);
  await page.waitForFunction(() => window.rovidexShownAt !== undefined, null, {timeout: 60000});
  const time = await page.evaluate(() => window.rovidexShownAt);
  await page.close();
  return time;
}

async function pageLoads(browser) {
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    times.push(await loadTime(browser, pagePath));
  }
  return median(times);
}

// The page and the earlier one in turn, each slowed alike.
async function slowLoads(browser) {
  const now = [];
  const earlier = [];
  for (let i = 0; i < SLOW_RUNS; ++i) {
    now.push(await loadTime(browser, pagePath, SLOWDOWN));
    earlier.push(await loadTime(browser, earlierPagePath, SLOWDOWN));
  }
  return {now: median(now), earlier: median(earlier)};
}

async function pageSearch(browser) {
  const page = await browser.newPage();
  const output = [];
  page.on('console', (message) => output.push(message.text()));
  await page.goto(pathToFileURL(searchPagePath).href);
  const deadline = Date.now() + 120000;
  while (Object.keys(searchLines(output.join('\n'))).length < 2 && Date.now() < deadline) {
    await new Promise((done) => setTimeout(done, 100));
  }
  await page.close();
  return searchLines(output.join('\n'));
}

function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// The Linux program on its own virtual X server: from its start until its window is mapped.
// The server picks a free display itself and names it once it takes connections
// (-displayfd), so that neither a display in use nor a slow start makes the program fail.
async function startVirtualScreen() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'inherit', 'pipe']});
  const display = await new Promise((done, fail) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        done(`:${text.trim()}`);
      }
    });
    xvfb.on('exit', () => fail(new Error('Xvfb ended before it took connections')));
  });
  return {xvfb, display};
}

async function nativeLoads() {
  const {xvfb, display} = await startVirtualScreen();
  const env = {...process.env, DISPLAY: display};
  delete env.WAYLAND_DISPLAY;
  const times = [];
  try {
    for (let i = 0; i < RUNS; ++i) {
      const began = performance.now();
      const program = spawn(nativeProgram, [], {env, stdio: ['ignore', 'ignore', 'inherit']});
      const ended = new Promise((done) => program.on('exit', done));
      let exited = false;
      ended.then(() => { exited = true; });
      for (;;) {
        try {
          execFileSync('xdotool', ['search', '--onlyvisible', '--name', TITLE],
                       {env, stdio: 'ignore'});
          break;
        } catch {
          // A program that ended, or a window that never comes, is no time to wait for.
          if (exited || performance.now() - began > 30000) {
            program.kill();
            throw new Error(`${nativeProgram} showed no window "${TITLE}" on the virtual screen`);
          }
          await sleep(2);
        }
      }
      times.push(performance.now() - began);
      program.kill();
      await ended;
    }
  } finally {
    xvfb.kill();
  }
  return median(times);
}

const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
const pageLoad = await pageLoads(browser);
const pageSearches = await pageSearch(browser);
const slow = earlierPagePath ? await slowLoads(browser) : null;
await browser.close();
const nativeSearches = searchLines(execFileSync(nativeSearch, {encoding: 'utf8'}));
const nativeLoad = nativeProgram ? await nativeLoads() : NaN;

const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) : 'n/a');
console.log(`load to window shown: page ${pageLoad.toFixed(1)} ms, native ${nativeLoad.toFixed(1)} ms,` +
            ` ratio ${ratio(pageLoad, nativeLoad)}`);
if (slow) {
  console.log(`first page at ${SLOWDOWN}x CPU slowdown (median of ${SLOW_RUNS}): page` +
              ` ${slow.now.toFixed(1)} ms, earlier page ${slow.earlier.toFixed(1)} ms,` +
              ` ratio ${ratio(slow.now, slow.earlier)}`);
}
for (const name of Object.keys(nativeSearches)) {
  const p = pageSearches[name];
  const n = nativeSearches[name];
  if (!p) {
    console.log(`search ${name}: the page gave no time`);
    continue;
  }
  console.log(`search ${name}: first page ${p.first.toFixed(3)} ms / native ${n.first.toFixed(3)} ms` +
              ` = ${ratio(p.first, n.first)}; repeated page ${p.repeated.toFixed(4)} ms /` +
              ` native ${n.repeated.toFixed(4)} ms = ${ratio(p.repeated, n.repeated)}`);
}
