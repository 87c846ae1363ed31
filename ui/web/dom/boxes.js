// The windows over the main one: the message boxes, the modal dialogs (the
// About box) in a <dialog> with a caption bar, and the window menu, a
// context menu of the window's own. A browser cannot wait for the user:
// each opens and returns at once, and reports its end when the user closes
// it.

var LibraryQuorinBoxes = {
  $Boxes__deps: ['$Dom'],
  $Boxes: {
    messages: [],
    shownMessage: null,
    menuReturn: null,

    // The window menu opens from anywhere in the window but the edit boxes,
    // which keep the browser's own menu (copy, paste).
    takeWindowMenu: function(win) {
      var takesMenu = function(event) {
        return win.menu.length > 0 && !(event.target.tagName === 'INPUT' && event.target.type === 'text');
      };
      // The right button's press leaves the focus where it is, as on the
      // desktop, so that the menu gives it back when it closes; a browser
      // would move it to what was pressed, or to nothing.
      win.element.addEventListener('mousedown', function(event) {
        if (event.button === 2 && takesMenu(event)) event.preventDefault();
      });
      win.element.addEventListener('contextmenu', function(event) {
        if (!takesMenu(event)) return;
        event.preventDefault();
        Boxes.openMenu(win, event.clientX, event.clientY);
      });
      win.element.addEventListener('keydown', function(event) {
        if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
          if (!takesMenu(event)) return;
          event.preventDefault();
          var box = event.target.getBoundingClientRect();
          Boxes.openMenu(win, box.left, box.bottom);
        }
      });
    },

    openMenu: function(win, x, y) {
      Boxes.closeMenu();
      var menu = document.createElement('div');
      menu.className = 'q-menu';
      menu.setAttribute('role', 'menu');
      menu.dataset.windowMenu = '1';
      win.menu.forEach(function(item) {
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
          Boxes.closeMenu();
          _quorin_menu(win.handle, item.command);
        });
        menu.appendChild(entry);
      });
      menu.addEventListener('keydown', function(event) {
        if (event.key === 'Escape') {
          event.preventDefault();
          event.stopPropagation();
          Boxes.closeMenu();
        }
      });
      menu.style.left = x + 'px';
      menu.style.top = y + 'px';
      document.body.appendChild(menu);
      Boxes.menuReturn = document.activeElement;
      var first = menu.querySelector('button');
      if (first) first.focus();
    },
    closeMenu: function() {
      var open = document.querySelector('[data-window-menu]');
      if (!open) return;
      open.remove();
      if (Boxes.menuReturn && Boxes.menuReturn.isConnected) Boxes.menuReturn.focus();
      Boxes.menuReturn = null;
    },

    showNextMessage: function() {
      if (Boxes.shownMessage || Boxes.messages.length === 0) return;
      var message = Boxes.messages.shift();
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
      ok.textContent = message.ok;
      box.setAttribute('aria-labelledby', caption.id);
      box.setAttribute('aria-describedby', text.id);
      var body = document.createElement('div');
      body.className = 'q-message-body';
      body.append(icon, text);
      box.append(caption, body, ok);
      var previous = document.activeElement;
      var close = function() {
        if (box.open) box.close();
      };
      ok.addEventListener('click', close);
      box.addEventListener('cancel', function(event) {
        event.preventDefault();
        close();
      });
      box.addEventListener('close', function() {
        box.remove();
        Boxes.shownMessage = null;
        Boxes.showNextMessage();
        Dom.afterModal(previous);
      });
      document.body.appendChild(box);
      Boxes.shownMessage = box;
      box.showModal();
      ok.focus();
    },
  },

  q_menu_add: function(handle, command, text, length) {
    Dom.windows[handle].menu.push({command: command, text: Dom.text(text, length)});
  },

  // The button's name comes with each message, from the program's texts.
  q_message_box: function(handle, text, length, caption, captionLength, information, ok, okLength) {
    Boxes.messages.push({text: Dom.text(text, length), caption: Dom.text(caption, captionLength),
                         information: !!information, ok: Dom.text(ok, okLength)});
    Boxes.showNextMessage();
  },

  // The close box's name for screen readers comes from the program's texts.
  q_do_modal: function(handle, closeName, closeNameLength) {
    var win = Dom.windows[handle];
    var box = document.createElement('dialog');
    box.className = 'q-modal';
    var bar = document.createElement('div');
    bar.className = 'q-caption';
    var title = document.createElement('span');
    title.className = 'q-caption-text';
    title.id = 'q-caption-' + handle;
    title.textContent = win.caption;
    var closeBox = document.createElement('button');
    closeBox.type = 'button';
    closeBox.className = 'q-close';
    closeBox.setAttribute('aria-label', Dom.text(closeName, closeNameLength));
    closeBox.textContent = '×';
    closeBox.tabIndex = -1;
    closeBox.addEventListener('click', function() { _quorin_close(handle); });
    bar.append(title, closeBox);
    box.setAttribute('aria-labelledby', title.id);
    box.append(bar, win.element);
    win.shown = true;
    var previous = document.activeElement;
    box.addEventListener('cancel', function(event) {
      // Escape is the dialog's own key; see Dom.onKey.
      event.preventDefault();
    });
    box.addEventListener('close', function() {
      var result = Number(box.returnValue || Dom.cancelled);
      win.shown = false;
      Dom.afterModal(previous);
      // The dialog may be let go: from a task of its own, with nothing of
      // this window left to run.
      setTimeout(function() { _quorin_modal_ended(handle, result); }, 0);
    });
    document.body.appendChild(box);
    box.showModal();
    var first = win.controls.find(function(control) { return control.defaultButton; }) ||
                win.controls.find(function(control) { return control.tabStop; });
    if (first) first.element.focus();
  },

  q_end_dialog: function(handle, result) {
    var win = Dom.windows[handle];
    var box = win && win.element.closest('dialog');
    if (box && box.open) box.close(String(result));
  },
};

autoAddDeps(LibraryQuorinBoxes, '$Boxes');
mergeInto(LibraryManager.library, LibraryQuorinBoxes);
