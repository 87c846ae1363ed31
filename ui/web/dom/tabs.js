// The tab control, as the ARIA tabs pattern has it: a tab list whose tabs
// are buttons, each the label of its page's tab panel. Tab reaches the
// selected tab only; the arrow keys, Home and End on it turn the pages.

var LibraryQuorinTabs = {
  $Tabs__deps: ['$Dom', '$Layout', '$FirstFrame'],
  $Tabs: {
    of: function(handle, id) {
      var control = Dom.control(handle, id);
      return control && control.kind === 'tabs' ? control : undefined;
    },
    // The tabs in their order; the document's children besides them are
    // the first frame's tabs still to be bound (FirstFrame.tab).
    items: function(tabs) {
      return tabs.tabs;
    },
    select: function(tabs, index, byUser) {
      var items = Tabs.items(tabs);
      if (index < 0 || index >= items.length) return;
      items.forEach(function(tab, at) {
        Dom.attribute(tab, 'aria-selected', at === index ? 'true' : 'false');
        Dom.attribute(tab, 'tabindex', at === index ? '0' : '-1');
      });
      if (byUser) {
        items[index].focus();
        Dom.notify(tabs.window, tabs.id, 'selectionChanged');
      }
    },
    selected: function(tabs) {
      return Tabs.items(tabs).findIndex(function(tab) {
        return tab.getAttribute('aria-selected') === 'true';
      });
    },
    onKey: function(tabs, event) {
      var count = Tabs.items(tabs).length;
      var current = Tabs.selected(tabs);
      var next = {ArrowRight: current + 1, ArrowLeft: current - 1, Home: 0, End: count - 1}[event.key];
      if (next === undefined || count === 0) return;
      event.preventDefault();
      next = ((next % count) + count) % count;
      if (next !== current) Tabs.select(tabs, next, true);
    },
    listen: function(tabs) {
      tabs.element.addEventListener('keydown', function(event) { Tabs.onKey(tabs, event); });
      tabs.element.addEventListener('click', function(event) {
        var tab = event.target.closest('[role=tab]');
        if (!tab) return;
        var at = Tabs.items(tabs).indexOf(tab);
        if (at !== Tabs.selected(tabs)) Tabs.select(tabs, at, true);
      });
    },
  },

  q_tab_insert: function(handle, id, index, text, length) {
    var tabs = Tabs.of(handle, id);
    if (!tabs) return;
    var spare = FirstFrame.tab(tabs);
    var tab = spare || document.createElement('button');
    Dom.attribute(tab, 'type', 'button');
    Dom.attribute(tab, 'role', 'tab');
    Dom.attribute(tab, 'id', 'q-tab-' + handle + '-' + id + '-' + tabs.tabs.length);
    Dom.setText(tab, Dom.text(text, length));
    var items = Tabs.items(tabs);
    if (!spare) tabs.element.insertBefore(tab, items[index] || null);
    items.splice(Math.min(Math.max(index, 0), items.length), 0, tab);
    if (items.length === 1) {
      // The first tab inserted is the selected one; that is no user's pick.
      Tabs.select(tabs, 0, false);
    } else {
      Dom.attribute(tab, 'aria-selected', 'false');
      Dom.attribute(tab, 'tabindex', '-1');
    }
  },

  q_tab_get: function(handle, id) {
    var tabs = Tabs.of(handle, id);
    return tabs ? Tabs.selected(tabs) : -1;
  },

  q_tab_set: function(handle, id, index) {
    var tabs = Tabs.of(handle, id);
    if (tabs) Tabs.select(tabs, index, false);
  },

  q_tab_count: function(handle, id) {
    var tabs = Tabs.of(handle, id);
    return tabs ? Tabs.items(tabs).length : 0;
  },

  q_tab_page_area: function(handle, id, rect) {
    var tabs = Tabs.of(handle, id);
    if (!tabs) return;
    // Below the tabs, inside the frame that the style sheet draws.
    var top = tabs.tabHeight;
    var frame = Layout.measures().tabFrame;
    var area = [frame, top + frame, tabs.rect[2] - 2 * frame, tabs.rect[3] - top - 2 * frame];
    for (var at = 0; at < 4; ++at) HEAP32[(rect >> 2) + at] = area[at];
  },

  // A page is labelled by its own tab, and that tab controls it, whatever
  // order the pages are made in.
  q_tab_set_page: function(handle, id, index, pageHandle) {
    var tabs = Tabs.of(handle, id);
    var page = Dom.windows[pageHandle];
    var tab = tabs && Tabs.items(tabs)[index];
    if (!tab || !page) return;
    Dom.attribute(page.element, 'id', 'q-page-' + pageHandle);
    Dom.attribute(tab, 'aria-controls', page.element.id);
    Dom.attribute(page.element, 'aria-labelledby', tab.id);
  },
};

autoAddDeps(LibraryQuorinTabs, '$Tabs');
mergeInto(LibraryManager.library, LibraryQuorinTabs);
