// The site on phones, in Chromium's phone emulation (a touch screen, taps as
// touch events): every window and box one screen wide at 320 and 360 pixels,
// held upright and sideways, with texts to read, targets for a thumb, each
// box's caption beside or above it and the number keypad for every figure;
// long results whole; turning the phone losing nothing; taps doing what
// clicks do, once. Also the pages' tab names and fitting whatever order the
// pages are made in.
// Usage: node tests/web/phone.test.mjs SITE-FOLDER   (e.g. build/web)
import { MESSAGE_BOX, PAGES, PHONES, TAB_LIST, TAB_NAMES, controlOf, openSite, sideways } from "../../scripts/web/browser.mjs";
import { checkRun, expect, onSite, textOf, waitForFocus } from "./harness.mjs";
import { LONG_RESULTS, labelFit, layoutFaults, showLongResult } from "./layout-checks.mjs";

const HOLDINGS = [
  ["320 px upright", PHONES.narrowest],
  ["320 px sideways", sideways(PHONES.narrowest)],
  ["360 px upright", PHONES.common],
  ["360 px sideways", sideways(PHONES.common)],
];
const CALCULATE = [1046, 1052, 1126];
const ABOUT = [1047, 1053, 1127];
const HELP = 1048;
const tab = (number) => `${TAB_LIST} [role=tab]:nth-child(${number + 1})`;

// What is wrong, for a phone, with what `selector` shows (the main window or
// a box): anything off the screen's width (a box: off the screen), texts
// under 14 pixels (16 in the boxes that take text), targets under 44 by 44
// pixels, a tap target that waits for a double tap, an edit box without the
// number keypad, a caption neither before its box nor above it. Runs in the
// page.
function phoneFaults(selector, { box = false } = {}) {
  const slack = 0.5;
  const faults = [];
  const root = document.querySelector(selector);
  if (!root) return [`nothing is shown at ${selector}`];
  const screen = { width: document.documentElement.clientWidth, height: innerHeight };
  const name = (element) =>
    element.dataset.control ?? element.dataset.part ?? `"${(element.textContent || element.tagName).trim().slice(0, 16)}"`;
  const shown = (element) =>
    element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible" && !element.closest(".q-live");
  if (document.documentElement.scrollWidth > screen.width) {
    faults.push(`the page scrolls sideways (${document.documentElement.scrollWidth} px in ${screen.width})`);
  }
  const rootBox = root.getBoundingClientRect();
  if (box && (rootBox.top < -slack || rootBox.bottom > screen.height + slack)) {
    faults.push(`the box stands from ${rootBox.top} to ${rootBox.bottom} px on a screen ${screen.height} px high`);
  }
  const elements = [root, ...root.querySelectorAll("*")].filter(shown);
  for (const element of elements) {
    const rect = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    if (rect.left < -slack || rect.right > screen.width + slack) {
      faults.push(`${name(element)} stands from ${rect.left} to ${rect.right} px on a screen ${screen.width} px wide`);
    }
    const size = parseFloat(style.fontSize);
    const takesText = element.matches("input[type=text], select");
    const hasText = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim());
    if ((takesText && size < 16) || (hasText && size < 14)) faults.push(`${name(element)}'s text is ${size} px`);
    if (element.matches("button, input, select, [role=tab]")) {
      // A control counts together with its own labels.
      let target = rect;
      for (const label of element.labels ?? []) {
        const other = label.getBoundingClientRect();
        target = {
          width: Math.max(target.right, other.right) - Math.min(target.left, other.left),
          height: Math.max(target.bottom, other.bottom) - Math.min(target.top, other.top),
        };
      }
      if (target.width < 44 - slack || target.height < 44 - slack) {
        faults.push(`${name(element)} is a target of ${target.width.toFixed(1)} × ${target.height.toFixed(1)} px`);
      }
      if (style.touchAction !== "manipulation") faults.push(`${name(element)} waits for a double tap`);
    }
    if (element.matches("input[type=text]") && element.inputMode !== "decimal") {
      faults.push(`${name(element)} brings no number keypad`);
    }
    if (element.matches("input[type=text], select")) {
      const caption = [...element.parentElement.querySelectorAll(":scope > .q-static")].find(
        (label) => label.textContent.trim() === element.getAttribute("aria-label")?.trim()
      );
      if (!caption) {
        faults.push(`${name(element)} has no caption`);
        continue;
      }
      const c = caption.getBoundingClientRect();
      const before = c.right <= rect.left + slack && c.bottom > rect.top && c.top < rect.bottom;
      const above = c.bottom <= rect.top + slack && rect.top - c.bottom < 16 && c.right > rect.left && c.left < rect.right;
      if (!before && !above) faults.push(`${name(element)}'s caption is neither before it nor above it`);
    }
  }
  return faults;
}

// The state that turning the phone must keep: what every box holds, every
// result, the selected tab, the focus, and which elements there are.
function snapshot() {
  const main = document.querySelector("#quorin [data-dialog=CBackDlg]");
  window.quorinElements ??= new Set(main.querySelectorAll("*"));
  return {
    values: [...main.querySelectorAll("input, select")].map((control) =>
      control.type === "checkbox" ? control.checked : control.value
    ),
    texts: [...main.querySelectorAll(".q-static")].map((label) => label.textContent),
    tab: main.querySelector("[role=tab][aria-selected=true]")?.textContent,
    focus: document.activeElement?.dataset.control ?? document.activeElement?.tagName,
    made: [...main.querySelectorAll("*")].filter((element) => !window.quorinElements.has(element)).length,
    gone: [...window.quorinElements].filter((element) => !element.isConnected).length,
  };
}

// Each page that exists is labelled by the tab that names it, and that tab
// controls it. Runs in the page.
function tabPageFaults() {
  const faults = [];
  const tabs = [...document.querySelectorAll("#quorin [role=tab]")];
  for (const page of document.querySelectorAll("#quorin [role=tabpanel]")) {
    const label = document.getElementById(page.getAttribute("aria-labelledby"));
    if (!label) faults.push(`${page.dataset.dialog} is labelled by no tab`);
    else if (label.textContent !== page.getAttribute("aria-label")) {
      faults.push(`${page.dataset.dialog} ("${page.getAttribute("aria-label")}") is labelled by the tab "${label.textContent}"`);
    }
  }
  for (const item of tabs) {
    const controlled = item.getAttribute("aria-controls");
    if (!controlled) continue;
    const page = document.getElementById(controlled);
    if (page?.getAttribute("aria-label") !== item.textContent) {
      faults.push(`the tab "${item.textContent}" controls ${page?.dataset.dialog ?? "nothing"}`);
    }
  }
  return faults;
}

// Every label of the attack and stat pages: its fitted styles and whether
// its text shows whole in its box on the desktop.
function pageLabels() {
  const labels = ["CCalAtkDlg", "CalStatDlg"].flatMap((dialog) => [
    ...document.querySelectorAll(`[data-dialog=${dialog}] .q-static`),
  ]);
  return labels.map(
    (label) => {
      const node = label.firstChild;
      const range = document.createRange();
      range.setStart(node, node.data.search(/\S/));
      range.setEnd(node, node.data.trimEnd().length);
      const style = ["--fit-spacing", "--fit-size", "--narrow-fit-spacing", "--narrow-fit-size"]
        .map((property) => label.style.getPropertyValue(property))
        .join(" ");
      return {
        text: node.data.trim(),
        style,
        fits: range.getBoundingClientRect().width <= label.getBoundingClientRect().width + 0.5,
      };
    }
  );
}

async function tapInto(page, selector, text) {
  await page.tap(selector);
  await waitForFocus(page, selector, selector);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
}

const openBoxes = (page) => page.$$eval("dialog[open]", (boxes) => boxes.length);

const run = checkRun("phone.test.mjs");
await onSite(run, "/on/a/phone/", async ({ server, browser }) => {

  for (const [holding, phone] of HOLDINGS) {
    await run.check(`at ${holding} every page, the About box and a message box fit a phone`, async () => {
      const page = await openSite(browser, server.url, phone);
      const faults = [];
      for (const number of [0, 1, 2]) {
        await page.tap(tab(number));
        const found = [...(await page.evaluate(phoneFaults, "#quorin [data-dialog=CBackDlg]")), ...(await layoutFaults(page))];
        faults.push(...found.map((fault) => `${TAB_NAMES[number]}: ${fault}`));
      }
      await page.tap(controlOf(2, ABOUT[2]));
      await page.waitForSelector("dialog[open] [data-dialog=CAboutDlg]");
      faults.push(...(await page.evaluate(phoneFaults, "dialog[open]", { box: true })).map((fault) => `About: ${fault}`));
      await page.tap('dialog[open] [data-control="1"]');
      await page.tap(tab(0));
      await page.tap(controlOf(0, HELP));
      await page.waitForSelector(MESSAGE_BOX);
      faults.push(...(await page.evaluate(phoneFaults, MESSAGE_BOX, { box: true })).map((fault) => `message: ${fault}`));
      await page.close();
      expect(faults.length === 0, faults.join("; "));
    });
  }

  await run.check("the viewport lets a person zoom in", async () => {
    const page = await openSite(browser, server.url, PHONES.common);
    const viewport = await page.$eval("meta[name=viewport]", (meta) => meta.content);
    await page.close();
    expect(!/user-scalable\s*=\s*(no|0)|maximum-scale/.test(viewport), `the viewport is "${viewport}"`);
  });

  for (const [holding, phone] of [HOLDINGS[0], HOLDINGS[1]]) {
    const page = await openSite(browser, server.url, phone);
    for (const row of LONG_RESULTS) {
      await run.check(`at ${holding} "${row.text}" shows whole in its label`, async () => {
        await showLongResult(page, row, { touch: true });
        const label = controlOf(row.tab, row.label);
        expect((await textOf(page, label)) === row.text, `the label reads "${await textOf(page, label)}"`);
        const fit = await labelFit(page, label);
        expect(fit.scrollWidth <= fit.clientWidth, `the label scrolls ${fit.scrollWidth} px in ${fit.clientWidth} px`);
        const faults = await layoutFaults(page);
        expect(faults.length === 0, faults.join("; "));
      });
    }
    await page.close();
  }

  await run.check("turning the phone keeps every figure, result, the tab and the focus, and rebuilds nothing", async () => {
    const page = await openSite(browser, server.url, PHONES.common);
    await tapInto(page, controlOf(0, 1035), "55");
    await tapInto(page, controlOf(0, 1041), "321.5");
    await page.tap(controlOf(0, CALCULATE[0]));
    await page.tap(tab(1));
    await tapInto(page, controlOf(1, 1037), "77");
    const before = await page.evaluate(snapshot);
    expect(before.focus === "1037", `the focus is on ${before.focus} before turning`);
    for (const turned of [sideways(PHONES.common), PHONES.common]) {
      await page.setViewport(turned);
      const after = await page.evaluate(snapshot);
      for (const key of ["values", "texts", "tab", "focus"]) {
        expect(
          JSON.stringify(after[key]) === JSON.stringify(before[key]),
          `at ${turned.width} × ${turned.height} the ${key} changed: ${JSON.stringify(after[key])}`
        );
      }
      expect(after.made === 0 && after.gone === 0, `${after.made} elements were made and ${after.gone} went`);
    }
    await page.close();
  });

  await run.check("a tap on a tab, a button, an option box or the About item acts once", async () => {
    const page = await openSite(browser, server.url, PHONES.common);
    const checked = () => page.$eval(controlOf(0, 1000), (box) => box.checked);
    const was = await checked();
    await page.tap(controlOf(0, 1000));
    expect((await checked()) === !was, "the option box did not change once");
    await page.tap(controlOf(0, HELP));
    await page.waitForSelector(MESSAGE_BOX);
    expect((await openBoxes(page)) === 1, `${await openBoxes(page)} boxes are open`);
    await page.tap(`${MESSAGE_BOX} [data-part=ok]`);
    expect((await openBoxes(page)) === 0, "the message box stayed open");
    await page.tap(tab(2));
    const selected = await page.$eval(TAB_LIST, (tabs) => tabs.querySelector("[aria-selected=true]").textContent);
    expect(selected === TAB_NAMES[2], `the tab ${selected} is selected`);
    expect(await page.$eval(`[data-dialog=${PAGES[2]}]`, (shown) => !shown.hidden), "the page of the tab is hidden");
    // The window menu's item, from the window's context menu.
    await page.mouse.click(2, 300, { button: "right" });
    await page.waitForSelector("[data-window-menu] [role=menuitem]");
    await page.tap("[data-window-menu] [role=menuitem]");
    await page.waitForSelector("dialog[open] [data-dialog=CAboutDlg]");
    expect((await openBoxes(page)) === 1, `${await openBoxes(page)} boxes are open after the About item`);
    await page.close();
  });

  // Turned to the last tab first, before the attack page is made.
  for (const [way, keys] of [
    ["← on the first tab", async (page) => { await page.focus(tab(0)); await page.keyboard.press("ArrowLeft"); }],
    ["Alt+PgUp on the first page", async (page) => {
      await page.focus(controlOf(0, 1035));
      await page.keyboard.down("Alt");
      await page.keyboard.press("PageUp");
      await page.keyboard.up("Alt");
    }],
  ]) {
    await run.check(`turned to the last tab first with ${way}, each page is named by its own tab`, async () => {
      const page = await openSite(browser, server.url);
      await keys(page);
      const faults = await page.evaluate(tabPageFaults);
      await page.click(tab(1));
      faults.push(...(await page.evaluate(tabPageFaults)));
      await page.close();
      expect(faults.length === 0, faults.join("; "));
    });
  }

  await run.check("the pages' labels are fitted alike whatever order the pages are made in", async () => {
    const labelsAfter = async (order) => {
      const page = await openSite(browser, server.url);
      for (const number of order) await page.click(tab(number));
      const labels = await page.evaluate(pageLabels);
      await page.close();
      return labels;
    };
    const statFirst = await labelsAfter([2, 1]);
    const attackFirst = await labelsAfter([1, 2]);
    const faults = statFirst.flatMap((label, at) => {
      const other = attackFirst[at];
      const found = [];
      if (label.style !== other.style) found.push(`"${label.text}" is fitted "${label.style}" and "${other.style}"`);
      if (!label.fits || !other.fits) found.push(`"${label.text}" does not show whole`);
      return found;
    });
    expect(statFirst.length > 0 && statFirst.length === attackFirst.length, "the pages have other labels");
    expect(faults.length === 0, faults.join("; "));
  });
});
