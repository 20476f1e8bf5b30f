// The program beside the floor, the smallest program of each toolkit (bench/floor), as ratios
// (not a test: nothing here passes or fails). Every figure is measured with the program and its
// floor in turn, in one run, so that the machine's load falls on both alike; a row gives the
// median of each, the median of the ratios of the pairs and the middle half of those ratios
// (how far the load scattered them).
//   * Linux and Windows under Wine, start to painted: from just before the process is started
//     to the last image it hands the X server before it goes quiet, that is the first whole
//     frame of its window on the screen. bench/floor/paint_mark.cpp, loaded into the program
//     and the floor alike, writes the moment of each image; both run on a virtual X server of
//     their own, and Wine with its server already up (a warm server, as on a desktop where
//     Wine has run before).
//   * the page, its first page: from the start of navigation to the frame that first paints the
//     window, in headless Chromium, at full speed and with the CPU slowed four times (Chrome
//     DevTools Protocol throttling), the floor an Emscripten page showing one label.
//   * the page's size, the file the browser reads.
//   * the first search of a fresh process, for a target no nine presses reach, and the same
//     search repeated, against a plain breadth-first walk over the boards (bench/search_first).
// Run by `make bench`:
//   node bench/bench.mjs <native build> <Windows build> <page build>
// BENCH_PAIRS sets the number of pairs (15), BENCH_ONLY a part of the rows (linux, wine, page,
// search, separated by commas).
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const {chromium} = require('playwright-core');

const [nativeBuild, windowsBuild, webBuild] = process.argv.slice(2).map((p) => path.resolve(p));
const PAIRS = Number(process.env.BENCH_PAIRS || 15);
// BENCH_ONLY=linux,wine,page,search: only those rows.
const ONLY = (process.env.BENCH_ONLY || 'linux,wine,page,search').split(',');
const SLOWDOWN = 4;
// A window that hands X no image for this long after its last one is painted: well under the
// half second after which a field's caret first blinks, well over the gaps inside one frame.
const QUIET_MS = 200;
const WINDOW_FONT = '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'rovidex-bench-'));
const paintMark = path.join(nativeBuild, 'bench/floor/paint-mark.so');

// The value below which the share q of the values lie, between the two nearest.
function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (sorted.length - 1) * q;
  const below = Math.floor(at);
  const above = Math.min(below + 1, sorted.length - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - below);
}

function median(values) {
  return quantile(values, 0.5);
}

function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// The program and the floor in turn, PAIRS times, each measured by measure(which); which goes
// first changes every pair.
async function paired(measure) {
  const program = [];
  const floor = [];
  for (let i = 0; i < PAIRS; ++i) {
    if (i % 2 === 0) {
      program.push(await measure('program'));
      floor.push(await measure('floor'));
    } else {
      floor.push(await measure('floor'));
      program.push(await measure('program'));
    }
  }
  const ratios = program.map((p, i) => p / floor[i]);
  // The middle half of the pairs' ratios: how far this machine let them scatter.
  return {program: median(program), floor: median(floor), ratio: median(ratios),
          spread: [quantile(ratios, 0.25), quantile(ratios, 0.75)]};
}

// ---- X: a virtual screen, and start to painted ----------------------------------------------

async function startVirtualScreen() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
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

let markCount = 0;

// Starts command with the paint mark loaded and waits until the process named program (a part
// of its command line) has handed X an image and then none for QUIET_MS; the time from the
// start to that last image, in ms. The process is ended then.
async function startToPainted(command, args, env, program) {
  const mark = path.join(work, `mark-${++markCount}`);
  const runEnv = {...env, PAINT_MARK: mark, PAINT_MARK_PROGRAM: program,
                  LD_PRELOAD: [paintMark, env.LD_PRELOAD].filter(Boolean).join(' ')};
  const began = process.hrtime.bigint();
  const child = spawn(command, args, {env: runEnv, stdio: ['ignore', 'ignore', 'ignore'],
                                      detached: true});
  let exited = false;
  const ended = new Promise((done) => child.on('exit', () => { exited = true; done(); }));
  let last = null;
  let seenAt = 0;
  try {
    for (;;) {
      await sleep(5);
      const lines = fs.existsSync(mark) ? fs.readFileSync(mark, 'utf8').trim().split('\n') : [];
      const newest = lines.length && lines[0] ? BigInt(lines[lines.length - 1].split(' ')[0]) : null;
      const now = performance.now();
      if (newest !== null && newest !== last) {
        last = newest;
        seenAt = now;
      } else if (last !== null && now - seenAt >= QUIET_MS) {
        break;
      }
      if (exited) {
        throw new Error(`${program} ended before its window was painted`);
      }
      if (last === null && Number(process.hrtime.bigint() - began) > 60e9) {
        throw new Error(`${program} painted no window within a minute`);
      }
    }
  } finally {
    if (!exited) {
      process.kill(-child.pid, 'SIGKILL');
    }
    await ended;
  }
  return Number(last - began) / 1e6;
}

async function linuxStart(display) {
  const env = {...process.env, DISPLAY: display};
  delete env.WAYLAND_DISPLAY;
  const programs = {program: path.join(nativeBuild, 'app/rovidex'),
                    floor: path.join(nativeBuild, 'bench/floor/floor')};
  const measure = (which) => startToPainted(programs[which], [], env, programs[which]);
  await measure('program'); // the files in the page cache for both alike
  await measure('floor');
  return paired(measure);
}

// ---- Wine ------------------------------------------------------------------------------------

function wineEnvironment(display, prefix) {
  const env = {...process.env, DISPLAY: display, WINEPREFIX: prefix, WINEDEBUG: '-all',
               WINEDLLOVERRIDES: 'mscoree,mshtml,winemenubuilder.exe=d',
               // The window font's widths as Windows hints them (see scripts/wine-prefix).
               FREETYPE_PROPERTIES: 'truetype:interpreter-version=35'};
  delete env.WAYLAND_DISPLAY;
  return env;
}

function bounded(command, args, env, seconds) {
  execFileSync(command, args, {env, stdio: 'ignore', timeout: seconds * 1000});
}

// Ends the prefix's server, if one is up, and waits until it has gone.
function endWineServer(env) {
  try {
    bounded('wineserver', ['-k'], env, 30);
  } catch {
    return; // no server was running
  }
  bounded('wineserver', ['-w'], env, 30);
}

// A prefix of the bench's own that draws on X (the tests' prefix uses Wine's null display
// driver), with the window font's stand-in as in the tests; made once, kept in the build.
function prepareWine(env) {
  const prefix = env.WINEPREFIX;
  const ready = path.join(prefix, '.rovidex-bench-1');
  if (!fs.existsSync(ready)) {
    console.error(`making the Wine prefix ${prefix} (once)`);
    endWineServer(env);
    fs.rmSync(prefix, {recursive: true, force: true});
    bounded('wine', ['wineboot', '--init'], env, 300);
    bounded('wineserver', ['-w'], env, 300);
    bounded('wine', ['reg', 'add', 'HKCU\\Software\\Wine\\Fonts\\Replacements', '/v',
                     'Microsoft Sans Serif', '/d', 'Liberation Sans', '/f'], env, 60);
    bounded('wine', ['reg', 'add', 'HKCU\\Software\\Wine\\WineDbg', '/v', 'ShowCrashDialog',
                     '/t', 'REG_DWORD', '/d', '0', '/f'], env, 60);
    const fonts = '/usr/share/wine/fonts';
    const into = path.join(prefix, 'drive_c/windows/Fonts');
    for (const name of fs.existsSync(fonts) ? fs.readdirSync(fonts) : []) {
      fs.copyFileSync(path.join(fonts, name), path.join(into, name));
    }
    fs.copyFileSync(WINDOW_FONT, path.join(into, path.basename(WINDOW_FONT)));
    bounded('wineserver', ['-w'], env, 60);
    fs.writeFileSync(ready, '');
  }
  // The server of an earlier run may be drawing on a screen that is gone: a new one, kept up
  // until the bench ends it, with the prefix's own processes started on this screen.
  endWineServer(env);
  try {
    bounded('wineserver', ['-p'], env, 30);
  } catch {
    // The server's starter does not always end with 0 when the server is up; wineboot below
    // fails if it is not.
  }
  bounded('wine', ['wineboot'], env, 300);
}

async function wineStart(display) {
  const env = wineEnvironment(display, path.join(windowsBuild, 'bench-wine-prefix'));
  prepareWine(env);
  const programs = {program: path.join(windowsBuild, 'app/rovidex.exe'),
                    floor: path.join(windowsBuild, 'bench/floor/floor.exe')};
  const measure = (which) =>
    startToPainted('wine', [programs[which]], env, path.basename(programs[which]));
  try {
    await measure('program');
    await measure('floor');
    return await paired(measure);
  } finally {
    endWineServer(env);
  }
}

// ---- The page --------------------------------------------------------------------------------

// From the start of navigation to the frame that first paints the window, in a fresh tab; with
// slowdown, the tab's CPU runs that many times slower. As bench/page_bench.mjs times it.
async function loadTime(browser, page, slowdown) {
  const tab = await browser.newPage();
  if (slowdown !== 1) {
    const session = await tab.context().newCDPSession(tab);
    await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  }
  await tab.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      if (document.querySelector('.rovidex-window:not([hidden])')) {
        observer.disconnect();
        requestAnimationFrame(() => { window.rovidexShownAt = performance.now(); });
      }
    }).observe(document, {subtree: true, childList: true, attributes: true});
  });
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForFunction(() => window.rovidexShownAt !== undefined, null, {timeout: 60000});
  const time = await tab.evaluate(() => window.rovidexShownAt);
  await tab.close();
  return time;
}

const pages = {program: path.join(webBuild, 'rovidex.html'),
               floor: path.join(webBuild, 'bench/floor/floor.html')};

async function pageStart(slowdown) {
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium',
                                         args: ['--no-sandbox']});
  try {
    const measure = (which) => loadTime(browser, pages[which], slowdown);
    await measure('program');
    await measure('floor');
    return await paired(measure);
  } finally {
    await browser.close();
  }
}

// ---- The first search ------------------------------------------------------------------------

async function searches() {
  const tool = path.join(nativeBuild, 'bench/search-first');
  const run = (kind) => {
    const m = /^first (\S+) warm (\S+)$/.exec(execFileSync(tool, [kind], {encoding: 'utf8'}).trim());
    return {first: Number(m[1]), warm: Number(m[2])};
  };
  const pairs = [];
  for (let i = 0; i < PAIRS; ++i) {
    const [a, b] = i % 2 === 0 ? ['search', 'walk'] : ['walk', 'search'];
    const results = {[a]: run(a)};
    results[b] = run(b);
    pairs.push(results);
  }
  const row = (key) => {
    const ratios = pairs.map((r) => r.search[key] / r.walk[key]);
    return {program: median(pairs.map((r) => r.search[key])),
            floor: median(pairs.map((r) => r.walk[key])), ratio: median(ratios),
            spread: [quantile(ratios, 0.25), quantile(ratios, 0.75)]};
  };
  return {first: row('first'), warm: row('warm')};
}

// ---- The table -------------------------------------------------------------------------------

const rows = [];
if (ONLY.includes('linux') || ONLY.includes('wine')) {
  const {xvfb, display} = await startVirtualScreen();
  try {
    if (ONLY.includes('linux')) {
      rows.push(['Linux, start to painted', 'ms', await linuxStart(display), '1.20']);
    }
    if (ONLY.includes('wine')) {
      rows.push(['Windows under Wine, start to painted (warm server)', 'ms',
                 await wineStart(display), '1.30']);
    }
  } finally {
    xvfb.kill();
  }
}
if (ONLY.includes('page')) {
  rows.push(['the page, first page at 1x', 'ms', await pageStart(1), '']);
  rows.push([`the page, first page at ${SLOWDOWN}x slowed CPU`, 'ms', await pageStart(SLOWDOWN),
             '1.30']);
  const programSize = fs.statSync(pages.program).size;
  const floorSize = fs.statSync(pages.floor).size;
  rows.push(['the page\'s size', 'B', {program: programSize, floor: floorSize,
                                        ratio: programSize / floorSize}, '150,000 B']);
}
if (ONLY.includes('search')) {
  const search = await searches();
  rows.push(['first search of a fresh process (out of reach at 9) / plain walk', 'ms',
             search.first, '0.50']);
  rows.push(['the same search repeated (warm, median) / plain walk', 'ms', search.warm, '']);
}

const number = (value, unit) =>
  unit === 'B' ? Math.round(value).toLocaleString('en-US')
               : value < 0.1 ? value.toFixed(4) : value < 10 ? value.toFixed(2) : value.toFixed(1);
const header = ['', 'program', 'floor', 'ratio', 'middle half', 'target'];
const lines = rows.map(([name, unit, r, target]) =>
  [name, `${number(r.program, unit)} ${unit}`, `${number(r.floor, unit)} ${unit}`,
   r.ratio.toFixed(2), r.spread ? r.spread.map((x) => x.toFixed(2)).join('-') : '',
   target ? `<= ${target}` : '']);
const widths = header.map((h, i) => Math.max(h.length, ...lines.map((l) => l[i].length)));
const format = (cells) =>
  cells.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
console.log(`medians of ${PAIRS} pairs, program and floor in turn; ratio: the median of the pairs' ratios, ` +
            'and the middle half of them');
console.log(format(header));
for (const line of lines) {
  console.log(format(line));
}
fs.rmSync(work, {recursive: true, force: true});
