// Where the controls stand, and how their texts are fitted. Every element
// carries both arrangements, and the style sheet (quorin.css) chooses by the
// screen's width, with no script when a phone is turned: on a desktop the
// pixels of the template's dialog units (the custom properties --x, --y, --w
// and --h); on a phone the control's cell of the narrow arrangement (its
// grid area). A label's fitted text style is kept the same way, once for
// each arrangement (--fit-* and --narrow-fit-*).

var LibraryQuorinLayout = {
  $Layout__deps: ['$Dom', '$Controls'],
  $Layout: {
    // The font every dialog is drawn in: the program's subset of
    // NanumGothic, then the system's fonts for anything typed that it lacks.
    fontFamily: '"Quorin Gothic", "NanumGothic", "Malgun Gothic", sans-serif',
    canvas: null,
    canvasPixels: 0,
    widths: null,
    // The measures that the style sheet and this side share, read from the
    // style sheet's :root once.
    shared: null,

    measures: function() {
      if (!Layout.shared) {
        var style = getComputedStyle(document.documentElement);
        var number = function(name) { return parseFloat(style.getPropertyValue(name)); };
        Layout.shared = {
          tabHeight: number('--q-tab-height'),
          tabFrame: number('--q-tab-frame'),
          narrowest: number('--q-narrow-narrowest'),
          gap: number('--q-narrow-gap'),
          text: number('--q-narrow-text'),
          smallestText: number('--q-narrow-smallest-text'),
          pageInset: number('--q-narrow-page-inset'),
          boxInset: number('--q-narrow-box-inset'),
          columns: number('--q-narrow-columns'),
          mainBar: number('--q-main-bar'),
        };
      }
      return Layout.shared;
    },

    // A text's width and the font's height at a size, on a canvas, which
    // lays nothing out; each text is measured once at each size. Letter
    // spacing adds its amount after every character, as the browser draws
    // it. The page may bring the measurements its first frame was made with
    // (a script #q-measures, written by the build): the program then starts
    // without measuring at all, and lays its first frame out exactly as the
    // page drew it.
    measure: function(text, pixels, letterSpacing) {
      if (!Layout.widths) {
        var brought = document.getElementById('q-measures');
        Layout.widths = new Map(brought ? JSON.parse(brought.textContent) : []);
      }
      var key = pixels + ' ' + text;
      var known = Layout.widths.get(key);
      if (!known) {
        if (!Layout.canvas) Layout.canvas = document.createElement('canvas').getContext('2d');
        var context = Layout.canvas;
        if (Layout.canvasPixels !== pixels) {
          context.font = pixels + 'px ' + Layout.fontFamily;
          Layout.canvasPixels = pixels;
        }
        var metrics = context.measureText(text);
        known = [metrics.width, metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent];
        Layout.widths.set(key, known);
      }
      var characters = letterSpacing ? Array.from(text).length : 0;
      return {width: known[0] + letterSpacing * characters, height: known[1]};
    },

    // Whether the style sheet has chosen the narrow arrangement (a touch
    // screen, or a narrow one): asked of the media query of the style
    // sheet's own rule, found once by the --q-narrow it sets, so that
    // nothing is styled again to answer.
    narrowQuery: null,
    narrow: function() {
      if (!Layout.narrowQuery) {
        var media = 'not all';
        for (var sheet of document.styleSheets) {
          for (var rule of sheet.cssRules) {
            if (rule.media && /--q-narrow:\s*1/.test(rule.cssText)) media = rule.media.mediaText;
          }
        }
        Layout.narrowQuery = matchMedia(media);
      }
      return Layout.narrowQuery.matches;
    },

    // After the page's main action in the narrow arrangement: its results
    // on the screen, all of them when they fit between the top and the
    // main action's bar, else as many as fit from the first. The focus
    // stays where it is; the screen moves smoothly unless the user asks for
    // less motion.
    showAnswer: function(shown) {
      if (!Layout.narrow()) return;
      var rows = new Map();
      shown.controls.forEach(function(control) {
        if (control && control.announces) rows.set(control.narrow.row, {top: Infinity, bottom: -Infinity});
      });
      if (rows.size === 0) return;
      shown.controls.forEach(function(control) {
        var row = control && rows.get(control.narrow.row);
        if (!row) return;
        var box = control.element.getBoundingClientRect();
        row.top = Math.min(row.top, box.top);
        row.bottom = Math.max(row.bottom, box.bottom);
      });
      var top = Math.min.apply(null, Array.from(rows.values(), function(row) { return row.top; }));
      var bottom = Math.max.apply(null, Array.from(rows.values(), function(row) { return row.bottom; }));
      // What the screen shows of the page: from a little below its top to
      // the main action's bar, which stands over the on-screen keyboard.
      var from = 8;
      var keyboard = parseFloat(document.documentElement.style.getPropertyValue('--q-keyboard')) || 0;
      var to = innerHeight - keyboard - Layout.measures().mainBar;
      var by = 0;
      if (bottom - top > to - from || top < from) by = top - from;
      else if (bottom > to) by = bottom - to;
      if (by === 0) return;
      var calm = matchMedia('(prefers-reduced-motion: reduce)').matches;
      scrollBy({top: by, behavior: calm ? 'auto' : 'smooth'});
    },

    // Where the browser does not shrink the page for the on-screen keyboard,
    // the main action's bar rises above it by what the keyboard covers of
    // the page (--q-keyboard). Not while the user has zoomed in: the bar
    // then stays with the page.
    followKeyboard: function() {
      var viewport = globalThis.visualViewport;
      if (!viewport) return;
      var follow = function() {
        var covered = viewport.scale > 1.01 ? 0 : Math.round(innerHeight - viewport.height - viewport.offsetTop);
        var root = document.documentElement;
        if (covered > 0) Dom.style(root, '--q-keyboard', covered + 'px');
        else if (root.style.getPropertyValue('--q-keyboard')) root.style.removeProperty('--q-keyboard');
      };
      viewport.addEventListener('resize', follow);
      viewport.addEventListener('scroll', follow);
    },

    // A desktop place, in pixels.
    place: function(element, rect) {
      var names = ['--x', '--y', '--w', '--h'];
      for (var at = 0; at < 4; ++at) Dom.style(element, names[at], rect[at] + 'px');
    },

    placeWindow: function(win) {
      Dom.style(win.element, '--font', win.fontPixels + 'px');
      Layout.place(win.element, win.size);
    },

    // A control's places in both arrangements, kept for the program's
    // questions and, unless the element shows them already (a control of
    // the first frame), written as the style sheet reads them.
    placeControl: function(control, description, write) {
      var rect = description.rect;
      var win = control.window;
      control.rect = rect;
      var shown = rect.slice();
      if (control.kind === 'combo') {
        // Closed, a list is one line high; its template height includes the
        // list dropped down.
        shown[3] = Math.min(rect[3], Math.round(win.fontPixels * 1.75));
      } else if (control.kind === 'check') {
        // The box itself, in the middle of its control's height.
        var side = Math.min(13, rect[2], rect[3]);
        shown = [rect[0], rect[1] + Math.floor((rect[3] - side) / 2), side, side];
      } else if (control.kind === 'icon') {
        shown = [rect[0], rect[1], Dom.iconPixels, Dom.iconPixels];
      } else if (control.kind === 'tabs') {
        // The tabs' height, for the style sheet and for the page area alike.
        control.tabHeight = Math.round(Layout.measures().tabHeight * win.fontPixels);
        if (write) Dom.style(control.element, '--tab-height', control.tabHeight + 'px');
      }
      var cell = description.narrow;
      control.narrow = {row: cell[0], column: cell[1], span: cell[2]};
      if (!write) return;
      Layout.place(control.element, shown);
      Dom.style(control.element, 'grid-area', cell[0] + ' / ' + cell[1] + ' / auto / span ' + cell[2]);
    },

    // Where a label draws its text in an arrangement: its width, font size
    // and smallest size. On a phone the texts are fitted for the narrowest
    // screen the layout is made for, so that they fit on every other one
    // and nothing is fitted again when the phone is turned.
    room: function(control, arrangement) {
      if (arrangement === 0) return [control.rect[2], control.window.fontPixels, 0];
      var shared = Layout.measures();
      var inset = control.window.parent ? shared.pageInset : shared.boxInset;
      var columnWidth = (shared.narrowest - inset - (shared.columns - 1) * shared.gap) / shared.columns;
      var span = control.narrow.span;
      return [span * columnWidth + (span - 1) * shared.gap, shared.text, shared.smallestText];
    },

    // The style's own size, or the arrangement's.
    pixelsOf: function(win, pixelSize, arrangement) {
      if (pixelSize) return pixelSize;
      return arrangement === 0 ? win.fontPixels : Layout.measures().text;
    },
  },

  q_font_measure: function(alphabet, alphabetLength, pixels) {
    // As Windows measures a dialog's font: the width of the alphabet the
    // program gives and the font's height, in whole pixels.
    var metrics = Layout.measure(Dom.text(alphabet, alphabetLength), pixels, 0);
    var width = Math.round(metrics.width);
    var height = Math.round(metrics.height);
    return (width << 16) | height;
  },

  q_label_room: function(handle, index, arrangement, room) {
    var control = Dom.windows[handle].controls[index];
    if (!control) return;
    Layout.room(control, arrangement).forEach(function(value, at) { HEAPF64[(room >> 3) + at] = value; });
  },

  q_measure: function(handle, text, length, letterSpacing, pixelSize, arrangement) {
    var pixels = Layout.pixelsOf(Dom.windows[handle], pixelSize, arrangement);
    return Layout.measure(Dom.text(text, length), pixels, letterSpacing).width;
  },

  q_text_style: function(handle, index, letterSpacing, pixelSize, arrangement) {
    var control = Dom.windows[handle].controls[index];
    if (!control) return;
    var prefix = arrangement === 0 ? '--fit-' : '--narrow-fit-';
    var element = control.element;
    if (letterSpacing) Dom.style(element, prefix + 'spacing', letterSpacing + 'px');
    else element.style.removeProperty(prefix + 'spacing');
    if (pixelSize) Dom.style(element, prefix + 'size', pixelSize + 'px');
    else element.style.removeProperty(prefix + 'size');
  },
};

autoAddDeps(LibraryQuorinLayout, '$Layout');
mergeInto(LibraryManager.library, LibraryQuorinLayout);
