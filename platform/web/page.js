// The page's side of the web back end: the DOM elements behind the form and its controls, and
// the browser's events handed to the C++ side, which applies the program's rules. Text crosses
// as UTF-16. The C++ side names elements by the numbers these functions hand out.
mergeInto(LibraryManager.library, {
  $Page__deps: ['$Asyncify'],
  $Page: {
    elements: [null],
    kinds: [null],
    forms: [null],
    // Set while a handler of the program waits for a message box: the window takes no event.
    suspended: false,
    hint: {pause: 500, shown: 2500},
    answeredBoxes: [],
    scale: 1,
    // Whether the key held down now is being repeated by the keyboard: a click that a key made
    // (Enter's on every press, Space's on its release) carries it.
    keyRepeat: false,

    // The window keeps its desktop layout, zoomed as a whole. On a screen narrower than it the
    // window is zoomed down to fit, so the page never scrolls sideways. On a touch screen it
    // also grows to the screen's width (at most twice, and no taller than the screen), so that
    // its controls come nearer a finger's size; the page's style reads the zoom from
    // --rovidex-scale to make up the rest.
    fit: function() {
      const desk = document.getElementById('rovidex-desk');
      desk.style.zoom = '1';
      let width = 0;
      let height = 0;
      for (const frame of desk.children) {
        width = Math.max(width, frame.offsetWidth);
        height = Math.max(height, frame.offsetHeight);
      }
      if (width === 0) {
        return;
      }
      const room = document.documentElement.clientWidth - 8;
      let most = 1;
      if (matchMedia('(pointer: coarse)').matches) {
        most = Math.max(1, Math.min(2, (document.documentElement.clientHeight - 8) / height));
      }
      Page.scale = Math.min(most, room / width);
      desk.style.zoom = String(Page.scale);
      document.documentElement.style.setProperty('--rovidex-scale', String(Page.scale));
    },

    add: function(element, kind) {
      Page.elements.push(element);
      Page.kinds.push(kind);
      element.dataset.rovidexId = String(Page.elements.length - 1);
      return Page.elements.length - 1;
    },
    idOf: function(element) {
      while (element && !(element.dataset && element.dataset.rovidexId)) {
        element = element.parentElement;
      }
      return element ? Number(element.dataset.rovidexId) : 0;
    },
    text: function(pointer, length) {
      let out = '';
      for (let i = 0; i < length; i += 4096) {
        out += String.fromCharCode.apply(
          null, HEAPU16.subarray((pointer >> 1) + i, (pointer >> 1) + Math.min(length, i + 4096)));
      }
      return out;
    },
    // Calls into the program; true when its handler now waits (a message box is open), in
    // which case the event has been dealt with.
    call: function(run) {
      if (Page.suspended) {
        return {waiting: true, result: 1};
      }
      // The window tests' driver may be waiting for this very input: only a wait that this
      // call began counts.
      const waitingBefore = Asyncify.currData;
      let result;
      try {
        result = run();
      } catch (e) {
        if (e && e.name === 'ExitStatus') {
          return {waiting: true, result: 1};
        }
        throw e;
      }
      if (Asyncify.currData && Asyncify.currData !== waitingBefore) {
        return {waiting: true, result: 1};
      }
      return {waiting: false, result: result};
    },
    // The accelerator letter shown underlined, as a desktop shows it.
    setCaption: function(element, text, accelerator) {
      element.textContent = '';
      if (accelerator < 0 || accelerator >= text.length) {
        element.textContent = text;
        return;
      }
      element.append(text.slice(0, accelerator));
      const u = document.createElement('u');
      u.textContent = text[accelerator];
      element.append(u, text.slice(accelerator + 1));
    },
    formOf: function(element) {
      return element.closest('.rovidex-window');
    },
    shown: function(element) {
      return !element.hidden && element.getClientRects().length > 0;
    },
    // The key as the program's key filter sees it.
    stroke: function(event) {
      const names = {Backspace: 1, Enter: 2, Escape: 3, Tab: 4, Delete: 5};
      let kind = names[event.key] || 0;
      let character = 0;
      if (event.key.length === 1 || (event.key.length === 2 && event.key.codePointAt(0) > 0xFFFF)) {
        character = event.key.charCodeAt(0);
        kind = kind || 6;
      }
      let letter = 0;
      if (/^Key[A-Z]$/.test(event.code)) {
        letter = event.code.charCodeAt(3);
      } else if (/^Digit[0-9]$/.test(event.code)) {
        letter = event.code.charCodeAt(5);
      }
      const special = {ArrowUp: 1, ArrowDown: 2, Insert: 3, Home: 4, End: 5, ArrowLeft: 6,
                       ArrowRight: 7, PageUp: 8, PageDown: 9};
      return {kind: kind, character: character, letter: letter,
              special: special[event.key] || 0,
              shift: (event.shiftKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.ctrlKey ? 4 : 0)};
    },
    onKeyDown: function(event) {
      if (event.isComposing) {
        return;
      }
      const control = Page.idOf(event.target);
      const form = Page.idOf(Page.formOf(event.target));
      const s = Page.stroke(event);
      const call = Page.call(() => _rovidex_key_down(form, control, s.kind, s.character, s.letter,
                                                     s.special, s.shift, event.repeat ? 1 : 0));
      if (call.waiting || call.result === 1) {
        event.preventDefault();
        event.stopPropagation();
        return;
      }
      if (call.result === 3) {
        // Copying: the copy event asks the program for the text.
        event.preventDefault();
        document.execCommand('copy');
        return;
      }
      if (call.result >= 16) {
        // The key filter typed another character in the key's place.
        event.preventDefault();
        Page.insert(event.target, String.fromCharCode(call.result - 16));
        return;
      }
      if (call.result === 2) {
        // A character the filter let through: the field takes it as typed.
        event.target.rovidexTyping = true;
      }
    },
    onKeyUp: function(event) {
      event.target.rovidexTyping = false;
      const control = Page.idOf(event.target);
      if (!control || event.repeat) {
        return;
      }
      const s = Page.stroke(event);
      Page.call(() => _rovidex_key_up(control, event.keyCode & 0xFFFF, s.shift));
    },
    insert: function(field, text) {
      const before = field.value;
      const start = field.selectionStart;
      const end = field.selectionEnd;
      const room = field.maxLength >= 0 ? field.maxLength - (before.length - (end - start)) : text.length;
      text = text.slice(0, Math.max(0, room));
      // Nothing that passed leaves the field as it was, its selection included.
      if (text.length === 0) {
        return false;
      }
      field.setRangeText(text, start, end, 'end');
      return field.value !== before;
    },
    onBeforeInput: function(event) {
      const field = event.target;
      field.rovidexBefore = {value: field.value, start: field.selectionStart, end: field.selectionEnd};
      if (field.rovidexTyping) {
        return;
      }
      // The browser's undo and redo work on the whole page: Ctrl+Z on a button would take back
      // typing in a field that no longer has the focus, perhaps one the page has disabled, with
      // none of the field's rules run. On the desktop a field is undone only from itself.
      const history = event.inputType === 'historyUndo' || event.inputType === 'historyRedo';
      if (history && (field !== document.activeElement || field.disabled)) {
        event.preventDefault();
        return;
      }
      if (event.inputType === 'insertText' || event.inputType === 'insertReplacementText') {
        // Text from an on-screen keyboard or an input method comes without key events, often
        // as whole words: each character goes through the same filter as a typed one.
        event.preventDefault();
        const control = Page.idOf(field);
        let kept = '';
        const data = event.data || (event.dataTransfer && event.dataTransfer.getData('text/plain')) || '';
        for (const character of data) {
          const code = character.length === 1 ? character.charCodeAt(0) : 0xFFFF;
          const call = Page.call(() => _rovidex_inserted(control, code));
          if (!call.waiting && call.result > 0) {
            kept += String.fromCharCode(call.result);
          }
        }
        if (Page.insert(field, kept)) {
          Page.call(() => _rovidex_changed(control, 1));
        }
      }
    },
    onInput: function(event) {
      const field = event.target;
      const typed = field.rovidexTyping;
      const control = Page.idOf(field);
      const call = Page.call(() => _rovidex_changed(control, typed ? 1 : 0));
      if (!call.waiting && call.result === 1 && field.rovidexBefore) {
        // The text did not come by typing and fails the field's check: the field keeps its text.
        const b = field.rovidexBefore;
        field.value = b.value;
        field.setSelectionRange(b.start, b.end);
      }
    },
  },

  web_set_hint_timing: function(pause, shown) {
    Page.hint.pause = pause;
    Page.hint.shown = shown;
  },

  web_initialize: function() {
    window.rovidexAnsweredBoxes = () => Page.answeredBoxes.splice(0);
    const tip = document.createElement('div');
    tip.className = 'rovidex-hint';
    tip.setAttribute('role', 'tooltip');
    tip.hidden = true;
    document.body.append(tip);
    Page.tip = tip;
    window.addEventListener('resize', Page.fit);
    // Seen before anything on the page acts on the key, the browser's own button activation
    // included.
    window.addEventListener('keydown', (event) => { Page.keyRepeat = event.repeat; }, true);
    window.addEventListener('keyup', () => { Page.keyRepeat = false; }, true);
    document.addEventListener('copy', (event) => {
      const control = Page.idOf(document.activeElement);
      if (!control || Page.kinds[control] !== 4) {
        return;
      }
      const pointer = _rovidex_copy_text(control);
      event.clipboardData.setData('text/plain', UTF16ToString(pointer));
      event.preventDefault();
    });
  },

  web_form_create__deps: ['$Page'],
  web_form_create: function(width, height) {
    const frame = document.createElement('section');
    frame.className = 'rovidex-window';
    frame.setAttribute('role', 'dialog');
    frame.hidden = true;
    const bar = document.createElement('div');
    bar.className = 'rovidex-title';
    const icon = document.createElement('img');
    icon.className = 'rovidex-icon';
    icon.alt = '';
    const link = document.querySelector('link[rel="icon"]');
    if (link) {
      icon.src = link.href;
    }
    const caption = document.createElement('span');
    caption.className = 'rovidex-caption';
    const minimise = document.createElement('button');
    minimise.type = 'button';
    minimise.className = 'rovidex-minimise';
    minimise.tabIndex = -1;
    minimise.setAttribute('aria-label', 'Minimise');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'rovidex-close';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Close');
    bar.append(icon, caption, minimise, close);
    const client = document.createElement('div');
    client.className = 'rovidex-client';
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    client.tabIndex = -1;
    // The labels are drawn on the window's surface, beneath every other control; the page's
    // lines are read out politely when a page changes them.
    const surface = document.createElement('div');
    surface.className = 'rovidex-surface';
    // What changes in the description of the control that has the focus is read out from here.
    const spoken = document.createElement('div');
    spoken.className = 'rovidex-spoken';
    spoken.setAttribute('aria-live', 'polite');
    client.append(surface);
    frame.append(bar, client, spoken);
    // A click on the window itself, on a line of text or on a disabled control (which lets
    // the pointer through) leaves the focus where it is, as on the desktop; so does a click on
    // a field's caption.
    client.addEventListener('mousedown', (event) => {
      if (event.target === client || surface.contains(event.target)) {
        event.preventDefault();
      }
    });
    surface.addEventListener('click', (event) => event.preventDefault());
    const id = Page.add(frame, 10);
    caption.id = 'rovidex-caption-' + id;
    frame.setAttribute('aria-labelledby', caption.id);
    // The browser's own question before the page is left while a game is under way. Once the
    // program has ended its window is gone from the page, and with it all there was to lose.
    const askBeforeLeaving = (event) => {
      if (frame.isConnected) {
        event.preventDefault();
        event.returnValue = true;
      }
    };
    frame.rovidex = {bar: bar, caption: caption, client: client, surface: surface, minimise: minimise,
                     spoken: spoken, askBeforeLeaving: askBeforeLeaving};
    document.getElementById('rovidex-desk').append(frame);

    frame.addEventListener('keydown', Page.onKeyDown);
    frame.addEventListener('keyup', Page.onKeyUp);
    minimise.addEventListener('click', () => Page.call(() => _rovidex_minimise(id)));
    close.addEventListener('click', () => Page.call(() => _rovidex_close(id)));
    for (const button of [minimise, close]) {
      button.addEventListener('mousedown', (event) => event.preventDefault());
    }

    // The hint: over the window and every control on it, enabled or not, once the pointer
    // has rested; a disabled control lets the pointer through to the window.
    let timer = 0;
    const hide = () => {
      clearTimeout(timer);
      Page.tip.hidden = true;
    };
    client.addEventListener('pointermove', (event) => {
      if (event.pointerType === 'touch') {
        return;
      }
      hide();
      const x = event.clientX;
      const y = event.clientY;
      timer = setTimeout(() => {
        if (!frame.rovidexHint || Page.suspended) {
          return;
        }
        Page.tip.textContent = frame.rovidexHint;
        Page.tip.hidden = false;
        const width = Page.tip.offsetWidth;
        Page.tip.style.left = Math.max(0, Math.min(x, window.innerWidth - width - 2)) + 'px';
        Page.tip.style.top = (y + 20) + 'px';
        timer = setTimeout(hide, Page.hint.shown);
      }, Page.hint.pause);
    });
    client.addEventListener('pointerleave', hide);
    client.addEventListener('pointerdown', hide);
    client.addEventListener('keydown', hide);
    return id;
  },

  web_form_destroy: function(id) {
    window.removeEventListener('beforeunload', Page.elements[id].rovidex.askBeforeLeaving);
    Page.elements[id].remove();
    Page.elements[id] = null;
  },

  web_form_set_caption: function(id, text, length) {
    const caption = Page.text(text, length);
    Page.elements[id].rovidex.caption.textContent = caption;
    document.title = caption;
  },

  web_form_set_description: function(id, text, length) {
    Page.elements[id].setAttribute('aria-description', Page.text(text, length));
  },

  web_form_set_on_top: function(id, onTop) {
    Page.elements[id].dataset.onTop = onTop ? 'yes' : 'no';
  },

  web_form_set_hint: function(id, text, length) {
    Page.elements[id].rovidexHint = Page.text(text, length).replace(/\r/g, '\n');
  },

  web_form_set_work_in_progress: function(id, inProgress) {
    const ask = Page.elements[id].rovidex.askBeforeLeaving;
    if (inProgress) {
      window.addEventListener('beforeunload', ask);
    } else {
      window.removeEventListener('beforeunload', ask);
    }
  },

  web_form_show: function(id) {
    const frame = Page.elements[id];
    frame.hidden = false;
    Page.fit();
  },

  web_form_set_minimised: function(id, minimised) {
    const frame = Page.elements[id];
    frame.classList.toggle('rovidex-minimised', !!minimised);
    frame.rovidex.client.hidden = !!minimised;
    frame.rovidex.minimise.setAttribute('aria-label', minimised ? 'Restore' : 'Minimise');
  },

  web_form_set_minimise_box: function(id, shown) {
    Page.elements[id].rovidex.minimise.hidden = !shown;
  },

  web_form_focus_itself: function(id) {
    Page.elements[id].rovidex.client.focus();
  },

  web_control_create: function(form, kind) {
    const frame = Page.elements[form];
    let element;
    if (kind === 0) {
      element = document.createElement('label');
      element.className = 'rovidex-label';
    } else if (kind === 1 || kind === 3) {
      // The number fields: a numeric keyboard on a phone, nothing remembered or corrected.
      element = document.createElement('input');
      element.type = 'text';
      element.inputMode = 'numeric';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocorrect', 'off');
      element.setAttribute('autocapitalize', 'off');
      element.className = kind === 1 ? 'rovidex-edit' : 'rovidex-spin-field';
      element.addEventListener('beforeinput', Page.onBeforeInput);
      element.addEventListener('input', Page.onInput);
      if (kind === 3) {
        element.setAttribute('role', 'spinbutton');
      }
    } else if (kind === 2) {
      element = document.createElement('button');
      element.type = 'button';
      element.className = 'rovidex-button';
    } else {
      element = document.createElement('div');
      element.className = 'rovidex-list';
      element.setAttribute('role', 'listbox');
      element.tabIndex = 0;
    }
    let outer = element;
    if (kind === 3) {
      // The spin field: the text field and its two arrows, which never take the focus.
      outer = document.createElement('div');
      outer.className = 'rovidex-spin';
      const arrows = document.createElement('div');
      arrows.className = 'rovidex-arrows';
      for (const step of [1, -1]) {
        const arrow = document.createElement('button');
        arrow.type = 'button';
        arrow.tabIndex = -1;
        arrow.setAttribute('aria-hidden', 'true');
        arrow.className = step > 0 ? 'rovidex-up' : 'rovidex-down';
        arrow.addEventListener('mousedown', (event) => event.preventDefault());
        arrow.addEventListener('click', () => Page.call(() => _rovidex_spin_step(id, step)));
        arrows.append(arrow);
      }
      outer.append(element, arrows);
      outer.addEventListener('wheel', (event) => {
        if (!element.disabled && event.deltaY !== 0) {
          event.preventDefault();
          Page.call(() => _rovidex_spin_step(id, event.deltaY < 0 ? 1 : -1));
        }
      }, {passive: false});
    }
    const id = Page.add(outer, kind);
    outer.rovidexInput = element;
    element.dataset.rovidexId = String(id);
    if (kind === 0) {
      frame.rovidex.surface.append(outer);
    } else {
      frame.rovidex.client.append(outer);
    }
    if (kind === 2) {
      // The click's detail counts the pointer's quick clicks; it is 0 when a key made the click.
      element.addEventListener('click', (event) => Page.call(
        () => _rovidex_click(id, event.detail, Page.keyRepeat ? 1 : 0)));
      element.addEventListener('mousedown', (event) => {
        if (Page.call(() => _rovidex_press_takes_focus(event.detail)).result === 0) {
          event.preventDefault();
        }
      });
    }
    if (kind === 1 || kind === 3) {
      element.id = 'rovidex-field-' + id;
      element.addEventListener('blur', () => Page.call(() => _rovidex_blur(id)));
    }
    return id;
  },

  web_control_destroy: function(id) {
    Page.elements[id].remove();
    Page.elements[id] = null;
  },

  web_control_set_enabled: function(id, enabled) {
    const outer = Page.elements[id];
    outer.classList.toggle('rovidex-disabled', !enabled);
    for (const element of outer.querySelectorAll('input, button')) {
      element.disabled = !enabled;
    }
    if (outer.matches('input, button')) {
      outer.disabled = !enabled;
    }
    if (Page.kinds[id] === 4) {
      outer.tabIndex = enabled ? 0 : -1;
      outer.setAttribute('aria-disabled', String(!enabled));
    }
  },

  web_control_set_visible: function(id, visible) {
    Page.elements[id].hidden = !visible;
  },

  web_control_focus: function(id, select) {
    const input = Page.elements[id].rovidexInput;
    input.focus();
    if (select && input.select) {
      input.select();
    }
  },

  web_focused_control: function(form) {
    const active = document.activeElement;
    if (!active || !Page.elements[form].contains(active)) {
      return 0;
    }
    return Page.idOf(active);
  },

  web_control_set_bounds: function(id, left, top, width, height) {
    const style = Page.elements[id].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  web_control_set_name: function(id, text, length) {
    Page.elements[id].rovidexInput.setAttribute('aria-label', Page.text(text, length));
  },

  web_control_set_description: function(id, text, length) {
    const input = Page.elements[id].rovidexInput;
    const description = Page.text(text, length);
    if (input.getAttribute('aria-description') === description) {
      return;
    }
    input.setAttribute('aria-description', description);
    // A screen reader reads the description as the control takes the focus; a change while it
    // has the focus is read out through the window's polite live region.
    if (document.activeElement === input) {
      Page.formOf(input).rovidex.spoken.textContent = description;
    }
  },

  web_control_place_in_tab_order: function(id) {
    // The reading order is the tab order: the controls stand in the page in that order.
    const outer = Page.elements[id];
    outer.parentElement.append(outer);
  },

  web_set_caption: function(id, text, length, accelerator) {
    Page.setCaption(Page.elements[id], Page.text(text, length), accelerator);
  },

  web_set_value: function(id, text, length) {
    Page.elements[id].rovidexInput.value = Page.text(text, length);
  },

  web_get_value: function(id, buffer, capacity) {
    const value = Page.elements[id].rovidexInput.value;
    const length = Math.min(value.length, capacity);
    for (let i = 0; i < length; ++i) {
      HEAPU16[(buffer >> 1) + i] = value.charCodeAt(i);
    }
    return value.length;
  },

  web_set_max_length: function(id, length) {
    Page.elements[id].rovidexInput.maxLength = length;
  },

  web_label_set_centred: function(id, centred) {
    Page.elements[id].classList.toggle('rovidex-centred', !!centred);
  },

  web_label_set_for: function(id, field) {
    Page.elements[id].htmlFor = Page.elements[field].rovidexInput.id;
  },

  web_label_widths: function(id, natural, available) {
    // The caption's natural width, measured unscaled, and the width the label gives it.
    const label = Page.elements[id];
    if (!Page.canvas) {
      // Every label has the window's face: read from the first, as reading each label's style
      // would make the browser work out the whole page's style once per label it creates.
      Page.canvas = document.createElement('canvas').getContext('2d');
      const style = getComputedStyle(label);
      Page.canvas.font = style.fontSize + ' ' + style.fontFamily;
    }
    HEAPF64[natural >> 3] = Page.canvas.measureText(label.textContent).width;
    HEAPF64[available >> 3] = parseFloat(label.style.width) || 0;
  },

  web_label_set_scale: function(id, scale) {
    const label = Page.elements[id];
    label.style.setProperty('--narrowing', String(scale));
    label.classList.toggle('rovidex-narrowed', scale < 1);
  },

  web_spin_set_range: function(id, minimum, maximum) {
    const field = Page.elements[id].rovidexInput;
    field.setAttribute('aria-valuemin', String(minimum));
    field.setAttribute('aria-valuemax', String(maximum));
  },

  web_list_clear: function(id) {
    Page.elements[id].textContent = '';
  },

  web_list_add: function(id, text, length) {
    const item = document.createElement('div');
    item.className = 'rovidex-item';
    item.setAttribute('role', 'option');
    item.textContent = Page.text(text, length);
    Page.elements[id].append(item);
  },

  web_list_set_item_height: function(id, height) {
    Page.elements[id].style.setProperty('--item-height', height + 'px');
  },

  web_beep: function() {
    // A short quiet tone, as the desktop's refusal sound; silent where audio is not allowed.
    try {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      Page.audio = Page.audio || new AudioContext();
      const tone = Page.audio.createOscillator();
      const gain = Page.audio.createGain();
      gain.gain.value = 0.05;
      tone.frequency.value = 800;
      tone.connect(gain).connect(Page.audio.destination);
      tone.start();
      tone.stop(Page.audio.currentTime + 0.08);
    } catch (e) {
      // No sound: the refusal still keeps the character out.
    }
  },

  web_decimal_separator: function() {
    const formatted = (1.5).toLocaleString(navigator.language);
    return formatted.charCodeAt(1);
  },

  // A modal box over the page: the call stack of the program waits (Asyncify) until OK.
  web_message_box__deps: ['$Page', '$Asyncify'],
  web_message_box: function(text, length, title, titleLength, error) {
    if (Asyncify.state === Asyncify.State.Normal && Asyncify.currData) {
      // The call stack is suspended already, which only the window tests' driver does while it
      // waits for the browser's input: the box cannot suspend it again, so it is answered with
      // OK at once and kept for the driver to read.
      const frame = document.querySelector('.rovidex-window');
      Page.answeredBoxes.push({
        error: !!error, text: Page.text(text, length),
        minimised: !!frame && frame.classList.contains('rovidex-minimised'),
        caption: frame ? frame.rovidex.caption.textContent : '',
      });
      if (Module['_rovidex_driver_box_opened']) {
        Module['_rovidex_driver_box_opened']();
      }
      return;
    }
    return Asyncify.handleSleep(function(wakeUp) {
      const message = Page.text(text, length).replace(/\r/g, '\n');
      const heading = Page.text(title, titleLength);
      const returnTo = document.activeElement;
      const box = document.createElement('dialog');
      box.className = 'rovidex-box';
      const bar = document.createElement('div');
      bar.className = 'rovidex-title';
      const caption = document.createElement('span');
      caption.className = 'rovidex-caption';
      caption.id = 'rovidex-box-title';
      caption.textContent = heading;
      bar.append(caption);
      const body = document.createElement('div');
      body.className = 'rovidex-box-body';
      const icon = document.createElement('div');
      icon.className = error ? 'rovidex-box-icon rovidex-error' : 'rovidex-box-icon rovidex-information';
      icon.setAttribute('role', 'img');
      icon.setAttribute('aria-label', error ? 'Error' : 'Information');
      icon.textContent = error ? '\u00D7' : 'i';
      const words = document.createElement('p');
      words.id = 'rovidex-box-text';
      words.textContent = message;
      body.append(icon, words);
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.className = 'rovidex-button rovidex-ok';
      ok.textContent = 'OK';
      const buttons = document.createElement('div');
      buttons.className = 'rovidex-box-buttons';
      buttons.append(ok);
      box.append(bar, body, buttons);
      box.setAttribute('aria-labelledby', caption.id);
      box.setAttribute('aria-describedby', words.id);
      document.body.append(box);
      Page.suspended = true;
      const answer = () => {
        box.close();
        box.remove();
        Page.suspended = false;
        if (returnTo && returnTo.isConnected && !returnTo.disabled) {
          returnTo.focus();
        }
        wakeUp(0);
      };
      ok.addEventListener('click', answer);
      // Escape and Enter answer it too, as on the desktop; the dialog's own cancel is this.
      box.addEventListener('cancel', (event) => {
        event.preventDefault();
        answer();
      });
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          answer();
        }
        event.stopPropagation();
      });
      box.showModal();
      ok.focus();
    });
  },
});
