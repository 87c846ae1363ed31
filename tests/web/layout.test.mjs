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
import { TAB_NAMES, controlOf, openSite } from "../../scripts/web/browser.mjs";
import { checkRun, clickTab, expect, onSite, textOf } from "./harness.mjs";
import { LONG_RESULTS, labelFit, layoutFaults, showLongResult } from "./layout-checks.mjs";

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

const run = checkRun("layout.test.mjs");
await onSite(run, "/some/path/", async ({ server, browser }) => {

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
});
