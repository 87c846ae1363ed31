// The controls of a window: one native element each, made from the
// template's description of it (q_window_create), and what the program asks
// of them by number: texts, enabled states, check marks and list items.

var LibraryQuorinControls = {
  $Controls__deps: ['$Dom', '$Layout', '$Tabs', '$FirstFrame'],
  $Controls: {
    // The element of each kind of control.
    tags: {static: 'div', icon: 'img', edit: 'input', button: 'button', check: 'input', combo: 'select', tabs: 'div'},

    // The attributes of each kind of control beside its classes. Every
    // figure is a number: phones show their number keypad, whose Enter goes
    // on to the next box (see Controls.onEnter).
    attributes: {
      icon: {src: 'icons/quorin-32.png', alt: ''},
      edit: {type: 'text', autocomplete: 'off', spellcheck: 'false', inputmode: 'decimal', enterkeyhint: 'next'},
      button: {type: 'button'},
      check: {type: 'checkbox'},
      tabs: {role: 'tablist'},
    },

    // A new control's element, with its classes and attributes.
    element: function(description) {
      var kind = description.kind;
      var element = document.createElement(Controls.tags[kind]);
      var classes = ['q-' + kind];
      if (description.align !== 'left') classes.push('q-' + description.align);
      if (description.middle) classes.push('q-middle');
      if (description.defaultButton) classes.push('q-default');
      if (description.mainAction) classes.push('q-main');
      element.className = classes.join(' ');
      var attributes = Controls.attributes[kind] || {};
      Object.keys(attributes).forEach(function(name) { element.setAttribute(name, attributes[name]); });
      if (kind === 'static') element.textContent = Controls.drawn(description.text);
      if (kind === 'button') element.textContent = description.text;
      if (description.announces) element.setAttribute('data-announces', '1');
      var focusable = kind === 'edit' || kind === 'button' || kind === 'check' || kind === 'combo';
      // As in a Windows dialog: a control without a tab stop takes the focus
      // when clicked, but Tab passes it by.
      if (focusable && !description.tabStop) element.setAttribute('tabindex', '-1');
      if (description.id >= 0) element.setAttribute('data-control', String(description.id));
      return element;
    },

    // What the user does with a control, reported to the program. A tap is
    // a click: it fires no second time, and the page that can be zoomed
    // waits for no double tap (quorin.css: touch-action).
    listen: function(control) {
      var win = control.window;
      var id = control.id;
      var element = control.element;
      switch (control.kind) {
      case 'button':
        element.addEventListener('click', function() {
          Dom.notify(win, id, 'clicked');
          if (control.mainAction) Layout.showAnswer(win);
        });
        break;
      case 'check':
        element.addEventListener('click', function() { Dom.notify(win, id, 'clicked'); });
        break;
      case 'edit':
        element.addEventListener('focus', function() { Controls.nameEnterKey(control); });
        break;
      case 'combo':
        element.addEventListener('change', function() { Dom.notify(win, id, 'selectionChanged'); });
        break;
      case 'tabs':
        Tabs.listen(control);
        break;
      }
    },

    // The boxes the keypad's Enter goes through in the narrow arrangement:
    // the enabled edit boxes after `control` in Tab order, and the page's
    // main action after the last of them.
    nextBox: function(control) {
      var controls = control.window.controls;
      for (var at = controls.indexOf(control) + 1; at < controls.length; ++at) {
        var next = controls[at];
        if (next && next.kind === 'edit' && next.tabStop && !next.element.disabled) return next;
      }
      return null;
    },
    mainAction: function(win) {
      return win.controls.find(function(control) { return control && control.mainAction; });
    },
    // The keypad names its Enter for what it does: on to the next box, or
    // the calculation from the last one.
    nameEnterKey: function(control) {
      var last = !Controls.nextBox(control) && Controls.mainAction(control.window);
      Dom.attribute(control.element, 'enterkeyhint', last ? 'go' : 'next');
    },
    // Enter in an edit box of the narrow arrangement, where it comes from a
    // phone's keypad more than from a keyboard: the next box, as a phone's
    // forms go on, and the main action from the last box. true when it was
    // taken.
    onEnter: function(control) {
      if (control.kind !== 'edit' || !Layout.narrow()) return false;
      var next = Controls.nextBox(control);
      if (next) {
        Dom.focusControl(next);
        return true;
      }
      var main = Controls.mainAction(control.window);
      if (!main || main.element.disabled) return false;
      main.element.click();
      return true;
    },

    add: function(win, index, description) {
      var control = {
        window: win, kind: description.kind, id: description.id, tabStop: description.tabStop,
        defaultButton: description.defaultButton, mainAction: description.mainAction,
        announces: description.announces, text: description.text, tabs: [], spareTabs: [],
      };
      var bound = win.bound ? FirstFrame.control(win, index, description) : null;
      control.element = bound || Controls.element(description);
      if (bound) FirstFrame.release(control);
      Layout.placeControl(control, description, !bound);
      Controls.listen(control);
      win.controls[index] = control;
      if (control.id >= 0) win.byId.set(control.id, control);
      if (!bound) win.element.appendChild(control.element);
    },

    addItem: function(control, text) {
      var option = document.createElement('option');
      option.textContent = text;
      control.element.appendChild(option);
      // A list shows no item until the program selects one.
      if (control.element.options.length === 1) control.element.selectedIndex = -1;
    },

    // The results set in one go are read out together, once the program is
    // done. A result greyed out by then is no result (its row is switched
    // off) and is not read out.
    announcements: [],
    announce: function(control) {
      if (Controls.announcements.length === 0) {
        setTimeout(function() {
          var live = document.getElementById('q-live');
          var said = Controls.announcements.filter(function(control) {
            return control.element.isConnected && !control.element.classList.contains('q-disabled');
          }).map(function(control) { return control.element.textContent; }).join(', ');
          Controls.announcements = [];
          if (!live || !said) return;
          // Emptied first, so that the same results are read out again.
          live.textContent = '';
          setTimeout(function() { live.textContent = said; }, 50);
        }, 0);
      }
      if (Controls.announcements.indexOf(control) < 0) Controls.announcements.push(control);
    },

    // What a label draws of its text: blanks at its end, which nobody sees,
    // would still take room in the document and reach past the label's box.
    // The program reads back the text it wrote (control.text).
    drawn: function(text) {
      return text.replace(/[ \t]+$/, '');
    },

    ofKind: function(handle, id, kind) {
      var control = Dom.control(handle, id);
      return control && control.kind === kind ? control : undefined;
    },
  },

  q_control_add: function(handle, index, kind, kindLength, id, text, textLength, x, y, width, height, row, column,
                          span, align, alignLength, middle, tabStop, defaultButton, mainAction, announces) {
    Controls.add(Dom.windows[handle], index, {
      kind: Dom.text(kind, kindLength), id: id, text: Dom.text(text, textLength), rect: [x, y, width, height],
      narrow: [row, column, span], align: Dom.text(align, alignLength), middle: !!middle, tabStop: !!tabStop,
      defaultButton: !!defaultButton, mainAction: !!mainAction, announces: !!announces,
    });
  },

  q_set_text: function(handle, id, text, length) {
    var control = Dom.control(handle, id);
    if (!control) return;
    var value = Dom.text(text, length);
    if (control.kind === 'edit') {
      control.element.value = value;
      return;
    }
    control.text = value;
    Dom.setText(control.element, control.kind === 'static' ? Controls.drawn(value) : value);
    // A result is read out whenever it is worked out, also when it comes
    // out the same as before: the user asked for it. Not the results the
    // program starts with, before it takes input.
    if (control.announces && document.documentElement.dataset.ready) Controls.announce(control);
  },

  q_get_text: function(handle, id) {
    var control = Dom.control(handle, id);
    if (!control) return 0;
    if (control.kind === 'edit') return Dom.give(control.element.value);
    return Dom.give(control.kind === 'static' ? control.text : control.element.textContent);
  },

  q_enable: function(handle, id, enable) {
    var control = Dom.control(handle, id);
    if (!control) return;
    if ('disabled' in control.element && control.kind !== 'static') {
      control.element.disabled = !enable;
    } else {
      if (control.element.classList.contains('q-disabled') === !!enable) control.element.classList.toggle('q-disabled', !enable);
      Dom.attribute(control.element, 'aria-disabled', enable ? 'false' : 'true');
    }
  },

  q_enabled: function(handle, id) {
    var control = Dom.control(handle, id);
    if (!control) return 0;
    if (control.kind !== 'static' && 'disabled' in control.element) return control.element.disabled ? 0 : 1;
    return control.element.classList.contains('q-disabled') ? 0 : 1;
  },

  q_checked: function(handle, id) {
    var control = Controls.ofKind(handle, id, 'check');
    return control && control.element.checked ? 1 : 0;
  },

  q_set_checked: function(handle, id, checked) {
    var control = Controls.ofKind(handle, id, 'check');
    if (control) control.element.checked = !!checked;
  },

  q_set_name: function(handle, index, text, length) {
    var control = Dom.windows[handle].controls[index];
    if (control) Dom.attribute(control.element, 'aria-label', Dom.text(text, length));
  },

  q_combo_reset: function(handle, id) {
    var control = Controls.ofKind(handle, id, 'combo');
    if (control) control.element.replaceChildren();
  },

  q_combo_add: function(handle, id, text, length) {
    var control = Controls.ofKind(handle, id, 'combo');
    if (control) Controls.addItem(control, Dom.text(text, length));
  },

  q_combo_set: function(handle, id, index) {
    var control = Controls.ofKind(handle, id, 'combo');
    if (control) control.element.selectedIndex = index;
  },

  q_combo_get: function(handle, id) {
    var control = Controls.ofKind(handle, id, 'combo');
    return control ? control.element.selectedIndex : -1;
  },

  q_combo_count: function(handle, id) {
    var control = Controls.ofKind(handle, id, 'combo');
    return control ? control.element.options.length : 0;
  },

  q_combo_text: function(handle, id, index) {
    var control = Controls.ofKind(handle, id, 'combo');
    if (!control || index < 0 || index >= control.element.options.length) return 0;
    return Dom.give(control.element.options[index].textContent);
  },
};

autoAddDeps(LibraryQuorinControls, '$Controls');
mergeInto(LibraryManager.library, LibraryQuorinControls);
