// What the browser's tab keeps of a run, and what the page's address says:
// the program hands over its run as text (app/web/KeptRun.cpp) whenever the
// user has done something, and this side only stores it, for this tab
// alone (sessionStorage, which a reload, Back and Forward and a tab the
// browser discarded keep, and a new tab starts without), with the scroll
// position beside it. The address's fragment carries the run's figures,
// kept up to date without new history entries. Nothing here runs on the
// page's unload, so that the browser may keep the page whole for Back.

var LibraryQuorinKeeping = {
  $Keeping__deps: ['$Dom'],
  $Keeping: {
    key: 'quorin-run',
    // The run as last stored, its figures' link and the scroll position.
    record: null,
    // The link this page wrote into its address last.
    written: null,
    timer: null,

    link: function() {
      return location.hash.slice(1);
    },
    stored: function() {
      try {
        var record = JSON.parse(sessionStorage.getItem(Keeping.key));
        return record && typeof record.run === 'string' && typeof record.link === 'string' ? record : null;
      } catch (error) {
        return null;
      }
    },
    store: function() {
      try {
        sessionStorage.setItem(Keeping.key, JSON.stringify(Keeping.record));
      } catch (error) {
        // A browser that keeps nothing (storage full or switched off): the
        // run goes on, only not kept.
      }
    },
    // The program's run taken now, or soon: once the user's action has
    // been handled.
    now: function() {
      clearTimeout(Keeping.timer);
      Keeping.timer = null;
      _quorin_keep_run();
    },
    soon: function() {
      if (Keeping.timer === null) Keeping.timer = setTimeout(Keeping.now, 0);
    },
    scrolled: function() {
      if (!Keeping.record) return;
      Keeping.record.scroll = scrollY;
      clearTimeout(Keeping.scrollTimer);
      Keeping.scrollTimer = setTimeout(Keeping.store, 200);
    },
  },

  // The tab's kept run, when the address still names its figures: another
  // link opened in the tab meanwhile takes its place.
  q_run_kept: function() {
    var record = Keeping.stored();
    if (!record || record.link !== Keeping.link()) return 0;
    Keeping.record = record;
    return Dom.give(record.run);
  },

  q_page_link: function() {
    var link = Keeping.link();
    return link ? Dom.give(link) : 0;
  },

  q_run_keep: function(run, runLength, link, linkLength) {
    var figures = Dom.text(link, linkLength);
    Keeping.record = {run: Dom.text(run, runLength), link: figures, scroll: scrollY};
    Keeping.store();
    Keeping.written = figures;
    if (Keeping.link() !== figures) history.replaceState(history.state, '', '#' + figures);
  },

  q_link_problem: function(text, length) {
    var said = document.getElementById('q-said');
    if (said) said.textContent = Dom.text(text, length);
  },

  // From now on the run is kept as the user works: after every click,
  // pick, key, text typed, focus moved and box closed, and at once when the
  // page is hidden (a tab the browser discards hears nothing more). Another
  // link put into the address opens afresh, as in a new tab.
  q_keep_runs: function() {
    var kept = Keeping.record;
    if ('scrollRestoration' in history) history.scrollRestoration = 'manual';
    ['input', 'change', 'click', 'keydown', 'focusin', 'close'].forEach(function(type) {
      document.addEventListener(type, Keeping.soon, true);
    });
    addEventListener('scroll', Keeping.scrolled, {passive: true});
    addEventListener('pagehide', Keeping.now);
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') Keeping.now();
    });
    addEventListener('hashchange', function() {
      if (Keeping.link() !== Keeping.written) location.reload();
    });
    document.addEventListener('quorin-ready', function() {
      if (kept && kept.scroll) scrollTo({top: kept.scroll, behavior: 'instant'});
      Keeping.soon();
    }, {once: true});
  },
};

autoAddDeps(LibraryQuorinKeeping, '$Keeping');
mergeInto(LibraryManager.library, LibraryQuorinKeeping);
