// The site on touch screens, in Chromium's phone emulation (taps as touch
// events): every window and box one screen wide on phones from 320 pixels
// to large ones and on a tablet, each held upright and sideways, with texts
// to read, targets for a thumb, each box's caption beside or above it and
// the number keypad for every figure; 계산하기 within reach wherever the page
// is scrolled, its results brought on screen, the keypad's Enter going on
// from box to box; long results whole; turning the phone losing nothing;
// taps doing what clicks do, once; the dark scheme readable and forced
// colours telling the selected tab and greyed controls apart. Also the
// pages' tab names and fitting whatever order the pages are made in.
// Usage: node tests/web/phone.test.mjs SITE-FOLDER   (e.g. build/web)
import { ABOUT, CALCULATE, HELP, MESSAGE_BOX, PAGES, PHONES, TAB_LIST, TAB_NAMES, controlOf, openSite, sideways } from "../../scripts/web/browser.mjs";
import { checkRun, expect, onSite, tap, textOf, waitForFocus } from "./harness.mjs";
import { LONG_RESULTS, labelFit, layoutFaults, showLongResult } from "./layout-checks.mjs";

const HOLDINGS = [
  ["320 px upright", PHONES.narrowest],
  ["320 px sideways", sideways(PHONES.narrowest)],
  ["360 px upright", PHONES.common],
  ["360 px sideways", sideways(PHONES.common)],
  ["915 × 412 sideways", sideways(PHONES.large)],
  ["844 × 390 sideways", sideways(PHONES.tall)],
  ["824 × 384 sideways", sideways(PHONES.long)],
  ["a tablet upright", PHONES.tablet],
  ["a tablet sideways", sideways(PHONES.tablet)],
];
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1 };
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
// all it holds, its blanks too, stays inside its box on the desktop.
function pageLabels() {
  const labels = ["CCalAtkDlg", "CalStatDlg"].flatMap((dialog) => [
    ...document.querySelectorAll(`[data-dialog=${dialog}] .q-static`),
  ]);
  return labels.map(
    (label) => {
      const range = document.createRange();
      range.selectNodeContents(label);
      const style = ["--fit-spacing", "--fit-size", "--narrow-fit-spacing", "--narrow-fit-size"]
        .map((property) => label.style.getPropertyValue(property))
        .join(" ");
      return {
        text: label.textContent.trim(),
        style,
        fits:
          range.getBoundingClientRect().width <= label.getBoundingClientRect().width + 0.5 &&
          label.scrollWidth <= label.clientWidth,
      };
    }
  );
}

// Where the page's main action stands and whether a thumb can reach it:
// inside the screen and not covered at its middle; and whether the page
// scrolled to its end leaves every other control above the action's bar.
// Runs in the page.
function reach(calculate) {
  const button = document.querySelector(calculate);
  const box = button.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return {
    top: box.top,
    bottom: box.bottom,
    screen: innerHeight,
    covered: !button.contains(hit),
    scrolled: scrollY,
  };
}

function hiddenUnderTheBar(calculate) {
  const button = document.querySelector(calculate);
  const barTop = button.getBoundingClientRect().top;
  const page = button.closest("[role=tabpanel]");
  return [...page.children]
    .filter((control) => control !== button && control.getClientRects().length > 0)
    .filter((control) => control.getBoundingClientRect().bottom > barTop + 0.5)
    .map((control) => control.dataset.control ?? control.textContent.trim().slice(0, 12));
}

// The rows of results of the page shown (each row's top and bottom, from
// the top of the screen) and the top of the main action's bar. Runs in the
// page.
function resultRows(calculate) {
  const button = document.querySelector(calculate);
  const page = button.closest("[role=tabpanel]");
  return {
    rows: [...page.querySelectorAll("[data-announces]")]
      .map((label) => {
        const box = label.getBoundingClientRect();
        const row = [...page.children].filter((other) => other.style.gridRowStart === label.style.gridRowStart);
        const boxes = row.map((other) => other.getBoundingClientRect());
        return { top: Math.min(box.top, ...boxes.map((b) => b.top)), bottom: Math.max(box.bottom, ...boxes.map((b) => b.bottom)) };
      })
      .sort((a, b) => a.top - b.top),
    barTop: button.getBoundingClientRect().top,
  };
}

// The results on screen after the main action: the first row always, and
// every row after it as far as they fit above the bar.
function answerFaults({ rows, barTop }) {
  const onScreen = (row) => row.top >= -0.5 && row.bottom <= barTop + 0.5;
  if (!onScreen(rows[0])) return [`the first result stands from ${rows[0].top} to ${rows[0].bottom} px, the bar at ${barTop}`];
  const missed = rows.findIndex((row) => !onScreen(row));
  if (missed < 0) return [];
  const fits = rows[missed].bottom - rows[0].top <= barTop;
  return fits ? [`result row ${missed + 1} would fit below the first but is off the screen`] : [];
}

// The colours of what is shown under `selector`: texts under 4.5 : 1
// against what they stand on, control borders and the focus ring under
// 3 : 1, and windows, boxes and lists that are not dark. Greyed controls
// are out of it, as the contrast rules have them. Runs in the page.
function darkFaults(selector) {
  const faults = [];
  const parse = (color) => {
    const [r, g, b, a = 1] = color.match(/[\d.]+/g).map(Number);
    return { r, g, b, a };
  };
  const luminance = ({ r, g, b }) => {
    const channel = (c) => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  };
  const contrast = (x, y) => {
    const [a, b] = [luminance(x), luminance(y)].sort((p, q) => q - p);
    return (a + 0.05) / (b + 0.05);
  };
  const over = (top, under) => ({
    r: top.r * top.a + under.r * (1 - top.a),
    g: top.g * top.a + under.g * (1 - top.a),
    b: top.b * top.a + under.b * (1 - top.a),
    a: 1,
  });
  // What an element stands on: the backgrounds behind it, from the page up.
  const behind = (element) => {
    const layers = [];
    for (let at = element; at; at = at.parentElement) layers.push(parse(getComputedStyle(at).backgroundColor));
    return layers.reverse().reduce((under, layer) => over(layer, under), { r: 255, g: 255, b: 255, a: 1 });
  };
  const name = (element) => element.dataset.control ?? element.dataset.part ?? `"${element.textContent.trim().slice(0, 14)}"`;
  const greyed = (element) => element.closest(":disabled, [aria-disabled=true], .q-disabled");
  const root = document.querySelector(selector);
  for (const element of [root, ...root.querySelectorAll("*")]) {
    if (element.getClientRects().length === 0 || element.closest(".q-live, .q-unseen")) continue;
    const style = getComputedStyle(element);
    const ground = behind(element);
    const hasText = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.data.trim());
    const takesText = element.matches("input[type=text], select");
    if ((hasText || (takesText && element.value)) && !greyed(element) && !element.matches(".q-message-icon")) {
      const ratio = contrast(over(parse(style.color), ground), ground);
      if (ratio < 4.5) faults.push(`${name(element)}'s text has ${ratio.toFixed(2)} : 1`);
    }
    if (element.matches("input, select, button, [role=tab]") && !greyed(element) && parseFloat(style.borderTopWidth) > 0) {
      const outside = behind(element.parentElement);
      const ratio = contrast(over(parse(style.borderTopColor), outside), outside);
      if (ratio < 3) faults.push(`${name(element)}'s border has ${ratio.toFixed(2)} : 1`);
    }
    if (element.matches(".q-window, dialog, input[type=text], select") && luminance(ground) > 0.2) {
      faults.push(`${name(element)} stands on a light ground`);
    }
  }
  return faults;
}

// The focus ring's contrast against what the focused control stands on.
// Runs in the page, with a control focused from the keyboard.
function focusRingContrast() {
  const focused = document.activeElement;
  const style = getComputedStyle(focused);
  if (style.outlineStyle === "none") return 0;
  const parse = (color) => color.match(/[\d.]+/g).map(Number);
  const luminance = ([r, g, b]) =>
    [r, g, b]
      .map((c) => c / 255)
      .map((s) => (s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4))
      .reduce((sum, value, at) => sum + value * [0.2126, 0.7152, 0.0722][at], 0);
  let ground = null;
  for (let at = focused.parentElement; at && !ground; at = at.parentElement) {
    const color = parse(getComputedStyle(at).backgroundColor);
    if (color[3] !== 0) ground = color;
  }
  const [a, b] = [luminance(parse(style.outlineColor)), luminance(ground ?? [255, 255, 255])].sort((p, q) => q - p);
  return (a + 0.05) / (b + 0.05);
}

async function tapInto(page, selector, text) {
  await tap(page, selector);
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
        await tap(page, tab(number));
        const found = [...(await page.evaluate(phoneFaults, "#quorin [data-dialog=CBackDlg]")), ...(await layoutFaults(page))];
        faults.push(...found.map((fault) => `${TAB_NAMES[number]}: ${fault}`));
      }
      await tap(page, controlOf(2, ABOUT[2]));
      await page.waitForSelector("dialog[open] [data-dialog=CAboutDlg]");
      faults.push(...(await page.evaluate(phoneFaults, "dialog[open]", { box: true })).map((fault) => `About: ${fault}`));
      await tap(page, 'dialog[open] [data-control="1"]');
      await tap(page, tab(0));
      await tap(page, controlOf(0, HELP));
      await page.waitForSelector(MESSAGE_BOX);
      faults.push(...(await page.evaluate(phoneFaults, MESSAGE_BOX, { box: true })).map((fault) => `message: ${fault}`));
      await page.close();
      expect(faults.length === 0, faults.join("; "));
    });
  }

  for (const [holding, phone] of [HOLDINGS[0], HOLDINGS[1], HOLDINGS[4], HOLDINGS[8]]) {
    await run.check(`at ${holding} 계산하기 is within reach wherever the page is scrolled`, async () => {
      const page = await openSite(browser, server.url, phone);
      const faults = [];
      for (const number of [0, 1, 2]) {
        await tap(page, tab(number));
        const calculate = controlOf(number, CALCULATE[number]);
        for (const to of ["top", "middle", "end"]) {
          await page.evaluate((to) => {
            const end = document.scrollingElement.scrollHeight - innerHeight;
            scrollTo({ top: { top: 0, middle: end / 2, end }[to], behavior: "instant" });
          }, to);
          const seen = await page.evaluate(reach, calculate);
          if (seen.top < 0 || seen.bottom > seen.screen || seen.covered) {
            faults.push(`${TAB_NAMES[number]} scrolled to its ${to}: 계산하기 stands from ${seen.top} to ${seen.bottom} px of ${seen.screen}${seen.covered ? ", covered" : ""}`);
          }
        }
        const hidden = await page.evaluate(hiddenUnderTheBar, calculate);
        if (hidden.length > 0) faults.push(`${TAB_NAMES[number]} scrolled to its end keeps ${hidden.join(", ")} under the bar`);
      }
      await page.close();
      expect(faults.length === 0, faults.join("; "));
    });
  }

  for (const [holding, phone] of [HOLDINGS[0], HOLDINGS[1], HOLDINGS[2], HOLDINGS[4]]) {
    await run.check(`at ${holding} the results are on the screen after a tap on 계산하기`, async () => {
      const page = await openSite(browser, server.url, phone);
      await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
      const faults = [];
      for (const number of [0, 1, 2]) {
        await tap(page, tab(number));
        await page.evaluate(() => scrollTo({ top: 0, behavior: "instant" }));
        const focused = await page.evaluate(() => document.activeElement?.dataset.control);
        await tap(page, controlOf(number, CALCULATE[number]));
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
        faults.push(...answerFaults(await page.evaluate(resultRows, controlOf(number, CALCULATE[number]))).map((fault) => `${TAB_NAMES[number]}: ${fault}`));
        const still = await page.evaluate(() => document.activeElement?.dataset.control);
        if (number === 0 && still !== focused && still !== String(CALCULATE[0])) faults.push(`the focus went from ${focused} to ${still}`);
      }
      await page.close();
      expect(faults.length === 0, faults.join("; "));
    });
  }

  await run.check("the screen moves smoothly to the results, and they are read out", async () => {
    const page = await openSite(browser, server.url, sideways(PHONES.common));
    await tap(page, controlOf(0, CALCULATE[0]));
    const calculate = controlOf(0, CALCULATE[0]);
    await page.waitForFunction(
      (calculate) => {
        const rows = [...document.querySelectorAll("[data-dialog=CQuorinDlg] [data-announces]")].map((label) => label.getBoundingClientRect());
        const first = rows.reduce((a, b) => (a.top < b.top ? a : b));
        return first.top >= 0 && first.bottom <= document.querySelector(calculate).getBoundingClientRect().top;
      },
      { timeout: 5000 },
      calculate
    );
    await page.waitForFunction(() => document.getElementById("q-live")?.textContent.includes("주스탯 +10.25000"), { timeout: 5000 });
    await page.close();
  });

  await run.check("the keypad's Enter goes from box to enabled box and works the figures out from the last", async () => {
    const page = await openSite(browser, server.url, PHONES.common);
    // The rows of crit damage (option 1002) and ignored defence (1006) off:
    // their boxes grey, the first two and the last two, which no other row
    // needs.
    await tap(page, controlOf(0, 1002));
    await tap(page, controlOf(0, 1006));
    await tapInto(page, controlOf(0, 1037), "10");
    const hints = [];
    const visited = ["1037"];
    for (let step = 0; step < 12; ++step) {
      hints.push(await page.evaluate(() => document.activeElement.getAttribute("enterkeyhint")));
      const before = await page.evaluate(() => document.activeElement.dataset.control);
      await page.keyboard.press("Enter");
      const after = await page.evaluate(() => document.activeElement.dataset.control);
      if (after === before) break;
      visited.push(after);
    }
    const result = await textOf(page, controlOf(0, 1008));
    await page.close();
    const expected = ["1037", "1038", "1039", "1040", "1041", "1042", "1043"];
    expect(visited.join() === expected.join(), `Enter went through ${visited.join(", ")}`);
    expect(hints.at(-1) === "go" && hints.slice(0, -1).every((hint) => hint === "next"), `the keypad's Enter is named ${hints.join(", ")}`);
    // Main-stat percent 10 on the start values, worked out by
    // tests/reference/make_reference_tables.py.
    expect(result === "주스탯 +9.31818", `after Enter on the last box the first result reads "${result}"`);
  });

  await run.check("계산하기 stands out as the page's main action, results from captions, and no box shows focus before a touch", async () => {
    const page = await openSite(browser, server.url, PHONES.common);
    const looks = await page.evaluate(
      (calculate, about) => {
        const style = (selector) => getComputedStyle(document.querySelector(selector));
        return {
          calculate: style(calculate).backgroundColor,
          about: style(about).backgroundColor,
          result: style('[data-dialog=CQuorinDlg] [data-control="1008"]').fontWeight,
          caption: style("[data-dialog=CQuorinDlg] .q-static:not([data-announces])").fontWeight,
          focused: document.activeElement.dataset.control,
          ring: getComputedStyle(document.activeElement).outlineStyle,
        };
      },
      controlOf(0, CALCULATE[0]),
      controlOf(0, ABOUT[0])
    );
    await tap(page, controlOf(0, 1036));
    await waitForFocus(page, controlOf(0, 1036), "the tapped box");
    const ringAfter = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    await page.close();
    expect(looks.calculate !== looks.about, `계산하기 looks like 프로그램 정보 (${looks.calculate})`);
    expect(Number(looks.result) > Number(looks.caption), `results weigh ${looks.result}, captions ${looks.caption}`);
    expect(looks.focused === "1035" && looks.ring === "none", `before a touch ${looks.focused} has the focus drawn ${looks.ring}`);
    expect(ringAfter !== "none", "a tapped box shows no focus");
  });

  for (const [where, viewport] of [["360 px upright", PHONES.common], ["a desktop", DESKTOP]]) {
    await run.check(`in the dark scheme on ${where} every window, box and list is dark and readable`, async () => {
      const page = await openSite(browser, server.url, viewport);
      await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
      const act = (selector) => (viewport.hasTouch ? tap(page, selector) : page.click(selector));
      const faults = [];
      for (const number of [0, 1, 2]) {
        await act(tab(number));
        if (number === 0) await act(controlOf(0, 1001)); // a greyed row too
        faults.push(...(await page.evaluate(darkFaults, "#quorin")).map((fault) => `${TAB_NAMES[number]}: ${fault}`));
      }
      await page.keyboard.press("Tab");
      const ring = await page.evaluate(focusRingContrast);
      if (ring < 3) faults.push(`the focus ring has ${ring.toFixed(2)} : 1`);
      await act(controlOf(2, ABOUT[2]));
      await page.waitForSelector("dialog[open] [data-dialog=CAboutDlg]");
      faults.push(...(await page.evaluate(darkFaults, "dialog[open]")).map((fault) => `About: ${fault}`));
      await act('dialog[open] [data-control="1"]');
      await act(tab(0));
      await act(controlOf(0, HELP));
      await page.waitForSelector(MESSAGE_BOX);
      faults.push(...(await page.evaluate(darkFaults, MESSAGE_BOX)).map((fault) => `message: ${fault}`));
      const theme = await page.evaluate(() => [...document.querySelectorAll("meta[name=theme-color]")].map((meta) => meta.media));
      await page.close();
      expect(theme.some((media) => media.includes("dark")) && theme.some((media) => media.includes("light")), `theme colours for ${theme.join(", ")}`);
      expect(faults.length === 0, faults.join("; "));
    });
  }

  for (const [where, viewport] of [["360 px upright", PHONES.common], ["a desktop", DESKTOP]]) {
    await run.check(`with forced colours on ${where} the selected tab and greyed controls stand apart`, async () => {
      const page = await openSite(browser, server.url, viewport);
      // Puppeteer's own emulation knows no forced colours; Chromium's does.
      const session = await page.createCDPSession();
      await session.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
      // The crit damage row off: its result and both crit boxes grey.
      await (viewport.hasTouch ? tap(page, controlOf(0, 1002)) : page.click(controlOf(0, 1002)));
      const looks = await page.evaluate((tabs) => {
        const look = (element) => {
          const style = getComputedStyle(element);
          return [style.color, style.backgroundColor, style.borderTopColor].join(" ");
        };
        const [selected, other] = [...document.querySelectorAll(`${tabs} [role=tab]`)];
        const box = (id) => document.querySelector(`[data-dialog=CQuorinDlg] [data-control="${id}"]`);
        return {
          selected: look(selected),
          other: look(other),
          greyedBox: getComputedStyle(box(1036)).color,
          box: getComputedStyle(box(1037)).color,
          greyedLabel: getComputedStyle(box(1010)).color,
          label: getComputedStyle(box(1008)).color,
        };
      }, TAB_LIST);
      await page.close();
      expect(looks.selected !== looks.other, `the selected tab looks like the others: ${looks.selected}`);
      expect(looks.greyedBox !== looks.box, `a greyed box is drawn as an enabled one: ${looks.box}`);
      expect(looks.greyedLabel !== looks.label, `a greyed result is drawn as an enabled one: ${looks.label}`);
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
    await tap(page, controlOf(0, CALCULATE[0]));
    await tap(page, tab(1));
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
    await tap(page, controlOf(0, 1000));
    expect((await checked()) === !was, "the option box did not change once");
    await tap(page, controlOf(0, HELP));
    await page.waitForSelector(MESSAGE_BOX);
    expect((await openBoxes(page)) === 1, `${await openBoxes(page)} boxes are open`);
    await tap(page, `${MESSAGE_BOX} [data-part=ok]`);
    expect((await openBoxes(page)) === 0, "the message box stayed open");
    await tap(page, tab(2));
    const selected = await page.$eval(TAB_LIST, (tabs) => tabs.querySelector("[aria-selected=true]").textContent);
    expect(selected === TAB_NAMES[2], `the tab ${selected} is selected`);
    expect(await page.$eval(`[data-dialog=${PAGES[2]}]`, (shown) => !shown.hidden), "the page of the tab is hidden");
    // The window menu's item, from the window's context menu.
    await page.mouse.click(2, 300, { button: "right" });
    await page.waitForSelector("[data-window-menu] [role=menuitem]");
    await tap(page, "[data-window-menu] [role=menuitem]");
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

  await run.check("the pages' labels are fitted alike and whole whatever order the pages are made in", async () => {
    const labelsAfter = async (turn) => {
      const page = await openSite(browser, server.url, DESKTOP);
      await turn(page);
      const labels = await page.evaluate(pageLabels);
      await page.close();
      return labels;
    };
    const clicks = (order) => async (page) => {
      for (const number of order) await page.click(tab(number));
    };
    const statFirst = await labelsAfter(clicks([2, 1]));
    const attackFirst = await labelsAfter(clicks([1, 2]));
    // The focus in the first box, the stat page turned to with Alt+PgUp,
    // then the attack tab clicked.
    const byKeys = await labelsAfter(async (page) => {
      await page.click(controlOf(0, 1035));
      await page.keyboard.down("Alt");
      await page.keyboard.press("PageUp");
      await page.keyboard.up("Alt");
      await page.click(tab(1));
    });
    const faults = statFirst.flatMap((label, at) => {
      const others = [attackFirst[at], byKeys[at]];
      const found = [];
      for (const other of others) {
        if (label.style !== other.style) found.push(`"${label.text}" is fitted "${label.style}" and "${other.style}"`);
      }
      if (![label, ...others].every((each) => each.fits)) found.push(`"${label.text}" reaches out of its box`);
      return found;
    });
    expect(statFirst.length > 0 && statFirst.length === attackFirst.length && statFirst.length === byKeys.length, "the pages have other labels");
    expect(faults.length === 0, faults.join("; "));
  });
});
