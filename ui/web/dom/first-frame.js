// The first frame: the main window and its first page as markup in the
// page (index.html, which the build takes from the program itself,
// scripts/web/first-frame.mjs), drawn before the program runs and marked
// data-first-frame. The program binds its windows and controls to these
// elements instead of making them: this file is that one path. What the
// markup already shows (classes, attributes, texts, places, fitted styles)
// was written by this same program and is not written again; what the
// program sets as it starts (texts of the boxes, check marks, list items)
// is taken out, for the program to set. What the user did on the frame
// meanwhile is carried out once the program has taken over (Dom.ready).

var LibraryQuorinFirstFrame = {
  $FirstFrame__deps: ['$Dom'],
  $FirstFrame: {
    // The main window's frame, until the program has taken it over.
    frame: function() {
      return document.querySelector('#quorin > .q-frame[data-first-frame]');
    },

    // The element that a window of this dialog binds to: inside its
    // parent's element, or the main window's in the frame. Each is bound
    // once.
    window: function(parent, dialog) {
      var within = parent ? parent.element : FirstFrame.frame();
      var found = within && within.querySelector(':scope > [data-dialog="' + dialog + '"]');
      var taken = found && Object.values(Dom.windows).some(function(win) { return win.element === found; });
      return found && !taken ? found : null;
    },

    // The element that a control of a bound window binds to: a numbered one
    // by its number, the others by their place, all found in one pass over
    // the window's element; none when the frame has another kind there.
    control: function(win, index, description) {
      if (!win.frameControls) {
        win.frameControls = new Map();
        for (var child of win.element.children) {
          if (child.dataset.control) win.frameControls.set(Number(child.dataset.control), child);
        }
      }
      var element = description.id >= 0 ? win.frameControls.get(description.id) : win.element.children[index];
      return element && element.classList.contains('q-' + description.kind) ? element : null;
    },

    // A bound control without what the program sets itself: an edit box's
    // text (what the user typed meanwhile stays, as the box holds it apart
    // from its markup), a check mark and a list's items; a tab control's
    // tabs are bound in turn as the program inserts them (FirstFrame.tab).
    release: function(control) {
      var element = control.element;
      element.removeAttribute('value');
      element.removeAttribute('checked');
      if (control.kind === 'combo') element.replaceChildren();
      if (control.kind === 'tabs') control.spareTabs = Array.from(element.children);
    },

    // The next tab of the frame for a tab the program inserts, or none.
    tab: function(tabs) {
      return tabs.spareTabs.shift();
    },

    // The frame becomes the live main window, in place, with nothing to lay
    // out again; its focus waits until it has been drawn, as focusing lays
    // the page out.
    goLive: function(win) {
      var frame = FirstFrame.frame();
      Layout.place(frame, win.size);
      frame.removeAttribute('data-first-frame');
      Dom.ready(win);
      requestAnimationFrame(function() { setTimeout(Dom.placeStartFocus, 0); });
    },
  },
};

autoAddDeps(LibraryQuorinFirstFrame, '$FirstFrame');
mergeInto(LibraryManager.library, LibraryQuorinFirstFrame);
