// The document's side of the dialogs: one element per window and one native
// element per control, made from what WebDialogWindow.cpp sends over, and
// the user's clicks, picks and keys sent back to it by window handle. This
// file keeps the windows: making them, showing them, their focus and the
// keys they take. controls.js makes and answers for the controls, layout.js
// places them and fits their texts, tabs.js is the tab control, boxes.js
// the modal windows, the message boxes and the window menu, first-frame.js
// binds the first frame's elements, keeping.js keeps the run for the tab.
//
// A dialog is an element with data-dialog="<class>"; a numbered control has
// data-control="<number>". Pages are hidden with the hidden attribute. Modal
// windows are <dialog> elements opened with showModal(), and nothing waits
// for them: the end of a run is reported when the user closes it.
//
// The page arrives with its first frame, which the program binds to
// instead of making it again (first-frame.js). What the user does on it
// before the program runs is kept by the page (quorinEarly, index.html.in)
// and carried out, in order, once the program has taken over.

var LibraryQuorinWindows = {
  $Dom__deps: ['$Controls', '$Layout', '$Tabs', '$Boxes', '$FirstFrame'],
  $Dom: {
    windows: {},
    // A control to focus once the last modal box has closed.
    pendingFocus: null,
    // The numbers of the program's keys and notifications, by name, what a
    // modal window closed by its close box gives, and an icon's size: the
    // program tells them before its first window (q_seam_numbers).
    keys: {},
    notifications: {},
    cancelled: 0,
    iconPixels: 0,

    text: function(ptr, length) {
      return length > 0 ? UTF8ToString(ptr, length) : '';
    },
    // What an element shows and has, written only where it differs: an
    // element of the first frame that is as the program would make it is
    // not laid out again.
    setText: function(element, text) {
      if (element.textContent !== text) element.textContent = text;
    },
    attribute: function(element, name, value) {
      if (element.getAttribute(name) !== value) element.setAttribute(name, value);
    },
    style: function(element, property, value) {
      if (element.style.getPropertyValue(property) !== value) element.style.setProperty(property, value);
    },
    // A text handed to the program, which frees it.
    give: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },
    control: function(handle, id) {
      var win = Dom.windows[handle];
      return win ? win.byId.get(id) : undefined;
    },
    // The window record of the program's window holding an element.
    holding: function(element) {
      for (; element; element = element.parentElement) {
        if (element.dataset && element.dataset.qhandle) return Dom.windows[element.dataset.qhandle];
      }
      return undefined;
    },
    root: function(win) {
      while (win.parent) win = win.parent;
      return win;
    },
    // Whether a window is shown, from the windows' own state: asking the
    // document would lay it out while the program is still building it.
    windowShown: function(win) {
      if (!win.parent && !win.shown) return false;
      for (var element = win.element; element; element = element.parentElement) {
        if (element.hidden) return false;
      }
      var modal = win.element.closest('dialog');
      return !modal || modal.open;
    },
    // A control is shown when its window is: no control is hidden alone.
    controlShown: function(element) {
      var win = Dom.holding(element);
      return !!win && Dom.windowShown(win);
    },
    modalOpen: function() {
      return document.querySelector('dialog[open]') !== null;
    },
    // A tab control's focus is on its selected tab.
    focusControl: function(control) {
      var element = control.kind === 'tabs' ? control.tabs[Tabs.selected(control)] || control.element : control.element;
      element.focus();
      if (control.kind === 'edit') element.select();
    },
    // Focus that the program asked for while a modal box was open goes
    // there once the box is closed. Until its window is on the screen, the
    // focus waits for it: a window being made stands out of sight, where
    // nothing takes the focus, and the first frame waits to be drawn, as
    // focusing lays the page out, which the frame does anyway.
    startFocus: null,
    goto: function(control) {
      var root = Dom.root(control.window);
      if (root.bound || !root.shown) {
        Dom.startFocus = control;
        return;
      }
      if (Dom.modalOpen()) {
        Dom.pendingFocus = control;
        return;
      }
      Dom.focusControl(control);
    },
    // The focus the program asked for before its window was shown, unless
    // the user has put it somewhere meanwhile.
    placeStartFocus: function() {
      var control = Dom.startFocus;
      Dom.startFocus = null;
      if (control && control.element.isConnected && document.activeElement === document.body) Dom.goto(control);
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
    notify: function(win, id, notification) {
      if (id >= 0) _quorin_notify(win.handle, id, Dom.notifications[notification]);
    },

    // The keys a dialog may take before the browser: Escape, Enter and the
    // tab-turning keys. Browsers keep Ctrl+Tab and Ctrl+PgUp/PgDn for their
    // own tabs; Alt+PgDn and Alt+PgUp turn ours.
    keyOf: function(event) {
      if (event.key === 'Escape' && !event.altKey && !event.ctrlKey) return 'escape';
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey) return 'enter';
      var turning = event.altKey || event.ctrlKey;
      if (turning && event.key === 'PageDown') return 'nextTab';
      if (turning && event.key === 'PageUp') return 'previousTab';
      if (event.ctrlKey && event.key === 'Tab') return event.shiftKey ? 'previousTab' : 'nextTab';
      return null;
    },
    onKey: function(event) {
      if (event.defaultPrevented || event.isComposing) return;
      var key = Dom.keyOf(event);
      if (!key) return;
      var target = event.target;
      if (target.closest && (target.closest('[data-window-menu]') || target.closest('.q-message'))) return;
      var win = Dom.holding(target);
      var control = win && win.controls.find(function(control) { return control && control.element === target; });
      if (key === 'enter' && control && Controls.onEnter(control)) {
        event.preventDefault();
        return;
      }
      if (!win) {
        var modal = document.querySelector('dialog[open] [data-qhandle]');
        win = modal ? Dom.windows[modal.dataset.qhandle] : Dom.mainWindow();
      }
      if (!win) return;
      // The dialogs do all a key does, a button's Enter too: the browser's
      // own action would come on top.
      event.preventDefault();
      _quorin_key(win.handle, Dom.keys[key]);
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
        if (!event.target.closest('[data-window-menu]')) Boxes.closeMenu();
      });
      // The focus shows once the user has touched the page (quorin.css).
      var touched = function() {
        document.documentElement.dataset.touched = '1';
        document.removeEventListener('pointerdown', touched, true);
        document.removeEventListener('keydown', touched, true);
      };
      document.addEventListener('pointerdown', touched, true);
      document.addEventListener('keydown', touched, true);
      Layout.followKeyboard();
    },

    // The main window, in place of whatever the page showed while the
    // program loaded, with the region that reads results out beside it; or
    // the first frame it was bound to, which comes alive.
    showMain: function(win) {
      if (win.bound) {
        FirstFrame.goLive(win);
        return;
      }
      var live = document.createElement('div');
      live.id = 'q-live';
      live.className = 'q-live';
      live.setAttribute('aria-live', 'polite');
      live.setAttribute('role', 'status');
      var frame = document.createElement('div');
      frame.className = 'q-frame';
      // The frame scales the window to a narrow screen: it has its size.
      Layout.place(frame, win.size);
      frame.append(win.element, live);
      document.getElementById('quorin').replaceChildren(frame);
      Dom.ready(win);
    },
    // The program takes input, once what the user did on the first frame
    // is carried out, from a task of its own, out of the program's start.
    // Whoever waits for that (the service worker's registration) waits a
    // task more.
    ready: function(win) {
      document.title = win.caption || document.title;
      setTimeout(function() {
        document.documentElement.dataset.ready = '1';
        Dom.carryOutEarlyInput();
        setTimeout(function() { document.dispatchEvent(new Event('quorin-ready')); }, 0);
      }, 0);
    },
    // What the user did on the first frame before the program ran, in
    // order: the texts typed, as they were left; the clicks and taps on
    // buttons, tabs and option boxes, clicked again now that the program
    // hears them (an option box's own toggle was undone by the program's
    // start, which sets every box).
    carryOutEarlyInput: function() {
      var early = globalThis.quorinEarly;
      globalThis.quorinEarly = null;
      (early || []).forEach(function(action) {
        var element = action.target;
        if (!element.isConnected) return;
        if (action.type === 'click') {
          element.click();
        } else if (element.value !== action.value) {
          element.value = action.value;
          element.dispatchEvent(new Event(action.type, {bubbles: true}));
        }
      });
    },
  },

  q_seam_numbers: function(escape, enter, nextTab, previousTab, clicked, selectionChanged, cancel, iconPixels) {
    Dom.keys = {escape: escape, enter: enter, nextTab: nextTab, previousTab: previousTab};
    Dom.notifications = {clicked: clicked, selectionChanged: selectionChanged};
    Dom.cancelled = cancel;
    Dom.iconPixels = iconPixels;
  },

  // A window bound to the first frame's element keeps what the frame's
  // markup says of it (first-frame.js); only its handle is new.
  q_window_create: function(handle, parentHandle, hostId, className, classLength, popup, caption, captionLength,
                            width, height, fontPixels, thinBorder) {
    Dom.listen();
    var dialog = Dom.text(className, classLength);
    var parent = parentHandle ? Dom.windows[parentHandle] : undefined;
    var bound = FirstFrame.window(parent, dialog);
    var element = bound || document.createElement('div');
    var win = {
      handle: handle, element: element, parent: parent, host: parent ? parent.byId.get(hostId) : undefined,
      controls: [], byId: new Map(), menu: [], fontPixels: fontPixels, popup: !!popup, shown: false,
      caption: Dom.text(caption, captionLength), bound: !!bound, size: [0, 0, width, height],
    };
    Dom.windows[handle] = win;
    element.dataset.qhandle = String(handle);
    if (!parent && win.popup) Boxes.takeWindowMenu(win);
    if (bound) return;
    element.dataset.dialog = dialog;
    element.className = 'q-window' + (thinBorder ? ' q-border' : '') + (parent ? ' q-page' : '');
    Layout.placeWindow(win);
    if (parent) {
      // A page stands beside the tab control that shows it, in the same
      // window; it is placed over the control's page area.
      element.hidden = true;
      element.setAttribute('role', 'tabpanel');
      parent.element.appendChild(element);
      return;
    }
    if (win.caption) element.setAttribute('aria-label', win.caption);
    // Laid out from the start, out of sight, so that the program can measure
    // it before it is shown.
    Dom.staging().appendChild(element);
  },

  q_window_destroy: function(handle) {
    var win = Dom.windows[handle];
    if (!win) return;
    // A top-level window goes with its frame, a modal one with its box.
    var holder = win.parent ? null : win.element.closest('dialog, .q-frame');
    (holder || win.element).remove();
    delete Dom.windows[handle];
  },

  q_window_show: function(handle, show) {
    var win = Dom.windows[handle];
    if (win.parent) {
      win.element.hidden = !show;
      return;
    }
    var root = document.getElementById('quorin');
    var placed = (root.contains(win.element) && !win.bound) || win.element.closest('dialog');
    var mainShown = Object.values(Dom.windows).some(function(other) {
      return other !== win && !other.parent && root.contains(other.element);
    });
    if (show && !placed && mainShown) {
      // Another top-level window: in a frame of its own beside the main one,
      // which stays.
      var own = document.createElement('div');
      own.className = 'q-frame';
      own.append(win.element);
      root.appendChild(own);
    } else if (show && !placed) {
      var bound = win.bound;
      Dom.showMain(win);
      win.bound = false;
      win.shown = true;
      // The first frame takes its focus once drawn (FirstFrame.goLive).
      if (!bound) Dom.placeStartFocus();
    }
    win.shown = !!show;
    win.element.hidden = !show;
  },

  q_window_visible: function(handle) {
    return Dom.windowShown(Dom.windows[handle]) ? 1 : 0;
  },

  q_window_move: function(handle, x, y, width, height) {
    var win = Dom.windows[handle];
    // In the host control's pixels, which stand where the control does.
    var origin = win.host ? win.host.rect : [0, 0];
    Layout.place(win.element, [origin[0] + x, origin[1] + y, width, height]);
  },

  q_item_rect: function(handle, id, rect) {
    var control = Dom.control(handle, id);
    if (!control) return;
    for (var at = 0; at < 4; ++at) HEAP32[(rect >> 2) + at] = control.rect[at];
  },

  q_window_title: function(handle, text, length) {
    var win = Dom.windows[handle];
    var title = Dom.text(text, length);
    // A page has no caption: its title is the name a screen reader gives it.
    Dom.attribute(win.element, 'aria-label', title);
    if (!win.parent) {
      win.caption = title;
      var bar = win.element.closest('dialog');
      var caption = bar && bar.querySelector('.q-caption-text');
      if (caption) caption.textContent = title;
    }
  },

  q_has_focus: function(handle) {
    return Dom.windows[handle].element.contains(document.activeElement) ? 1 : 0;
  },

  q_focus_visible: function(handle) {
    var root = Dom.root(Dom.windows[handle]);
    var focused = document.activeElement;
    return focused && focused !== root.element && root.element.contains(focused) && Dom.controlShown(focused) ? 1 : 0;
  },

  q_focused_item: function(handle) {
    var found = 0;
    var focused = document.activeElement;
    Dom.windows[handle].byId.forEach(function(control, id) {
      if (control.element === focused || (control.kind === 'tabs' && control.element.contains(focused))) found = id;
    });
    return found;
  },

  q_focus_first: function(handle) {
    var first = Dom.windows[handle].controls.find(function(control) {
      return control.tabStop && !control.element.disabled && Dom.controlShown(control.element);
    });
    if (first) Dom.goto(first);
  },

  q_goto_item: function(handle, id) {
    var control = Dom.control(handle, id);
    if (control) Dom.goto(control);
  },

  q_fatal: function(text, length) {
    var message = document.createElement('p');
    message.className = 'q-fatal';
    message.setAttribute('role', 'alert');
    message.textContent = UTF8ToString(text, length);
    document.body.replaceChildren(message);
  },
};

autoAddDeps(LibraryQuorinWindows, '$Dom');
mergeInto(LibraryManager.library, LibraryQuorinWindows);
