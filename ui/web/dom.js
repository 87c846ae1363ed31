// The document's side of the dialogs: one element per window and one native
// element per control, made from what WebDialogWindow.cpp sends over, and
// the user's clicks, picks and keys sent back to it by window handle.
//
// A dialog is an element with data-dialog="<class>"; a numbered control has
// data-control="<number>". Pages are hidden with the hidden attribute. Modal
// windows are <dialog> elements opened with showModal(), and nothing waits
// for them: the end of a run is reported when the user closes it.

var LibraryQuorinDom = {
  $Dom: {
    // The font every dialog is drawn in: the program's subset of
    // NanumGothic, then the system's fonts for anything typed that it lacks.
    fontFamily: '"Quorin Gothic", "NanumGothic", "Malgun Gothic", sans-serif',
    windows: {},
    canvas: null,
    // A control to focus once the last modal box has closed.
    pendingFocus: null,
    messages: [],
    shownMessage: null,
    announcements: [],
    kinds: ['static', 'icon', 'edit', 'button', 'check', 'combo', 'tabs'],
    flags: {center: 1, right: 2, middle: 4, tabStop: 8, defaultButton: 16, announces: 32},
    keys: {escape: 0, enter: 1, nextTab: 2, previousTab: 3},

    text: function(ptr, length) {
      return length > 0 ? UTF8ToString(ptr, length) : '';
    },
    // A text handed to the program, which frees it.
    give: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },
    measure: function(text, pixels, letterSpacing) {
      if (!Dom.canvas) Dom.canvas = document.createElement('canvas').getContext('2d');
      var context = Dom.canvas;
      context.font = pixels + 'px ' + Dom.fontFamily;
      context.letterSpacing = letterSpacing ? letterSpacing + 'px' : '0px';
      return context.measureText(text);
    },
    place: function(element, x, y, width, height) {
      element.style.left = x + 'px';
      element.style.top = y + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    },
    control: function(handle, id) {
      var window = Dom.windows[handle];
      return window ? window.byId.get(id) : undefined;
    },
    // The window record of the program's window holding an element.
    holding: function(element) {
      for (; element; element = element.parentElement) {
        if (element.dataset && element.dataset.qhandle) return Dom.windows[element.dataset.qhandle];
      }
      return undefined;
    },
    root: function(window) {
      while (window.parent) window = window.parent;
      return window;
    },
    // Whether a window is shown, from the windows' own state: asking the
    // document would lay it out while the program is still building it.
    windowShown: function(window) {
      if (!window.parent && !window.shown) return false;
      for (var element = window.element; element; element = element.parentElement) {
        if (element.hidden) return false;
      }
      var modal = window.element.closest('dialog');
      return !modal || modal.open;
    },
    // A control is shown when its window is: no control is hidden alone.
    controlShown: function(element) {
      var window = Dom.holding(element);
      return !!window && Dom.windowShown(window);
    },
    modalOpen: function() {
      return document.querySelector('dialog[open]') !== null;
    },
    focusControl: function(control) {
      control.element.focus();
      if (control.kind === 'edit') control.element.select();
    },
    // Focus that the program asked for while a modal box was open goes
    // there once the box is closed.
    goto: function(control) {
      if (Dom.modalOpen()) {
        Dom.pendingFocus = control;
        return;
      }
      Dom.focusControl(control);
    },
    afterModal: function(previous) {
      if (Dom.modalOpen()) return;
      var pending = Dom.pendingFocus;
      Dom.pendingFocus = null;
      if (pending && pending.element.isConnected) {
        Dom.focusControl(pending);
      } else if (previous && previous.isConnected) {
        previous.focus();
      }
    },
    notify: function(window, id, code) {
      if (id >= 0) _quorin_notify(window.handle, id, code);
    },

    makeControl: function(window, kind, id, text, flags) {
      var element;
      switch (kind) {
      case 'static':
        element = document.createElement('div');
        element.textContent = text;
        if (flags & Dom.flags.announces) element.dataset.announces = '1';
        break;
      case 'icon':
        element = document.createElement('img');
        element.src = 'icons/quorin-32.png';
        element.alt = '';
        break;
      case 'edit':
        element = document.createElement('input');
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        break;
      case 'button':
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        element.addEventListener('click', function() { Dom.notify(window, id, 0); });
        break;
      case 'check':
        element = document.createElement('input');
        element.type = 'checkbox';
        element.addEventListener('click', function() { Dom.notify(window, id, 0); });
        break;
      case 'combo':
        element = document.createElement('select');
        element.addEventListener('change', function() { Dom.notify(window, id, 1); });
        break;
      case 'tabs':
        element = document.createElement('div');
        element.setAttribute('role', 'tablist');
        break;
      }
      element.classList.add('q-' + kind);
      if (flags & Dom.flags.center) element.classList.add('q-center');
      if (flags & Dom.flags.right) element.classList.add('q-right');
      if (flags & Dom.flags.middle) element.classList.add('q-middle');
      if (flags & Dom.flags.defaultButton) element.classList.add('q-default');
      var focusable = kind === 'edit' || kind === 'button' || kind === 'check' || kind === 'combo';
      // As in a Windows dialog: a control without a tab stop takes the focus
      // when clicked, but Tab passes it by.
      if (focusable && !(flags & Dom.flags.tabStop)) element.tabIndex = -1;
      if (id >= 0) element.dataset.control = String(id);
      return element;
    },

    // The tab control: the ARIA tabs pattern. Tab reaches the selected tab
    // only; the arrow keys, Home and End on it turn the pages.
    selectTab: function(tabs, index, byUser) {
      var items = tabs.element.querySelectorAll('[role=tab]');
      if (index < 0 || index >= items.length) return;
      items.forEach(function(tab, at) {
        tab.setAttribute('aria-selected', at === index ? 'true' : 'false');
        tab.tabIndex = at === index ? 0 : -1;
      });
      if (byUser) {
        items[index].focus();
        Dom.notify(tabs.window, tabs.id, 1);
      }
    },
    selectedTab: function(tabs) {
      var items = Array.prototype.slice.call(tabs.element.querySelectorAll('[role=tab]'));
      return items.findIndex(function(tab) { return tab.getAttribute('aria-selected') === 'true'; });
    },
    tabKey: function(tabs, event) {
      var count = tabs.element.querySelectorAll('[role=tab]').length;
      var current = Dom.selectedTab(tabs);
      var next = {ArrowRight: current + 1, ArrowLeft: current - 1, Home: 0, End: count - 1}[event.key];
      if (next === undefined || count === 0) return;
      event.preventDefault();
      next = ((next % count) + count) % count;
      if (next !== current) Dom.selectTab(tabs, next, true);
    },

    // The window menu, as a context menu of the window's own.
    openMenu: function(window, x, y) {
      Dom.closeMenu();
      var menu = document.createElement('div');
      menu.className = 'q-menu';
      menu.setAttribute('role', 'menu');
      menu.dataset.windowMenu = '1';
      window.menu.forEach(function(item) {
        var entry = document.createElement('button');
        entry.type = 'button';
        entry.setAttribute('role', 'menuitem');
        entry.dataset.command = String(item.command);
        entry.dataset.text = item.text;
        // "&A" marks the item's access key, underlined.
        var mark = item.text.indexOf('&');
        if (mark >= 0 && mark + 1 < item.text.length) {
          entry.append(item.text.slice(0, mark));
          var key = document.createElement('u');
          key.textContent = item.text[mark + 1];
          entry.append(key, item.text.slice(mark + 2));
          entry.setAttribute('aria-keyshortcuts', 'Alt+' + item.text[mark + 1]);
        } else {
          entry.textContent = item.text;
        }
        entry.addEventListener('click', function() {
          Dom.closeMenu();
          _quorin_menu(window.handle, item.command);
        });
        menu.appendChild(entry);
      });
      menu.addEventListener('keydown', function(event) {
        if (event.key === 'Escape') {
          event.preventDefault();
          event.stopPropagation();
          Dom.closeMenu();
        }
      });
      menu.style.left = x + 'px';
      menu.style.top = y + 'px';
      document.body.appendChild(menu);
      Dom.menuReturn = document.activeElement;
      var first = menu.querySelector('button');
      if (first) first.focus();
    },
    closeMenu: function() {
      var open = document.querySelector('[data-window-menu]');
      if (!open) return;
      open.remove();
      if (Dom.menuReturn && Dom.menuReturn.isConnected) Dom.menuReturn.focus();
      Dom.menuReturn = null;
    },

    showNextMessage: function() {
      if (Dom.shownMessage || Dom.messages.length === 0) return;
      var message = Dom.messages.shift();
      var box = document.createElement('dialog');
      box.className = 'q-message';
      box.dataset.dialog = 'MessageBox';
      box.dataset.icon = message.information ? 'information' : 'exclamation';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      var caption = document.createElement('div');
      caption.dataset.part = 'caption';
      caption.id = 'q-message-caption';
      caption.textContent = message.caption;
      var icon = document.createElement('span');
      icon.className = 'q-message-icon';
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = message.information ? 'i' : '!';
      var text = document.createElement('p');
      text.dataset.part = 'text';
      text.id = 'q-message-text';
      text.textContent = message.text;
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.dataset.part = 'ok';
      ok.textContent = '확인';
      box.setAttribute('aria-labelledby', caption.id);
      box.setAttribute('aria-describedby', text.id);
      var body = document.createElement('div');
      body.className = 'q-message-body';
      body.append(icon, text);
      box.append(caption, body, ok);
      var previous = document.activeElement;
      var close = function() {
        if (!box.open) return;
        box.close();
      };
      ok.addEventListener('click', close);
      box.addEventListener('cancel', function(event) {
        event.preventDefault();
        close();
      });
      box.addEventListener('close', function() {
        box.remove();
        Dom.shownMessage = null;
        Dom.showNextMessage();
        Dom.afterModal(previous);
      });
      document.body.appendChild(box);
      Dom.shownMessage = box;
      box.showModal();
      ok.focus();
    },

    // The results set in one go are read out together, once the program is
    // done. A result greyed out by then is no result (its row is switched
    // off) and is not read out.
    announce: function(control) {
      if (Dom.announcements.length === 0) {
        setTimeout(function() {
          var live = document.getElementById('q-live');
          var said = Dom.announcements.filter(function(control) {
            return control.element.isConnected && !control.element.classList.contains('q-disabled');
          }).map(function(control) { return control.element.textContent; }).join(', ');
          Dom.announcements = [];
          if (!live || !said) return;
          // Emptied first, so that the same results are read out again.
          live.textContent = '';
          setTimeout(function() { live.textContent = said; }, 50);
        }, 0);
      }
      if (Dom.announcements.indexOf(control) < 0) Dom.announcements.push(control);
    },

    // The keys a dialog may take before the browser: Escape, Enter and the
    // tab-turning keys. Browsers keep Ctrl+Tab and Ctrl+PgUp/PgDn for their
    // own tabs; Alt+PgDn and Alt+PgUp turn ours.
    keyOf: function(event) {
      if (event.key === 'Escape' && !event.altKey && !event.ctrlKey) return Dom.keys.escape;
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey) return Dom.keys.enter;
      var turning = event.altKey || event.ctrlKey;
      if (turning && event.key === 'PageDown') return Dom.keys.nextTab;
      if (turning && event.key === 'PageUp') return Dom.keys.previousTab;
      if (event.ctrlKey && event.key === 'Tab') return event.shiftKey ? Dom.keys.previousTab : Dom.keys.nextTab;
      return -1;
    },
    onKey: function(event) {
      if (event.defaultPrevented || event.isComposing) return;
      var key = Dom.keyOf(event);
      if (key < 0) return;
      var target = event.target;
      if (target.closest && (target.closest('[data-window-menu]') || target.closest('.q-message'))) return;
      var window = Dom.holding(target);
      if (!window) {
        var modal = document.querySelector('dialog[open] [data-qhandle]');
        window = modal ? Dom.windows[modal.dataset.qhandle] : Dom.mainWindow();
      }
      if (!window) return;
      // The dialogs see Enter on a push button or a tab first, as every key;
      // when none takes it, the button takes it itself, as a button does.
      var buttonsOwn = key === Dom.keys.enter && target.tagName === 'BUTTON';
      if (_quorin_key(window.handle, key)) {
        event.preventDefault();
        return;
      }
      if (buttonsOwn) return;
      event.preventDefault();
      if (key === Dom.keys.escape || key === Dom.keys.enter) _quorin_default_key(window.handle, key);
    },
    staging: function() {
      var staging = document.getElementById('q-staging');
      if (!staging) {
        staging = document.createElement('div');
        staging.id = 'q-staging';
        staging.className = 'q-staging';
        staging.setAttribute('aria-hidden', 'true');
        document.body.appendChild(staging);
      }
      return staging;
    },
    mainWindow: function() {
      var main = document.querySelector('#quorin [data-qhandle]');
      return main ? Dom.windows[main.dataset.qhandle] : undefined;
    },
    listening: false,
    listen: function() {
      if (Dom.listening) return;
      Dom.listening = true;
      document.addEventListener('keydown', Dom.onKey);
      document.addEventListener('pointerdown', function(event) {
        if (!event.target.closest('[data-window-menu]')) Dom.closeMenu();
      });
    },
  },

  q_font_measure__deps: ['$Dom'],
  q_font_measure: function(pixels) {
    // As Windows measures a dialog's font: the width of A-Z a-z and the
    // font's height, in whole pixels.
    var metrics = Dom.measure('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz', pixels, 0);
    var width = Math.round(metrics.width);
    var height = Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    return (width << 16) | height;
  },

  q_window_create__deps: ['$Dom'],
  q_window_create: function(handle, parentHandle, hostId, className, classLength, popup, caption, captionLength,
                            width, height, fontPixels, thinBorder) {
    Dom.listen();
    var element = document.createElement('div');
    element.dataset.dialog = Dom.text(className, classLength);
    element.dataset.qhandle = String(handle);
    element.className = 'q-window';
    element.style.fontSize = fontPixels + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    if (thinBorder) element.classList.add('q-border');
    var parent = parentHandle ? Dom.windows[parentHandle] : undefined;
    var window = {
      handle: handle, element: element, parent: parent, host: parent ? parent.byId.get(hostId) : undefined,
      controls: [], byId: new Map(), menu: [], fontPixels: fontPixels, popup: !!popup, shown: false,
      caption: Dom.text(caption, captionLength),
    };
    Dom.windows[handle] = window;
    if (parent) {
      // A page stands beside the tab control that shows it, in the same
      // window; it is placed over the control's page area.
      element.classList.add('q-page');
      element.hidden = true;
      element.setAttribute('role', 'tabpanel');
      parent.element.appendChild(element);
      return;
    }
    if (window.caption) element.setAttribute('aria-label', window.caption);
    // Laid out from the start, out of sight, so that the program can measure
    // it (the tabs' height) before it is shown.
    Dom.staging().appendChild(element);
  },

  q_control_add__deps: ['$Dom'],
  q_control_add: function(handle, index, kind, id, text, textLength, x, y, width, height, flags) {
    var window = Dom.windows[handle];
    var kindName = Dom.kinds[kind];
    var element = Dom.makeControl(window, kindName, id, Dom.text(text, textLength), flags);
    var control = {window: window, element: element, kind: kindName, id: id, flags: flags,
                   rect: [x, y, width, height]};
    if (kindName === 'combo') {
      // Closed, a list is one line high; its template height includes the
      // list dropped down.
      height = Math.min(height, Math.round(window.fontPixels * 1.75));
    }
    if (kindName === 'check') {
      // The box itself, in the middle of its control's height.
      var side = Math.min(13, width, height);
      Dom.place(element, x, y + Math.floor((height - side) / 2), side, side);
    } else if (kindName === 'icon') {
      Dom.place(element, x, y, 32, 32);
    } else {
      Dom.place(element, x, y, width, height);
    }
    window.controls[index] = control;
    if (id >= 0) window.byId.set(id, control);
    if (kindName === 'tabs') {
      // The tabs' height, for the style sheet and for the page area alike.
      control.tabHeight = Math.round(1.9 * window.fontPixels);
      element.style.setProperty('--tab-height', control.tabHeight + 'px');
      element.addEventListener('keydown', function(event) { Dom.tabKey(control, event); });
      element.addEventListener('click', function(event) {
        var tab = event.target.closest('[role=tab]');
        if (!tab) return;
        var at = Array.prototype.indexOf.call(element.querySelectorAll('[role=tab]'), tab);
        if (at !== Dom.selectedTab(control)) Dom.selectTab(control, at, true);
      });
    }
    window.element.appendChild(element);
  },

  q_window_ready__deps: ['$Dom'],
  q_window_ready: function(handle) {
    var window = Dom.windows[handle];
    if (window.parent || !window.popup) return;
    // The window menu opens from anywhere in the window but the edit boxes,
    // which keep the browser's own menu (copy, paste).
    var takesMenu = function(event) {
      return window.menu.length > 0 && !(event.target.tagName === 'INPUT' && event.target.type === 'text');
    };
    // The right button's press leaves the focus where it is, as on the
    // desktop, so that the menu gives it back when it closes; a browser
    // would move it to what was pressed, or to nothing.
    window.element.addEventListener('mousedown', function(event) {
      if (event.button === 2 && takesMenu(event)) event.preventDefault();
    });
    window.element.addEventListener('contextmenu', function(event) {
      if (!takesMenu(event)) return;
      event.preventDefault();
      Dom.openMenu(window, event.clientX, event.clientY);
    });
    window.element.addEventListener('keydown', function(event) {
      if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
        if (!takesMenu(event)) return;
        event.preventDefault();
        var box = event.target.getBoundingClientRect();
        Dom.openMenu(window, box.left, box.bottom);
      }
    });
  },

  q_window_destroy__deps: ['$Dom'],
  q_window_destroy: function(handle) {
    var window = Dom.windows[handle];
    if (!window) return;
    // A top-level window goes with its frame, a modal one with its box.
    var holder = window.parent ? null : window.element.closest('dialog, .q-frame');
    (holder || window.element).remove();
    delete Dom.windows[handle];
  },

  q_window_show__deps: ['$Dom'],
  q_window_show: function(handle, show) {
    var window = Dom.windows[handle];
    if (window.parent) {
      window.element.hidden = !show;
      return;
    }
    var root = document.getElementById('quorin');
    var placed = root.contains(window.element) || window.element.closest('dialog');
    var mainShown = Object.values(Dom.windows).some(function(other) {
      return other !== window && !other.parent && root.contains(other.element);
    });
    if (show && !placed && mainShown) {
      // Another top-level window: in a frame of its own beside the main one,
      // which stays.
      var own = document.createElement('div');
      own.className = 'q-frame';
      own.append(window.element);
      root.appendChild(own);
    } else if (show && !placed) {
      // The main window: in place of the picture of its first frame that
      // the page showed, inert, while the program loaded.
      var live = document.createElement('div');
      live.id = 'q-live';
      live.className = 'q-live';
      live.setAttribute('aria-live', 'polite');
      live.setAttribute('role', 'status');
      var frame = document.createElement('div');
      frame.className = 'q-frame';
      frame.append(window.element, live);
      root.replaceChildren(frame);
      document.title = window.caption || document.title;
      Dom.fitToViewport();
      addEventListener('resize', Dom.fitToViewport);
      document.documentElement.dataset.ready = '1';
    }
    window.shown = !!show;
    window.element.hidden = !show;
  },

  $Dom__postset: [
    // The dialogs are laid out in units of their font's size: the program
    // starts once the font is there.
    'addOnPreRun(function() {',
    '  addRunDependency("quorin-font");',
    '  var loaded = function() { removeRunDependency("quorin-font"); };',
    '  document.fonts.load("12px \\"Quorin Gothic\\"").then(loaded, loaded);',
    '});',
    // The window keeps its size in dialog units while the viewport is wide
    // enough, narrows with it down to 60 %, and scrolls below that.
    'Dom.fitToViewport = function() {',
    '  var frame = document.querySelector("#quorin .q-frame");',
    '  var main = frame && frame.querySelector(".q-window");',
    '  if (!main) return;',
    '  var room = document.documentElement.clientWidth - 16;',
    // The window's size as it was made: asking the document would lay it
    // out before its time.
    '  var width = parseFloat(main.style.width), height = parseFloat(main.style.height);',
    '  var scale = Math.max(0.6, Math.min(1, room / width));',
    '  frame.style.transform = scale < 1 ? "scale(" + scale + ")" : "";',
    '  frame.style.width = width + "px";',
    '  frame.style.height = height + "px";',
    '  frame.style.marginBottom = (scale - 1) * height + "px";',
    '  frame.style.marginRight = (scale - 1) * width + "px";',
    '};',
  ].join('\n'),

  q_window_visible__deps: ['$Dom'],
  q_window_visible: function(handle) {
    return Dom.windowShown(Dom.windows[handle]) ? 1 : 0;
  },

  q_window_move__deps: ['$Dom'],
  q_window_move: function(handle, x, y, width, height) {
    var window = Dom.windows[handle];
    // In the host control's pixels, which stand where the control does.
    var origin = window.host ? window.host.rect : [0, 0];
    Dom.place(window.element, origin[0] + x, origin[1] + y, width, height);
  },

  q_item_rect__deps: ['$Dom'],
  q_item_rect: function(handle, id, rect) {
    var control = Dom.control(handle, id);
    if (!control) return;
    for (var at = 0; at < 4; ++at) HEAP32[(rect >> 2) + at] = control.rect[at];
  },

  q_window_title__deps: ['$Dom'],
  q_window_title: function(handle, text, length) {
    var window = Dom.windows[handle];
    var title = Dom.text(text, length);
    // A page has no caption: its title is the name a screen reader gives it.
    window.element.setAttribute('aria-label', title);
    if (!window.parent) {
      window.caption = title;
      var bar = window.element.closest('dialog');
      var caption = bar && bar.querySelector('.q-caption-text');
      if (caption) caption.textContent = title;
    }
  },

  q_has_focus__deps: ['$Dom'],
  q_has_focus: function(handle) {
    var window = Dom.windows[handle];
    return window.element.contains(document.activeElement) ? 1 : 0;
  },

  q_focus_visible__deps: ['$Dom'],
  q_focus_visible: function(handle) {
    var root = Dom.root(Dom.windows[handle]);
    var focused = document.activeElement;
    return focused && focused !== root.element && root.element.contains(focused) && Dom.controlShown(focused) ? 1 : 0;
  },

  q_focused_item__deps: ['$Dom'],
  q_focused_item: function(handle) {
    var window = Dom.windows[handle];
    var focused = document.activeElement;
    var found = 0;
    window.byId.forEach(function(control, id) {
      if (control.element === focused) found = id;
    });
    return found;
  },

  q_focus_first__deps: ['$Dom'],
  q_focus_first: function(handle) {
    var window = Dom.windows[handle];
    var first = window.controls.find(function(control) {
      return control && (control.flags & Dom.flags.tabStop) && !control.element.disabled && Dom.controlShown(control.element);
    });
    if (first) Dom.goto(first);
  },

  q_goto_item__deps: ['$Dom'],
  q_goto_item: function(handle, id) {
    var control = Dom.control(handle, id);
    if (control) Dom.goto(control);
  },

  q_set_text__deps: ['$Dom'],
  q_set_text: function(handle, id, text, length) {
    var control = Dom.control(handle, id);
    if (!control) return;
    var value = Dom.text(text, length);
    if (control.kind === 'edit') {
      control.element.value = value;
      return;
    }
    if (control.element.textContent !== value) control.element.textContent = value;
    // A result is read out whenever it is worked out, also when it comes
    // out the same as before: the user asked for it.
    if (control.flags & Dom.flags.announces) Dom.announce(control);
  },

  q_get_text__deps: ['$Dom'],
  q_get_text: function(handle, id) {
    var control = Dom.control(handle, id);
    if (!control) return 0;
    return Dom.give(control.kind === 'edit' ? control.element.value : control.element.textContent);
  },

  q_enable__deps: ['$Dom'],
  q_enable: function(handle, id, enable) {
    var control = Dom.control(handle, id);
    if (!control) return;
    if ('disabled' in control.element && control.kind !== 'static') {
      control.element.disabled = !enable;
    } else {
      control.element.classList.toggle('q-disabled', !enable);
      control.element.setAttribute('aria-disabled', enable ? 'false' : 'true');
    }
  },

  q_enabled__deps: ['$Dom'],
  q_enabled: function(handle, id) {
    var control = Dom.control(handle, id);
    if (!control) return 0;
    if (control.kind !== 'static' && 'disabled' in control.element) return control.element.disabled ? 0 : 1;
    return control.element.classList.contains('q-disabled') ? 0 : 1;
  },

  q_checked__deps: ['$Dom'],
  q_checked: function(handle, id) {
    var control = Dom.control(handle, id);
    return control && control.kind === 'check' && control.element.checked ? 1 : 0;
  },

  q_set_checked__deps: ['$Dom'],
  q_set_checked: function(handle, id, checked) {
    var control = Dom.control(handle, id);
    if (control && control.kind === 'check') control.element.checked = !!checked;
  },

  q_set_name__deps: ['$Dom'],
  q_set_name: function(handle, index, text, length) {
    var control = Dom.windows[handle].controls[index];
    if (control) control.element.setAttribute('aria-label', Dom.text(text, length));
  },

  q_text_room__deps: ['$Dom'],
  q_text_room: function(handle, index) {
    var control = Dom.windows[handle].controls[index];
    return control ? control.rect[2] : 0;
  },

  q_measure__deps: ['$Dom'],
  q_measure: function(handle, text, length, letterSpacing, pixels) {
    var window = Dom.windows[handle];
    return Dom.measure(Dom.text(text, length), pixels || window.fontPixels, letterSpacing).width;
  },

  q_font_pixels__deps: ['$Dom'],
  q_font_pixels: function(handle) {
    return Dom.windows[handle].fontPixels;
  },

  q_text_style__deps: ['$Dom'],
  q_text_style: function(handle, index, letterSpacing, pixels) {
    var control = Dom.windows[handle].controls[index];
    if (!control) return;
    control.element.style.letterSpacing = letterSpacing ? letterSpacing + 'px' : '';
    control.element.style.fontSize = pixels ? pixels + 'px' : '';
  },

  q_combo_reset__deps: ['$Dom'],
  q_combo_reset: function(handle, id) {
    var control = Dom.control(handle, id);
    if (control && control.kind === 'combo') control.element.replaceChildren();
  },

  q_combo_add__deps: ['$Dom'],
  q_combo_add: function(handle, id, text, length) {
    var control = Dom.control(handle, id);
    if (!control || control.kind !== 'combo') return;
    var option = document.createElement('option');
    option.textContent = Dom.text(text, length);
    control.element.appendChild(option);
    // A list shows no item until the program selects one.
    if (control.element.options.length === 1) control.element.selectedIndex = -1;
  },

  q_combo_set__deps: ['$Dom'],
  q_combo_set: function(handle, id, index) {
    var control = Dom.control(handle, id);
    if (control && control.kind === 'combo') control.element.selectedIndex = index;
  },

  q_combo_get__deps: ['$Dom'],
  q_combo_get: function(handle, id) {
    var control = Dom.control(handle, id);
    return control && control.kind === 'combo' ? control.element.selectedIndex : -1;
  },

  q_combo_count__deps: ['$Dom'],
  q_combo_count: function(handle, id) {
    var control = Dom.control(handle, id);
    return control && control.kind === 'combo' ? control.element.options.length : 0;
  },

  q_combo_text__deps: ['$Dom'],
  q_combo_text: function(handle, id, index) {
    var control = Dom.control(handle, id);
    if (!control || control.kind !== 'combo' || index < 0 || index >= control.element.options.length) return 0;
    return Dom.give(control.element.options[index].textContent);
  },

  q_tab_insert__deps: ['$Dom'],
  q_tab_insert: function(handle, id, index, text, length) {
    var control = Dom.control(handle, id);
    if (!control || control.kind !== 'tabs') return;
    var tab = document.createElement('button');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.id = 'q-tab-' + handle + '-' + id + '-' + control.element.children.length;
    tab.textContent = Dom.text(text, length);
    var items = control.element.querySelectorAll('[role=tab]');
    control.element.insertBefore(tab, items[index] || null);
    if (items.length === 0) {
      // The first tab inserted is the selected one; that is no user's pick.
      Dom.selectTab(control, 0, false);
    } else {
      tab.setAttribute('aria-selected', 'false');
      tab.tabIndex = -1;
    }
  },

  q_tab_get__deps: ['$Dom'],
  q_tab_get: function(handle, id) {
    var control = Dom.control(handle, id);
    return control && control.kind === 'tabs' ? Dom.selectedTab(control) : -1;
  },

  q_tab_set__deps: ['$Dom'],
  q_tab_set: function(handle, id, index) {
    var control = Dom.control(handle, id);
    if (control && control.kind === 'tabs') Dom.selectTab(control, index, false);
  },

  q_tab_count__deps: ['$Dom'],
  q_tab_count: function(handle, id) {
    var control = Dom.control(handle, id);
    return control && control.kind === 'tabs' ? control.element.querySelectorAll('[role=tab]').length : 0;
  },

  q_tab_page_area__deps: ['$Dom'],
  q_tab_page_area: function(handle, id, rect) {
    var control = Dom.control(handle, id);
    if (!control || control.kind !== 'tabs') return;
    // Below the tabs, inside the frame that the style sheet draws.
    var top = control.tabHeight;
    var frame = 2;
    var area = [frame, top + frame, control.rect[2] - 2 * frame, control.rect[3] - top - 2 * frame];
    for (var at = 0; at < 4; ++at) HEAP32[(rect >> 2) + at] = area[at];
    // Each page is labelled by its tab and controls nothing else.
    var pages = Object.values(Dom.windows).filter(function(page) { return page.host === control; });
    control.element.querySelectorAll('[role=tab]').forEach(function(tab, at) {
      var page = pages[at];
      if (!page) return;
      page.element.id = page.element.id || 'q-page-' + page.handle;
      tab.setAttribute('aria-controls', page.element.id);
      page.element.setAttribute('aria-labelledby', tab.id);
    });
  },

  q_menu_add__deps: ['$Dom'],
  q_menu_add: function(handle, command, text, length) {
    Dom.windows[handle].menu.push({command: command, text: Dom.text(text, length)});
  },

  q_message_box__deps: ['$Dom'],
  q_message_box: function(handle, text, length, caption, captionLength, information) {
    Dom.messages.push({text: Dom.text(text, length), caption: Dom.text(caption, captionLength),
                       information: !!information});
    Dom.showNextMessage();
  },

  q_do_modal__deps: ['$Dom'],
  q_do_modal: function(handle, ownerHandle) {
    var window = Dom.windows[handle];
    var box = document.createElement('dialog');
    box.className = 'q-modal';
    var bar = document.createElement('div');
    bar.className = 'q-caption';
    var title = document.createElement('span');
    title.className = 'q-caption-text';
    title.id = 'q-caption-' + handle;
    title.textContent = window.caption;
    var closeBox = document.createElement('button');
    closeBox.type = 'button';
    closeBox.className = 'q-close';
    closeBox.setAttribute('aria-label', '닫기');
    closeBox.textContent = '×';
    closeBox.tabIndex = -1;
    closeBox.addEventListener('click', function() { _quorin_close(handle); });
    bar.append(title, closeBox);
    box.setAttribute('aria-labelledby', title.id);
    box.append(bar, window.element);
    window.shown = true;
    var previous = document.activeElement;
    box.addEventListener('cancel', function(event) {
      // Escape is the dialog's own key; see onKey.
      event.preventDefault();
    });
    box.addEventListener('close', function() {
      var result = Number(box.returnValue || 2);
      window.shown = false;
      Dom.afterModal(previous);
      // The dialog may be let go: from a task of its own, with nothing of
      // this window left to run.
      setTimeout(function() { _quorin_modal_ended(handle, result); }, 0);
    });
    document.body.appendChild(box);
    box.showModal();
    var first = window.controls.find(function(control) {
      return control && (control.flags & Dom.flags.defaultButton);
    }) || window.controls.find(function(control) { return control && (control.flags & Dom.flags.tabStop); });
    if (first) first.element.focus();
  },

  q_end_dialog__deps: ['$Dom'],
  q_end_dialog: function(handle, result) {
    var window = Dom.windows[handle];
    var box = window && window.element.closest('dialog');
    if (box && box.open) box.close(String(result));
  },

  q_fatal: function(text, length) {
    var message = document.createElement('p');
    message.className = 'q-fatal';
    message.setAttribute('role', 'alert');
    message.textContent = UTF8ToString(text, length);
    document.body.replaceChildren(message);
  },
};

mergeInto(LibraryManager.library, LibraryQuorinDom);
