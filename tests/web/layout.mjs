// What the phone layout checks measure, in any engine: each takes the engine's way to evaluate a
// function in the page.
import assert from 'node:assert/strict';

// What a finger meets on the page now: every shown control it can use (buttons, fields, the
// list), each with the largest touch square it offers, found by the page's own hit test on a
// one-pixel grid around it (an invisible extension counts, a neighbour covering it does not),
// and for a field its text's size as laid out (zoom and transforms included). Fingers need
// 24 pixels a side; a field's text under 16 pixels makes a phone zoom in when it is touched.
export async function fingerTargets(evaluate) {
  return evaluate(() => {
    const found = [];
    // While a modal box is open, only its controls take a touch.
    const scope = document.querySelector('dialog[open]') || document;
    for (const control of scope.querySelectorAll('button, input, .rovidex-list')) {
      if (!control.checkVisibility() || control.disabled ||
          getComputedStyle(control).pointerEvents === 'none') {
        continue;
      }
      const box = control.getBoundingClientRect();
      const left = Math.floor(box.left) - 24;
      const top = Math.floor(box.top) - 24;
      const columns = Math.ceil(box.width) + 48;
      const rows = Math.ceil(box.height) + 48;
      // sums[r][c]: how many of the points above and left of (r, c) hit the control.
      const sums = Array.from({length: rows + 1}, () => new Int32Array(columns + 1));
      for (let r = 0; r < rows; ++r) {
        for (let c = 0; c < columns; ++c) {
          const hit = document.elementFromPoint(left + c + 0.5, top + r + 0.5);
          const inside = hit !== null && (hit === control || control.contains(hit)) ? 1 : 0;
          sums[r + 1][c + 1] = sums[r][c + 1] + sums[r + 1][c] - sums[r][c] + inside;
        }
      }
      const square = (r, c, side) =>
        sums[r + side][c + side] - sums[r][c + side] - sums[r + side][c] + sums[r][c] ===
        side * side;
      let side = 0;
      for (let r = 0; r < rows; ++r) {
        for (let c = 0; c < columns; ++c) {
          while (r + side < rows && c + side < columns && square(r, c, side + 1)) {
            ++side;
          }
        }
      }
      const target = {name: control.getAttribute('aria-label') || control.textContent ||
                            control.className, side};
      if (control.tagName === 'INPUT') {
        target.text = parseFloat(getComputedStyle(control).fontSize) * box.height /
                      control.offsetHeight;
      }
      found.push(target);
    }
    return found;
  });
}

// Where the window (or what the selector names) lies: wholly on the screen or not, and whether
// the page scrolls either way, which it has no need to while the window fits.
export async function placement(evaluate, selector = '.rovidex-window') {
  return evaluate((selector) => {
    const root = document.documentElement;
    const box = document.querySelector(selector).getBoundingClientRect();
    return {
      sideways: root.scrollWidth > root.clientWidth,
      downwards: root.scrollHeight > root.clientHeight,
      inside: box.left >= 0 && box.top >= 0 && box.right <= window.innerWidth &&
              box.bottom <= window.innerHeight,
    };
  }, selector);
}

export const FITS = {sideways: false, downwards: false, inside: true};

export async function checkFingerTargets(evaluate, where) {
  const targets = await fingerTargets(evaluate);
  assert.ok(targets.length > 0, `${where}: no control found`);
  for (const target of targets) {
    assert.ok(target.side >= 24, `${where}: ${target.name} takes a touch of ${target.side} pixels`);
    if (target.text !== undefined) {
      assert.ok(target.text >= 16, `${where}: ${target.name}'s text is ${target.text} pixels`);
    }
  }
}

// Every line of text on the window's surface shows whole: it ends inside its label, a caption
// too wide for its label being drawn narrowed to the label's width. The label's own box is taken
// before that drawing transform, in the page's pixels (the window may be zoomed).
export async function checkWindowLines(evaluate) {
  const lines = await evaluate(() => {
    const range = document.createRange();
    return [...document.querySelectorAll('.rovidex-window:not([hidden]) .rovidex-label')]
      .filter((label) => label.offsetParent !== null && label.textContent !== '')
      .map((label) => {
        range.selectNodeContents(label);
        const surface = label.parentElement;
        const zoom = surface.getBoundingClientRect().width / surface.offsetWidth;
        return {text: label.textContent, end: range.getBoundingClientRect().right,
                edge: label.getBoundingClientRect().left + label.offsetWidth * zoom};
      });
  });
  assert.ok(lines.length > 0, 'the window shows lines');
  for (const line of lines) {
    assert.ok(line.end <= line.edge + 0.5,
              `"${line.text}" ends at ${line.end} pixels, past its label's edge at ${line.edge}`);
  }
}

// The widest an overlay scroll bar grows, under the pointer, over a list's right edge: GTK's, in
// WebKitGTK (measured in its pictures: 14 pixels). A bar that takes room of its own is outside
// the list's inside.
export const OVERLAY_BAR = 14;

// Every line of the listing shows whole: its last character ends inside the line's text box
// (a line is cut there) and, while the list's scroll bar takes no room, left of where an overlay
// bar lies. A line narrowed to fit keeps 98 % of its width in the font's own measure (taken a
// hundred times larger, where the engine's rounding to whole pixels no longer counts), so that
// no line is crowded.
export async function checkListingLines(evaluate) {
  const lines = await evaluate((bar) => {
    const list = document.querySelector('.rovidex-list');
    const box = list.getBoundingClientRect();
    const style = getComputedStyle(list);
    const inside = box.left + list.clientLeft + list.clientWidth;
    const overlay = list.scrollHeight > list.clientHeight &&
      list.offsetWidth - list.clientWidth - parseFloat(style.borderLeftWidth) -
      parseFloat(style.borderRightWidth) < 1;
    const canvas = document.createElement('canvas').getContext('2d');
    canvas.font = parseFloat(style.fontSize) * 100 + 'px ' + style.fontFamily;
    const range = document.createRange();
    return [...list.querySelectorAll('.rovidex-item')].filter((item) => item.textContent !== '')
      .map((item) => {
        const text = item.firstChild;
        const edge = item.getBoundingClientRect().right -
                     parseFloat(getComputedStyle(item).paddingRight);
        range.setStart(text, text.length - 1);
        range.setEnd(text, text.length);
        const end = range.getBoundingClientRect().right;
        range.setStart(text, 0);
        return {text: item.textContent, end, edge: overlay ? Math.min(edge, inside - bar) : edge,
                width: range.getBoundingClientRect().width,
                natural: canvas.measureText(item.textContent).width / 100};
      });
  }, OVERLAY_BAR);
  assert.ok(lines.length > 0, 'the listing has lines');
  for (const line of lines) {
    assert.ok(line.end <= line.edge + 0.5,
              `"${line.text}" ends at ${line.end} pixels, past the list's edge at ${line.edge}`);
    assert.ok(line.width >= 0.98 * line.natural,
              `"${line.text}" is ${line.width} pixels wide, its font's ${line.natural}`);
  }
}
