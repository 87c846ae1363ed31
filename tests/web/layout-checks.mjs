// What the layout tests of the site share: the faults of the page shown
// (controls over one another or outside their page, texts wider than their
// box), and the long results with the way to bring each about.
import { MESSAGE_BOX, TAB_LIST, controlOf } from "../../scripts/web/browser.mjs";
import { enter, expect, tap } from "./harness.mjs";

// What is wrong with the layout of the page shown: controls over one
// another or outside their page, texts wider than their box, the page
// outside the window.
export function layoutFaults(page) {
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
    // The page's main action in its bar at the bottom of a phone's screen
    // stands apart from the page.
    const controls = [...shownPage.children].filter(
      (control) => control.getClientRects().length > 0 && getComputedStyle(control).position !== "fixed"
    );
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
export const LONG_RESULTS = [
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

// On a phone (`touch`) the tabs and buttons are tapped.
export async function showLongResult(page, { tab, entries, press, message }, { touch = false } = {}) {
  const hit = (selector) => (touch ? tap(page, selector) : page.click(selector));
  await hit(`${TAB_LIST} [role=tab]:nth-child(${tab + 1})`);
  for (const [id, value] of entries) await enter(page, controlOf(tab, id), value);
  await hit(controlOf(tab, press));
  const box = await page.$(MESSAGE_BOX);
  expect(!box === !message, message ? "the main stat 0 raises no message" : "a message box is open");
  if (box) await hit(`${MESSAGE_BOX} [data-part=ok]`);
}

// The text's width as drawn, against the label's box.
export function labelFit(page, selector) {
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

