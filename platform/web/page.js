// The page's side of the web back end: the DOM elements behind the form and its controls, and
// the browser's events handed to the C++ side, which applies the program's rules. Text crosses
// as UTF-16. The C++ side names elements by the numbers these functions hand out. The codes
// both sides use (kinds of control, keys, modifier bits, answers to a key) are PageCode's, which
// the build makes from page_codes.h. What only the test pages carry is between
// `#if ROVIDEX_TEST_HOOKS == 1` and `#endif`.
mergeInto(LibraryManager.library, {
  $Page__deps: ['$PageCode'],
  // Making the measuring context and setting up the face in it is most of the cost of the first
  // caption the window measures. It is done as soon as the face has loaded, while the browser
  // is still compiling the program, which cannot start before both are ready.
  $Page__postset: "document.fonts.load(Page.face()).then(() => Page.measurer().measureText('0'));",
  $Page: {
    elements: [null],
    kinds: [null],
    forms: [null],
    // Set while a handler of the program waits for a message box: the window takes no event.
    suspended: false,
    // The hint's timing, as the program gives it at start-up (web_set_hint_timing).
    hint: {pause: 0, shown: 0},
#if ROVIDEX_TEST_HOOKS == 1
    answeredBoxes: [],
    // While the tests' driver records them: each caption a window is given, with how the
    // window looks at that moment.
    captionsShown: null,
#endif
    scale: 1,
    // What measures captions in the window's face (web_label_widths); see measurer.
    measuring: null,
    // Whether the key held down now is being repeated by the keyboard: a click that a key made
    // (Enter's on every press, Space's on its release) carries it.
    keyRepeat: false,
    // The platform's own words and their language, as the program hands them over (the
    // player's language); English until then.
    words: {information: 'Information', error: 'Error', minimise: 'Minimise', restore: 'Restore',
            close: 'Close', ended: 'The program has ended.', startAgain: 'Start again'},
    language: 'en',
    // How long a line stays in a window's live region once it has been handed to the screen
    // reader, which takes it at once: it is not there to be found again later.
    spokenFor: 1000,

    // The window keeps its desktop layout, zoomed as a whole. On a screen narrower than it the
    // window is zoomed down to fit, so the page never scrolls sideways. On a touch screen it
    // also grows to the screen's width (at most twice, and no taller than the screen), so that
    // its controls come nearer a finger's size; the page's style reads the zoom from
    // --rovidex-scale to make up the rest.
    fit: function() {
      const desk = document.getElementById('rovidex-desk');
      const root = document.documentElement;
      // Measured unzoomed. The zoom and the scale are written only when they change: either
      // makes the browser work out the style of the whole page anew.
      const zoomBefore = desk.style.zoom || '1';
      if (zoomBefore !== '1') {
        desk.style.zoom = '1';
      }
      let width = 0;
      let height = 0;
      // Only the program's windows. Once it has ended, the desk holds the note that says so,
      // which takes the last zoom as its own (--rovidex-scale): a desk zoomed to the note too
      // would zoom it twice over.
      for (const frame of desk.querySelectorAll(':scope > .rovidex-window')) {
        width = Math.max(width, frame.offsetWidth);
        height = Math.max(height, frame.offsetHeight);
      }
      if (width === 0) {
        desk.style.zoom = zoomBefore === '1' ? '' : zoomBefore;
        return;
      }
      const room = root.clientWidth - 8;
      let most = 1;
      if (matchMedia('(pointer: coarse)').matches) {
        most = Math.max(1, Math.min(2, (root.clientHeight - 8) / height));
      }
      Page.scale = Math.min(most, room / width);
      const zoom = String(Page.scale);
      if ((desk.style.zoom || '1') !== zoom) {
        desk.style.zoom = zoom;
      }
      // The style reads 1 while the scale is unset.
      if ((root.style.getPropertyValue('--rovidex-scale') || '1') !== zoom) {
        root.style.setProperty('--rovidex-scale', zoom);
      }
    },

    // Every label has the window's face, the page's own (its body's). It is read from its rule,
    // alone in a style element of its own, not from a label's style: that would make the
    // browser work out the whole page's style while the program is still making the window, a
    // second time before the window's first layout.
    face: function() {
      return document.getElementById('rovidex-face').sheet.cssRules[0].style.font;
    },
    measurer: function() {
      if (!Page.measuring) {
        Page.measuring = document.createElement('canvas').getContext('2d');
        Page.measuring.font = Page.face();
      }
      return Page.measuring;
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
    // Calls into the program; true when its handler opened a message box, in which case the
    // event has been dealt with: the box holds the window until it is closed.
    call: function(run) {
      if (Page.suspended) {
        return {waiting: true, result: 1};
      }
      let result;
      try {
        result = run();
      } catch (e) {
        if (e && e.name === 'ExitStatus') {
          return {waiting: true, result: 1};
        }
        throw e;
      }
      if (Page.suspended) {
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
    // Names an element with a platform word, marked with the word's language within the
    // Hungarian page.
    nameInPlatformWords: function(element, word) {
      element.setAttribute('aria-label', Page.words[word]);
      element.lang = Page.language;
    },
    say: function(frame, text) {
      const spoken = frame.rovidex.spoken;
      clearTimeout(spoken.rovidexTimer);
      spoken.textContent = text;
      spoken.rovidexTimer = setTimeout(() => { spoken.textContent = ''; }, Page.spokenFor);
    },
    // The list's active line, which a screen reader reads as the player moves through the
    // list, shown selected as a desktop list shows its current line. Empty lines are passed
    // over: they hold nothing to read.
    setActiveOption: function(list, option) {
      const previous = list.querySelector('[aria-selected="true"]');
      if (previous) {
        previous.setAttribute('aria-selected', 'false');
      }
      if (!option) {
        list.removeAttribute('aria-activedescendant');
        return;
      }
      option.setAttribute('aria-selected', 'true');
      list.setAttribute('aria-activedescendant', option.id);
      option.scrollIntoView({block: 'nearest'});
    },
    // A list's lines within its width. A line too long for the list in the font's own widths
    // is cut at its edge, as in a desktop list box. One that is wider only because the browser
    // lays the glyphs out at whole pixels (WebKit does: the listing's longest line grows from
    // 260 to 282 pixels) is drawn with its letters closer, to fit, as a label is narrowed rather
    // than cut. While the list scrolls and its scroll bar takes no room (an overlay bar, over
    // the lines' ends), the list keeps room on its right for the bar.
    fitLines: function(list) {
      const items = [...list.children];
      list.classList.remove('rovidex-bar-room');
      if (items.length === 0 || list.offsetWidth === 0) {
        return;
      }
      const style = getComputedStyle(list);
      const borders = parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
      const padding = getComputedStyle(items[0]);
      const textRoom = () =>
        items[0].clientWidth - parseFloat(padding.paddingLeft) - parseFloat(padding.paddingRight);
      const whole = textRoom();
      list.classList.toggle('rovidex-bar-room', list.scrollHeight > list.clientHeight &&
                                                list.offsetWidth - list.clientWidth - borders < 1);
      const room = textRoom();
      // The font's own widths, measured a hundred times larger, where whole pixels no longer
      // count.
      if (!Page.listCanvas) {
        Page.listCanvas = document.createElement('canvas').getContext('2d');
        Page.listCanvas.font = parseFloat(style.fontSize) * 100 + 'px ' + style.fontFamily;
      }
      const range = document.createRange();
      // A line's width as laid out, in the list's own pixels (a zoom leaves it as it is).
      const laidOut = (item) => {
        range.selectNodeContents(item);
        return range.getBoundingClientRect().width * item.offsetWidth /
               item.getBoundingClientRect().width;
      };
      for (const item of items) {
        const text = item.textContent;
        item.style.letterSpacing = '';
        if (text === '' || laidOut(item) <= room ||
            Page.listCanvas.measureText(text).width / 100 > whole) {
          continue;
        }
        // Each letter gives up an even share of what is over; once more for what the browser's
        // own rounding of the spacing leaves.
        let spacing = 0;
        for (let pass = 0; pass < 2; ++pass) {
          const over = laidOut(item) - room;
          if (over <= 0) {
            break;
          }
          spacing -= over / text.length;
          item.style.letterSpacing = spacing + 'px';
        }
      }
    },

    // Up, Down, Home, End, Page Up and Page Down, as a desktop list moves its current line;
    // true when the key was one of them.
    moveInList: function(list, event) {
      if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
        return false;
      }
      const lines = [...list.children];
      const options = lines.filter((line) => line.getAttribute('role') === 'option');
      if (options.length === 0) {
        return false;
      }
      const current = options.indexOf(list.querySelector('[aria-selected="true"]'));
      const lineOf = (option) => lines.indexOf(option);
      // A page is one line less than the list shows, so that one line stays in view.
      const page = Math.max(1, Math.floor(list.clientHeight / (lines[0].offsetHeight || 1)) - 1);
      let next;
      switch (event.key) {
      case 'ArrowDown': next = current + 1; break;
      case 'ArrowUp': next = current - 1; break;
      case 'Home': next = 0; break;
      case 'End': next = options.length - 1; break;
      case 'PageDown': {
        const last = current < 0 ? page : lineOf(options[current]) + page;
        next = Math.max(current + 1, options.findLastIndex((o) => lineOf(o) <= last));
        break;
      }
      case 'PageUp': {
        const first = current < 0 ? 0 : lineOf(options[current]) - page;
        next = Math.min(current - 1, options.findIndex((o) => lineOf(o) >= first));
        break;
      }
      default:
        return false;
      }
      Page.setActiveOption(list, options[Math.max(0, Math.min(options.length - 1, next))]);
      return true;
    },
    formOf: function(element) {
      return element.closest('.rovidex-window');
    },
    shown: function(element) {
      return !element.hidden && element.getClientRects().length > 0;
    },
    // The text of the program's own copy while the browser's copy that carries it runs.
    pendingCopy: null,
    copy: function(text) {
      Page.pendingCopy = text;
      try {
        document.execCommand('copy');
      } finally {
        Page.pendingCopy = null;
      }
    },

    // The list's context menu: the copy of every line, as Ctrl+C makes it, and the copy of the
    // window's commands, as Ctrl+Shift+C makes it. A right click opens it, or a long press on
    // a touch screen; a click elsewhere, Escape or Tab closes it.
    menu: null,
    longPressMs: 500,
    closeMenu: function(returnFocus) {
      const menu = Page.menu;
      if (!menu) {
        return;
      }
      Page.menu = null;
      menu.remove();
      document.removeEventListener('pointerdown', menu.rovidexOutside, true);
      if (returnFocus && menu.rovidexList.isConnected) {
        menu.rovidexList.focus();
      }
    },
    openMenu: function(list, id, x, y) {
      if (Page.menu || Page.suspended || list.getAttribute('aria-disabled') === 'true') {
        return;
      }
      const captions = [0, 1].map((entry) => UTF16ToString(_rovidex_list_menu_caption(id, entry)));
      if (captions.every((caption) => caption === '')) {
        return;
      }
      const menu = document.createElement('div');
      menu.className = 'rovidex-menu';
      menu.setAttribute('role', 'menu');
      const actions = [
        () => Page.copy(UTF16ToString(_rovidex_copy_text(id))),
        () => Page.call(() => _rovidex_copy_commands(id)),
      ];
      captions.forEach((caption, entry) => {
        const item = document.createElement('button');
        item.type = 'button';
        item.className = 'rovidex-menu-item';
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        item.textContent = caption;
        item.addEventListener('click', () => {
          Page.closeMenu(true);
          actions[entry]();
        });
        menu.append(item);
      });
      menu.addEventListener('keydown', (event) => {
        const items = [...menu.children];
        const at = items.indexOf(document.activeElement);
        if (event.key === 'Escape' || event.key === 'Tab') {
          Page.closeMenu(true);
        } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
          const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
          items[(at + step) % items.length].focus();
        } else {
          return;
        }
        event.preventDefault();
        event.stopPropagation();
      });
      menu.rovidexList = list;
      menu.rovidexOutside = (event) => {
        if (!menu.contains(event.target)) {
          Page.closeMenu(false);
        }
      };
      document.addEventListener('pointerdown', menu.rovidexOutside, true);
      menu.style.left = x + 'px';
      menu.style.top = y + 'px';
      document.body.append(menu);
      // Kept within the page's visible area.
      const box = menu.getBoundingClientRect();
      menu.style.left = Math.max(0, Math.min(x, window.innerWidth - box.width)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, window.innerHeight - box.height)) + 'px';
      Page.menu = menu;
      menu.firstChild.focus();
    },
    addMenu: function(list, id) {
      list.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        Page.openMenu(list, id, event.clientX, event.clientY);
      });
      // A long press of a finger, where the browser brings no context menu of its own; one
      // that moves is a scroll.
      let press = null;
      const cancel = () => {
        if (press) {
          clearTimeout(press.timer);
          press = null;
        }
      };
      list.addEventListener('pointerdown', (event) => {
        cancel();
        if (event.pointerType !== 'touch') {
          return;
        }
        const x = event.clientX;
        const y = event.clientY;
        press = {x: x, y: y, timer: setTimeout(() => {
          press = null;
          Page.openMenu(list, id, x, y);
        }, Page.longPressMs)};
      });
      list.addEventListener('pointermove', (event) => {
        if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 10) {
          cancel();
        }
      });
      for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
        list.addEventListener(type, cancel);
      }
    },

    // A modal box over the page; closed() runs once the player has closed it. Meanwhile the
    // window takes no event (call), and the program's end, should the step that opened the box
    // end it, waits for it (the page's Module.quit).
    openBox: function(text, length, title, titleLength, error, englishText, closed) {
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
      caption.lang = Page.language;
      bar.append(caption);
      const body = document.createElement('div');
      body.className = 'rovidex-box-body';
      const icon = document.createElement('div');
      icon.className = error ? 'rovidex-box-icon rovidex-error' : 'rovidex-box-icon rovidex-information';
      icon.setAttribute('role', 'img');
      Page.nameInPlatformWords(icon, error ? 'error' : 'information');
      icon.textContent = error ? '\u00D7' : 'i';
      const words = document.createElement('p');
      words.id = 'rovidex-box-text';
      words.textContent = message;
      if (englishText) {
        words.lang = 'en';
      }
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
      Module['boxOpen'] = true;
      const answer = () => {
        box.close();
        box.remove();
        Page.suspended = false;
        Module['boxOpen'] = false;
        if (returnTo && returnTo.isConnected && !returnTo.disabled) {
          returnTo.focus();
        }
        closed();
        // The program's end, when the step that opened the box ended it, shows now.
        const ended = Module['afterBox'];
        if (ended) {
          Module['afterBox'] = null;
          ended();
        }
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
    },

    // The key as the program's key filter sees it.
    stroke: function(event) {
      const key = PageCode.PageKey;
      const names = {Backspace: key.Backspace, Enter: key.Enter, Escape: key.Escape, Tab: key.Tab,
                     Delete: key.Delete};
      let kind = names[event.key] ?? key.None;
      let character = 0;
      if (event.key.length === 1 || (event.key.length === 2 && event.key.codePointAt(0) > 0xFFFF)) {
        character = event.key.charCodeAt(0);
        kind = kind === key.None ? key.Character : kind;
      }
      let letter = 0;
      if (/^Key[A-Z]$/.test(event.code)) {
        letter = event.code.charCodeAt(3);
      } else if (/^Digit[0-9]$/.test(event.code)) {
        letter = event.code.charCodeAt(5);
      }
      const to = PageCode.SpecialKey;
      const special = {ArrowUp: to.Up, ArrowDown: to.Down, Insert: to.Insert, Home: to.Home,
                       End: to.End, ArrowLeft: to.Left, ArrowRight: to.Right, PageUp: to.PageUp,
                       PageDown: to.PageDown};
      const bit = PageCode.ModifierBit;
      return {kind: kind, character: character, letter: letter,
              special: special[event.key] ?? to.None,
              shift: (event.shiftKey ? bit.kShiftBit : 0) | (event.altKey ? bit.kAltBit : 0) |
                     (event.ctrlKey ? bit.kCtrlBit : 0)};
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
      const answer = PageCode.KeyAnswer;
      if (call.waiting || call.result === answer.kKeyHandled) {
        event.preventDefault();
        event.stopPropagation();
        return;
      }
      if (call.result >= answer.kKeyReplaced) {
        // The key filter typed another character in the key's place.
        event.preventDefault();
        Page.insert(event.target, String.fromCharCode(call.result - answer.kKeyReplaced));
        return;
      }
      if (call.result === answer.kKeyTyped) {
        // A character the filter let through: the field takes it as typed.
        event.target.rovidexTyping = true;
      }
      if (call.result === answer.kKeyDefault &&
          Page.kinds[control] === PageCode.ControlKind.ListBox &&
          Page.moveInList(Page.elements[control], event)) {
        event.preventDefault();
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
      Page.keepText(field);
      return field.value !== before;
    },
    // The field's text as the page last knew it, with its selection: what the program set, or
    // what the last edit left. An edit that came without its beforeinput goes back to it.
    keepText: function(field) {
      field.rovidexKept = {value: field.value, start: field.selectionStart, end: field.selectionEnd};
    },
    onBeforeInput: function(event) {
      const field = event.target;
      // The text before this edit, for its input event alone, which follows in the same task
      // and takes it: an edit the page takes over or the browser drops leaves none behind.
      const before = {value: field.value, start: field.selectionStart, end: field.selectionEnd};
      field.rovidexBefore = before;
      setTimeout(() => {
        if (field.rovidexBefore === before) {
          field.rovidexBefore = null;
        }
      });
      if (field.rovidexTyping) {
        return;
      }
      // The browser's undo and redo work on the whole page: Ctrl+Z on a button would take back
      // typing in a field that no longer has the focus, perhaps one the page has disabled, with
      // none of the field's rules run. On the desktop a field is undone only from itself.
      const history = event.inputType === 'historyUndo' || event.inputType === 'historyRedo';
      if (history && (field !== document.activeElement || field.disabled)) {
        event.preventDefault();
        field.rovidexBefore = null;
        return;
      }
      if (event.inputType === 'insertText' || event.inputType === 'insertReplacementText') {
        // Text from an on-screen keyboard or an input method comes without key events, often
        // as whole words: each character goes through the same filter as a typed one.
        event.preventDefault();
        field.rovidexBefore = null;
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
    // A text pasted or dropped whole goes to the program first, which may take it in place of
    // the field's text (a board number in a line of the game's); otherwise the browser pastes
    // it and the change goes through onInput as any other.
    onPaste: function(event, data) {
      const text = data ? data.getData('text/plain') : '';
      const control = Page.idOf(event.target);
      if (!text || !control) {
        return;
      }
      const buffer = _rovidex_paste_buffer(text.length) >> 1;
      for (let i = 0; i < text.length; ++i) {
        HEAPU16[buffer + i] = text.charCodeAt(i);
      }
      const call = Page.call(() => _rovidex_pasted(control));
      if (call.waiting || call.result === 1) {
        event.preventDefault();
        Page.keepText(event.target);
      }
    },
    onInput: function(event) {
      const field = event.target;
      const typed = field.rovidexTyping;
      const control = Page.idOf(field);
      const before = field.rovidexBefore;
      field.rovidexBefore = null;
      const restore = (b) => {
        field.value = b.value;
        field.setSelectionRange(b.start, b.end);
      };
      if (!before) {
        // The browser changed the text without a beforeinput, so nothing of it went through the
        // field's filter: the field keeps the text it had.
        if (field.rovidexKept) {
          restore(field.rovidexKept);
        }
        return;
      }
      // A drop or paste that the field's length cut to nothing leaves the text as it was: the
      // player changed nothing, and the field's rules do not run.
      if (field.value !== before.value) {
        const call = Page.call(() => _rovidex_changed(control, typed ? 1 : 0));
        if (!call.waiting && call.result === 1) {
          // The text did not come by typing and fails the field's check: the field keeps its
          // text.
          restore(before);
        }
      }
      Page.keepText(field);
    },
  },

  web_set_hint_timing: function(pause, shown) {
    Page.hint.pause = pause;
    Page.hint.shown = shown;
  },

  web_initialize: function() {
#if ROVIDEX_TEST_HOOKS == 1
    window.rovidexAnsweredBoxes = () => Page.answeredBoxes.splice(0);
    window.rovidexRecordCaptions = (on) => { Page.captionsShown = on ? [] : null; };
    window.rovidexCaptionsShown = () => (Page.captionsShown ? Page.captionsShown.splice(0) : []);
#endif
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
    // An input method's text goes where the document's selection is, and a field keeps the
    // selection when the focus leaves it for a button: text inserted while a button, the list
    // or the window has the focus would land in the last field, which would take the focus as
    // well. So whatever takes the focus that is no field takes the selection out of the fields;
    // a field that takes the focus back places its own.
    document.addEventListener('focusin', (event) => {
      if (!(event.target instanceof HTMLInputElement || event.target instanceof HTMLTextAreaElement)) {
        const selection = window.getSelection();
        if (selection) {
          selection.removeAllRanges();
        }
      }
    });
    // A touch anywhere but on a button ends the program's count of quick taps, as it ends a
    // browser's own: a tap on the same button after it starts a gesture of its own.
    window.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch' && !event.target.closest('button.rovidex-button')) {
        _rovidex_tap_elsewhere();
      }
    }, true);
    document.addEventListener('copy', (event) => {
      if (Page.pendingCopy !== null) {
        // The program's own copy (web_clipboard_write): exactly its text.
        event.clipboardData.setData('text/plain', Page.pendingCopy);
        event.preventDefault();
        return;
      }
      const control = Page.idOf(document.activeElement);
      if (!control || Page.kinds[control] !== PageCode.ControlKind.ListBox) {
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
    // Drawn by the page's style, and only decoration: nothing for a screen reader.
    const icon = document.createElement('span');
    icon.className = 'rovidex-icon';
    icon.setAttribute('aria-hidden', 'true');
    const caption = document.createElement('span');
    caption.className = 'rovidex-caption';
    const minimise = document.createElement('button');
    minimise.type = 'button';
    minimise.className = 'rovidex-minimise';
    minimise.tabIndex = -1;
    Page.nameInPlatformWords(minimise, 'minimise');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'rovidex-close';
    close.tabIndex = -1;
    Page.nameInPlatformWords(close, 'close');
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
    const id = Page.add(frame, PageCode.WindowKind.Form);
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

    // A control that takes the focus is read with its own description: what the live region
    // still holds is stale by then.
    frame.addEventListener('focusin', () => {
      clearTimeout(spoken.rovidexTimer);
      spoken.textContent = '';
    });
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
#if ROVIDEX_TEST_HOOKS == 1
    if (Page.captionsShown) {
      const frame = Page.elements[id];
      Page.captionsShown.push({
        form: id, caption: caption,
        appearance: [frame.classList.contains('rovidex-minimised'), frame.dataset.onTop === 'yes',
                     !frame.querySelector('.rovidex-minimise').hidden,
                     !!frame.querySelector('.rovidex-close'), !frame.hidden],
      });
    }
#endif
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
    Page.nameInPlatformWords(frame.rovidex.minimise, minimised ? 'restore' : 'minimise');
  },

  web_form_set_minimise_box: function(id, shown) {
    Page.elements[id].rovidex.minimise.hidden = !shown;
  },

  web_form_focus_itself: function(id) {
    Page.elements[id].rovidex.client.focus();
  },

  web_control_create: function(form, kind) {
    const frame = Page.elements[form];
    const kinds = PageCode.ControlKind;
    let element;
    if (kind === kinds.Label) {
      element = document.createElement('label');
      element.className = 'rovidex-label';
    } else if (kind === kinds.Edit || kind === kinds.SpinEdit) {
      // The number fields: a numeric keyboard on a phone, nothing remembered or corrected.
      element = document.createElement('input');
      element.type = 'text';
      element.inputMode = 'numeric';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocorrect', 'off');
      element.setAttribute('autocapitalize', 'off');
      element.className = kind === kinds.Edit ? 'rovidex-edit' : 'rovidex-spin-field';
      element.addEventListener('beforeinput', Page.onBeforeInput);
      element.addEventListener('input', Page.onInput);
      element.addEventListener('paste', (event) => Page.onPaste(event, event.clipboardData));
      element.addEventListener('drop', (event) => Page.onPaste(event, event.dataTransfer));
      Page.keepText(element);
      if (kind === kinds.SpinEdit) {
        element.setAttribute('role', 'spinbutton');
      }
    } else if (kind === kinds.Button) {
      element = document.createElement('button');
      element.type = 'button';
      element.className = 'rovidex-button';
    } else {
      element = document.createElement('div');
      element.className = 'rovidex-list';
      element.setAttribute('role', 'listbox');
      element.tabIndex = 0;
      // The list takes the focus on its current line, the first one when it has none yet.
      element.addEventListener('focus', () => {
        if (!element.getAttribute('aria-activedescendant')) {
          Page.setActiveOption(element, element.querySelector('[role="option"]'));
        }
      });
      element.addEventListener('click', (event) => {
        const option = event.target.closest('[role="option"]');
        if (option) {
          Page.setActiveOption(element, option);
        }
      });
    }
    let outer = element;
    if (kind === kinds.SpinEdit) {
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
    if (kind === kinds.ListBox) {
      Page.addMenu(element, id);
    }
    element.dataset.rovidexId = String(id);
    if (kind === kinds.Label) {
      frame.rovidex.surface.append(outer);
    } else {
      frame.rovidex.client.append(outer);
    }
    if (kind === kinds.Button) {
      // The click's detail counts the pointer's quick clicks; it is 0 when a key made the click.
      // Some browsers give every tap the count 1: a tap's click comes with its time and place,
      // by which the program counts the taps itself.
      element.addEventListener('click', (event) => Page.call(
        () => _rovidex_click(id, event.detail, Page.keyRepeat ? 1 : 0,
                             event.pointerType === 'touch' ? 1 : 0, event.timeStamp,
                             event.clientX, event.clientY)));
      element.addEventListener('mousedown', (event) => {
        if (Page.call(() => _rovidex_press_takes_focus(event.detail)).result === 0) {
          event.preventDefault();
        }
      });
    }
    if (kind === kinds.Edit || kind === kinds.SpinEdit) {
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
    if (Page.kinds[id] === PageCode.ControlKind.ListBox) {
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
    const element = Page.elements[id];
    const style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    if (Page.kinds[id] === PageCode.ControlKind.Label) {
      // The lines on the window's surface stand in the page in reading order, top to bottom
      // and left to right, whatever order they were made in: a screen reader reads them so.
      const after = (other) => {
        const otherTop = parseFloat(other.style.top);
        return otherTop > top || (otherTop === top && parseFloat(other.style.left) > left);
      };
      const next = [...element.parentElement.children].find((o) => o !== element && after(o)) ||
                   null;
      // Moved only when out of place: a move makes the browser style the line anew.
      if (element.nextElementSibling !== next) {
        element.parentElement.insertBefore(element, next);
      }
    }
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
      Page.say(Page.formOf(input), description);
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
    const input = Page.elements[id].rovidexInput;
    input.value = Page.text(text, length);
    Page.keepText(input);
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
    HEAPF64[available >> 3] = parseFloat(label.style.width) || 0;
    if (label.textContent === '') {
      HEAPF64[natural >> 3] = 0;
      return;
    }
    HEAPF64[natural >> 3] = Page.measurer().measureText(label.textContent).width;
  },

  web_label_set_scale: function(id, scale) {
    const label = Page.elements[id];
    label.style.setProperty('--narrowing', String(scale));
    label.classList.toggle('rovidex-narrowed', scale < 1);
  },

  web_spin_set_now: function(id, value) {
    Page.elements[id].rovidexInput.setAttribute('aria-valuenow', String(value));
  },

  web_spin_set_range: function(id, minimum, maximum) {
    const field = Page.elements[id].rovidexInput;
    field.setAttribute('aria-valuemin', String(minimum));
    field.setAttribute('aria-valuemax', String(maximum));
  },

  web_list_clear: function(id) {
    const list = Page.elements[id];
    list.textContent = '';
    list.removeAttribute('aria-activedescendant');
  },

  web_list_add: function(id, text, length) {
    const list = Page.elements[id];
    const item = document.createElement('div');
    item.className = 'rovidex-item';
    item.textContent = Page.text(text, length);
    if (item.textContent.trim() === '') {
      // A line left empty only spaces the list out: a screen reader has nothing to say of it.
      item.setAttribute('aria-hidden', 'true');
    } else {
      item.setAttribute('role', 'option');
      item.setAttribute('aria-selected', 'false');
      item.id = 'rovidex-line-' + id + '-' + list.children.length;
    }
    list.append(item);
    // The lines are fitted once the program has handed over all of them, before they are shown.
    if (!list.rovidexFitting) {
      list.rovidexFitting = true;
      queueMicrotask(() => {
        list.rovidexFitting = false;
        Page.fitLines(list);
      });
    }
  },

  web_list_set_item_height: function(id, height) {
    Page.elements[id].style.setProperty('--item-height', height + 'px');
  },

  web_clipboard_write: function(text, length) {
    Page.copy(Page.text(text, length));
  },

  web_user_language: function(buffer, capacity) {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    const length = Math.min(tag.length, capacity);
    for (let i = 0; i < length; ++i) {
      HEAPU16[(buffer >> 1) + i] = tag.charCodeAt(i);
    }
    return length;
  },

  web_set_platform_word: function(word, text, length) {
    const names = ['information', 'error', 'minimise', 'restore', 'close', 'ended', 'startAgain'];
    Page.words[names[word]] = Page.text(text, length);
  },

  web_set_platform_language: function(code, length) {
    Page.language = Page.text(code, length);
    // The page's note once the program has ended, which outlives the program.
    Module['platformWords'] = {language: Page.language, ended: Page.words.ended,
                               startAgain: Page.words.startAgain};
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

  // The browser's language may name no locale its number formatting knows (under a C locale
  // WebKit names it "C"), which throws; the default locale's separator serves then.
  web_decimal_separator: function() {
    let formatted;
    try {
      formatted = (1.5).toLocaleString(navigator.language);
    } catch (e) {
      formatted = (1.5).toLocaleString();
    }
    return formatted.charCodeAt(1);
  },

  // A modal box over the page. It returns at once: the window takes no event while the box is
  // open, and what follows the box in the program's step (an end of the program at most) the
  // player cannot see before the box is closed. The test pages' driver waits for the browser's
  // input with the call stack suspended (Asyncify); there the box suspends the handler too and
  // returns once the box is closed, as a desktop's nested loop does.
  web_message_box__deps: ['$Page'
#if ASYNCIFY
                          , '$Asyncify'
#endif
                         ],
  web_message_box: function(text, length, title, titleLength, error, englishText) {
#if ROVIDEX_TEST_HOOKS == 1
    if (Asyncify.state === Asyncify.State.Normal && Asyncify.currData) {
      // The call stack is suspended already, which only the window tests' driver does while it
      // waits for the browser's input: the box cannot suspend it again, so it is answered with
      // OK at once and kept for the driver to read.
      const frame = document.querySelector('.rovidex-window');
      Page.answeredBoxes.push({
        error: !!error, text: Page.text(text, length), title: Page.text(title, titleLength),
        minimised: !!frame && frame.classList.contains('rovidex-minimised'),
        caption: frame ? frame.rovidex.caption.textContent : '',
      });
      if (Module['_rovidex_driver_box_opened']) {
        Module['_rovidex_driver_box_opened']();
      }
      return;
    }
#endif
#if ASYNCIFY
    return Asyncify.handleSleep(function(wakeUp) {
      Page.openBox(text, length, title, titleLength, error, englishText, function() {
        wakeUp(0);
      });
    });
#else
    Page.openBox(text, length, title, titleLength, error, englishText, function() {});
#endif
  },
});
