// The site's message box as a person sees it, in Chromium: a modal dialog,
// the only one open, whose one button 확인 closes it, with its text on as
// many lines as the text has. What a message says, its caption and icon and
// where the focus goes after it are the page tables' (tests/pages/, run in
// Chromium too); the figures the pages show are theirs and the calculators'.
// Usage: node tests/web/message-box.test.mjs SITE-FOLDER   (e.g. build/web)
import { MESSAGE_BOX, controlOf, openSite, restart } from "../../scripts/web/browser.mjs";
import { checkRun, enter, expect, onSite } from "./harness.mjs";

// Each row: what is typed on the first tab, the button pressed, and the
// lines the message then takes on screen.
const MESSAGES = [
  { what: "a number out of range", entries: [[1035, "101"]], press: 1046, lines: 1 },
  // One line for the heading and one for each of the four kinds.
  { what: 'the "?" note', entries: [], press: 1048, lines: 5 },
];

// The message box on screen, as a user sees it.
function messageBox(page) {
  return page.evaluate((selector) => {
    const box = document.querySelector(selector);
    if (!box) return null;
    const range = document.createRange();
    range.selectNodeContents(box.querySelector("[data-part=text]"));
    const tops = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
    return {
      modal: box.matches(":modal"),
      open: document.querySelectorAll("dialog[open]").length,
      lines: tops.size,
      buttons: [...box.querySelectorAll("button")].map((button) => `${button.dataset.part}:${button.textContent}`),
    };
  }, MESSAGE_BOX);
}

const run = checkRun("message-box.test.mjs");
await onSite(run, "/some/path/", async ({ server, browser }) => {
  const page = await openSite(browser, server.url);

  for (const row of MESSAGES) {
    await run.check(`${row.what}: a modal box, its text on ${row.lines} line${row.lines === 1 ? "" : "s"}, closed by its one button 확인`, async () => {
      await restart(page);
      for (const [id, value] of row.entries) await enter(page, controlOf(0, id), value);
      await page.click(controlOf(0, row.press));
      const box = await messageBox(page);
      expect(box, "no message box is open");
      expect(box.modal && box.open === 1, `the message box is ${box.modal ? "" : "not "}modal, among ${box.open} open dialogs`);
      expect(box.buttons.join() === "ok:확인", `the buttons are ${box.buttons.join(", ")}`);
      expect(box.lines === row.lines, `the message takes ${box.lines} lines on screen`);
      await page.click(`${MESSAGE_BOX} [data-part=ok]`);
      const left = await page.evaluate(() => document.querySelectorAll("dialog[open]").length);
      expect(left === 0, `${left} dialogs are still open after 확인`);
    });
  }
});
