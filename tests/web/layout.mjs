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
