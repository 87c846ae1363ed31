// The main window's layout in Chromium: whole and unscaled where there is
// room, narrowed to the viewport's width down to its smallest scale, and in
// its narrow arrangement below 600 pixels; and at 200 % browser zoom, no
// control over another, outside its page or with its text cut, long results
// included.
//
// Browser zoom is emulated by a device scale factor of 2 on half the CSS
// viewport: that is what zoom does to a page (each CSS pixel two device
// pixels, a layout viewport half as wide, devicePixelRatio 2, text drawn at
// twice the resolution), so the page lays itself out again as it would.
// A page scale factor (pinch zoom) would only magnify the same layout.
// Usage: node tests/web/layout.test.mjs SITE-FOLDER   (e.g. build/web)
import {
  MESSAGE_BOX,
  TAB_NAMES,
  checkRun,
  clickTab,
  controlOf,
  enter,
  expect,
  launch,
  openSite,
  serve,
  textOf,
} from "./harness.mjs";

const DESKTOP = { width: 1280, height: 720 };
const ZOOM_200 = { width: 640, height: 360, deviceScaleFactor: 2 };
const SMALLEST_SCALE = 0.6;
// Half a pixel either way, for fractional layout.
const SLACK = 0.5;

// The main window as laid out (its dialog-unit size in CSS pixels) and as
// shown, and the document's scrolling room.
function geometry(page) {
  return page.evaluate(() => {
    const main = document.querySelector("#quorin [data-dialog=CBackDlg]");
    const shown = main.getBoundingClientRect();
    const root = document.documentElement;
    return {
      width: main.offsetWidth,
      height: main.offsetHeight,
      shown: { left: shown.left, top: shown.top, right: shown.right, bottom: shown.bottom, width: shown.width },
      viewport: { width: root.clientWidth, height: root.clientHeight },
      scroll: { width: root.scrollWidth, height: root.scrollHeight },
    };
  });
}

const px = (value) => Math.round(value * 10) / 10;

const corners = (rect) => [rect.left, rect.top, rect.right, rect.bottom].map(px).join(", ");

// The window shown within the viewport.
function expectInViewport({ shown, viewport }) {
  const ok =
    shown.left >= -SLACK &&
    shown.top >= -SLACK &&
    shown.right <= viewport.width + SLACK &&
    shown.bottom <= viewport.height + SLACK;
  expect(ok, `the window stands at ${corners(shown)} in ${viewport.width}×${viewport.height}`);
}

// What is wrong with the layout of the page shown: controls over one
// another or outside their page, texts wider than their box, the page
// outside the window.
function layoutFaults(page) {
  return page.evaluate(() => {
    const slack = 0.5;
    const faults = [];
    const box = (element) => element.getBoundingClientRect();
    const name = (element) =>
      element.dataset.control ?? `"${(element.textContent || element.value || element.tagName).slice(0, 20)}"`;
    const inside = (a, b) =>
      a.left >= b.left - slack && a.top >= b.top - slack && a.right <= b.right + slack && a.bottom <= b.bottom + slack;
    // Where a label's or button's text is drawn, its blanks at the ends
    // left out as nobody sees them.
    const visibleText = (element) => {
      const node = [...element.childNodes].find((child) => child.nodeType === Node.TEXT_NODE);
      const start = node?.data.search(/\S/) ?? -1;
      if (start < 0) return null;
      const range = document.createRange();
      range.setStart(node, start);
      range.setEnd(node, node.data.trimEnd().length);
      return range.getBoundingClientRect();
    };
    const main = document.querySelector("#quorin [data-dialog=CBackDlg]");
    const shownPage = [...main.querySelectorAll("[role=tabpanel]")].find((page) => page.getClientRects().length > 0);
    if (!shownPage) return ["no page is shown"];
    if (!inside(box(shownPage), box(main))) faults.push("the page reaches outside the window");
    const tabs = main.querySelector("[role=tablist]");
    if (!inside(box(tabs), box(main))) faults.push("the tab control reaches outside the window");
    for (const tab of tabs.querySelectorAll("[role=tab]")) {
      if (tab.scrollWidth > tab.clientWidth) faults.push(`the tab "${tab.textContent}" cuts its text`);
    }
    const controls = [...shownPage.children].filter((control) => control.getClientRects().length > 0);
    controls.forEach((control, at) => {
      const rect = box(control);
      if (!inside(rect, box(shownPage))) faults.push(`${name(control)} reaches outside its page`);
      for (const other of controls.slice(at + 1)) {
        const o = box(other);
        const apart =
          rect.right <= o.left + slack || o.right <= rect.left + slack ||
          rect.bottom <= o.top + slack || o.bottom <= rect.top + slack;
        if (!apart) faults.push(`${name(control)} and ${name(other)} overlap`);
      }
      const text = visibleText(control);
      if (text && (text.left < rect.left - slack || text.right > rect.right + slack)) {
        faults.push(`${name(control)}'s text is ${text.width.toFixed(1)} px wide in ${rect.width.toFixed(1)} px`);
      } else if (!text && control.scrollWidth > control.clientWidth) {
        faults.push(`${name(control)} holds more than it shows (${control.scrollWidth} > ${control.clientWidth})`);
      }
    });
    return faults;
  });
}

// The long results, one after the other on one page, each with its label:
// the tab, what is entered, the button, and the text it comes to. The main
// stat 0 raises a message, answered first; the result is worked out all the
// same, from what was read.
const LONG_RESULTS = [
  { tab: 0, entries: [[1044, "0.0000001"], [1045, "0"]], press: 1046, label: 1014, text: "방무 +1000006055.71930%" },
  {
    tab: 1,
    entries: [[1050, "에반"], [1051, "스태프"], [1035, "99999999"], [1036, "1"], [1037, "1"]],
    press: 1052,
    label: 1123,
    text: "계산된 공격력(마력) : 1999999980",
  },
  { tab: 1, entries: [[1036, "0"]], press: 1052, message: true, label: 1123, text: "계산된 공격력(마력) : 2147483647" },
];

async function showLongResult(page, { tab, entries, press, message }) {
  await clickTab(page, tab);
  for (const [id, value] of entries) await enter(page, controlOf(tab, id), value);
  await page.click(controlOf(tab, press));
  const box = await page.$(MESSAGE_BOX);
  expect(!box === !message, message ? "the main stat 0 raises no message" : "a message box is open");
  if (box) await page.click(`${MESSAGE_BOX} [data-part=ok]`);
}

// The text's width as drawn, against the label's box.
function labelFit(page, selector) {
  return page.$eval(selector, (label) => {
    const range = document.createRange();
    range.selectNodeContents(label);
    return {
      text: range.getBoundingClientRect().width,
      box: label.getBoundingClientRect().width,
      scrollWidth: label.scrollWidth,
      clientWidth: label.clientWidth,
    };
  });
}

const run = checkRun("layout.test.mjs");
let server;
let browser;
try {
  server = await serve(run.folder, { subPath: "/some/path/" });
  browser = await launch();

  await run.check("on 1280×720 at 100 % the window shows whole at its dialog-unit size", async () => {
    const page = await openSite(browser, server.url, DESKTOP);
    const at = await geometry(page);
    await page.close();
    expect(
      Math.abs(at.shown.width - at.width) <= SLACK,
      `the window is shown ${px(at.shown.width)} px wide, laid out ${at.width} px`
    );
    expectInViewport(at);
    expect(at.scroll.width <= at.viewport.width && at.scroll.height <= at.viewport.height, "the page scrolls");
  });

  await run.check("on a 600 px wide viewport the window narrows to fit the width", async () => {
    const page = await openSite(browser, server.url, { width: 600, height: 720 });
    const at = await geometry(page);
    await page.close();
    const scale = at.shown.width / at.width;
    expect(scale < 1 && scale > SMALLEST_SCALE, `the window is shown at ${px(scale * 100)} %`);
    expectInViewport(at);
    expect(at.scroll.width <= at.viewport.width, `the page scrolls sideways (${at.scroll.width} px)`);
  });

  // Narrower than 600 pixels the window takes its narrow arrangement: one
  // screen wide and unscaled, whatever the pointer (the phone's own checks
  // are in phone.test.mjs).
  await run.check("on a 599 px wide viewport with a mouse the window is one screen wide and unscaled", async () => {
    const page = await openSite(browser, server.url, { width: 599, height: 720 });
    const at = await geometry(page);
    await page.close();
    expect(Math.abs(at.shown.width - at.width) <= SLACK, `the window is shown at ${px((at.shown.width / at.width) * 100)} %`);
    expect(at.scroll.width <= at.viewport.width, `the page scrolls sideways (${at.scroll.width} px)`);
    expect(Math.abs(at.shown.width - at.viewport.width) <= SLACK, `the window is ${px(at.shown.width)} px wide`);
  });

  for (const [zoom, viewport] of [
    ["100 %", DESKTOP],
    ["200 %", ZOOM_200],
  ]) {
    await run.check(`at ${zoom} zoom no control overlaps another or leaves its page, and no text is cut`, async () => {
      const page = await openSite(browser, server.url, viewport);
      const faults = [];
      for (const tab of [0, 1, 2]) {
        await clickTab(page, tab);
        faults.push(...(await layoutFaults(page)).map((fault) => `${TAB_NAMES[tab]}: ${fault}`));
      }
      await page.close();
      expect(faults.length === 0, faults.join("; "));
    });

    const page = await openSite(browser, server.url, viewport);
    for (const row of LONG_RESULTS) {
      await run.check(`at ${zoom} zoom "${row.text}" shows whole in its label`, async () => {
        await showLongResult(page, row);
        const label = controlOf(row.tab, row.label);
        const shown = await textOf(page, label);
        expect(shown === row.text, `the label reads "${shown}"`);
        const fit = await labelFit(page, label);
        expect(fit.scrollWidth <= fit.clientWidth, `the label scrolls ${fit.scrollWidth} px in ${fit.clientWidth} px`);
        expect(fit.text <= fit.box + SLACK, `the text is ${px(fit.text)} px wide in ${px(fit.box)} px`);
        const faults = await layoutFaults(page);
        expect(faults.length === 0, faults.join("; "));
      });
    }
    await page.close();
  }
} catch (error) {
  run.fail(error);
} finally {
  await browser?.close();
  await server?.stop();
}
run.end();
