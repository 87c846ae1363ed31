// The site from the keyboard and through a screen reader's eyes, in
// Chromium: what Escape, Enter, Space, Tab, the arrow keys and Alt+PgDn /
// Alt+PgUp do, the About box, and the names, roles and announcements that
// Chromium's accessibility tree gives.
// Usage: node tests/web/access.test.mjs SITE-FOLDER   (e.g. build/web)
import { ABOUT, CALCULATE, MESSAGE_BOX, PAGES, TAB_LIST, TAB_NAMES, controlOf, openSite, restart } from "../../scripts/web/browser.mjs";
import { checkRun, clickTab, expect, onSite, textOf, typeAsUser, waitForFocus } from "./harness.mjs";

// Each page's first result and what Calculate makes of it at the start.
const FIRST_RESULT = [
  [1008, "주스탯 +10.25000"],
  [1123, "계산된 공격력(마력) : 92"],
  [1125, "계산된 스탯퍼 수치 : 200%"],
];
const RESULTS = [[1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015], [1123], [1125]];
const TAB_ORDER = [
  [
    1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047,
    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1048,
  ],
  [1050, 1051, 1035, 1036, 1037, 1038, 1039, 1040, 1052, 1053],
  [1124, 1035, 1036, 1037, 1126, 1127],
];
// The names a screen reader gives the controls that take input.
const NAMES = [
  {
    1035: "1. 크리율 (%) :",
    1036: "2. 크리댐 (%) :",
    1037: "3. 주스탯퍼 (%) :",
    1038: "4. 스탯창 주스탯 :",
    1039: "5. 스탯퍼 미적용 주스탯 :",
    1040: "6. 스탯창 부스탯 :",
    1041: "7. 총 공격력(마력) :",
    1042: "8. 공격력(마력)퍼 (%) :",
    1043: "9. 보공+댐퍼(%) :",
    1044: "10. 몬스터 방어율 (%) :",
    1045: "11. 방어율 무시 (%) :",
    1046: "계산하기",
    1047: "프로그램 정보",
    1048: "스탯퍼 미적용 주스탯 도움말",
    1000: "공(마력) +1 = 주스탯 +0.00000",
    1001: "주스탯 +1% = 주스탯 +0.00000",
    1002: "크리댐 +1% = 주스탯 +0.00000%",
    1003: "주스탯 +1% = 공(마력) +0.00000",
    1004: "공(마력) +1% = 주스탯 +0.00000%",
    1005: "공(마력) +1% = 보공 +0.00000%",
    1006: "공(마력) +1% = 방무 +0.00000%",
    1007: "보공 +1% = 공(마력) +0.00000",
  },
  {
    1050: "1. 직업 :",
    1051: "2. 사용 무기 :",
    1035: "3. 최대 스탯 공격력 :",
    1036: "4. 스탯창 주스탯 :",
    1037: "5. 스탯창 부스탯 :",
    1038: "6. 대미지퍼(%) :",
    1039: "7. 최종 대미지퍼(%) :",
    1040: "8. 공격력(마력)퍼(%) :",
    1052: "계산하기",
    1053: "프로그램 정보",
  },
  {
    1124: "1. 메용 스킬 수치(%) :",
    1035: "2. 스탯의 AP 수치(기본 4포함) :",
    1036: "3. 메용 사용 전 스탯 수치 :",
    1037: "4. 메용 사용 후 스탯 수치 :",
    1126: "계산하기",
    1127: "프로그램 정보",
  },
];
const ROWS_AFTER_CALCULATE = {
  1000: "공(마력) +1 = 주스탯 +10.25000",
  1001: "주스탯 +1% = 주스탯 +10.00000",
  1002: "크리댐 +1% = 주스탯 +0.75926%",
  1003: "주스탯 +1% = 공(마력) +0.97561",
  1004: "공(마력) +1% = 주스탯 +1.02500%",
  1005: "공(마력) +1% = 보공 +1.00000%",
  1006: "공(마력) +1% = 방무 +0.66667%",
  1007: "보공 +1% = 공(마력) +1.00000",
};
const INTERACTIVE = new Set(["textbox", "checkbox", "combobox", "button", "tab"]);

// What a user could see change: the window and the page shown, the tab
// selected, every box, list and label, and the boxes open over them.
function screenState(page) {
  return page.evaluate(() => {
    const main = document.querySelector("#quorin [data-dialog=CBackDlg]");
    const shown = (element) => element.getClientRects().length > 0;
    return JSON.stringify({
      main: main ? shown(main) : "gone",
      pages: [...document.querySelectorAll("[role=tabpanel]")].filter(shown).map((page) => page.dataset.dialog),
      tab: [...document.querySelectorAll("[role=tab]")].map((tab) => tab.getAttribute("aria-selected")),
      controls: [...document.querySelectorAll("[data-control]")].map((control) => {
        if (control.type === "checkbox") return control.checked;
        return control.tagName === "INPUT" ? control.value : control.textContent;
      }),
      open: document.querySelectorAll("dialog[open]").length,
    });
  });
}

// The focused control: "1035" by its number, "tab N" for a tab, else the
// element's tag.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (element.dataset.control) return element.dataset.control;
    if (element.id === "q-share") return "share";
    if (element.getAttribute("role") === "tab") {
      return `tab ${[...element.parentElement.children].indexOf(element)}`;
    }
    return element.tagName.toLowerCase();
  });
}

async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// The tab selected and the pages shown.
function turnedTo(page) {
  return page.evaluate(() => ({
    tab: [...document.querySelectorAll("[role=tab]")].findIndex((tab) => tab.getAttribute("aria-selected") === "true"),
    pages: [...document.querySelectorAll("[role=tabpanel]")]
      .filter((page) => page.getClientRects().length > 0)
      .map((page) => page.dataset.dialog),
  }));
}

async function expectTurnedTo(page, tab) {
  const now = await turnedTo(page);
  expect(now.tab === tab, `tab ${now.tab} is selected, not ${tab}`);
  expect(now.pages.join() === PAGES[tab], `the pages shown are ${now.pages.join(", ") || "none"}`);
}

// The accessible node of an element as Chromium computes it.
async function axNode(page, selector) {
  const element = await page.$(selector);
  expect(element, `nothing is ${selector}`);
  return page.accessibility.snapshot({ root: element, interestingOnly: false });
}

function* walk(node) {
  yield node;
  for (const child of node.children ?? []) yield* walk(child);
}

// What the live region says over the page's life, each text it is given.
async function listenToLiveRegion(page) {
  await page.evaluate(() => {
    const live = document.getElementById("q-live");
    window.said = [];
    new MutationObserver(() => {
      if (live.textContent) window.said.push(live.textContent);
    }).observe(live, { childList: true, characterData: true, subtree: true });
  });
}

const said = (page) => page.evaluate(() => window.said);
// Until the region has spoken `count` times.
const spoken = (page, count) =>
  page.waitForFunction((count) => window.said.length >= count, { timeout: 5000 }, count).catch(async () => {
    throw new Error(`the region said only ${JSON.stringify(await said(page))}`);
  });
// Until the page has done what the last input set going: two frames drawn
// and the tasks queued meanwhile run.
const settled = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)))));

const run = checkRun("access.test.mjs");
await onSite(run, "/some/path/", async ({ server, browser }) => {
  const page = await openSite(browser, server.url);

  for (const tab of [0, 1, 2]) {
    const box = controlOf(tab, tab === 2 ? 1036 : 1035);
    await run.check(`${TAB_NAMES[tab]}: Escape in a box and on the tab changes nothing`, async () => {
      await restart(page);
      await clickTab(page, tab);
      const before = await screenState(page);
      await press(page, "Escape");
      await page.click(box);
      await press(page, "Escape");
      expect((await screenState(page)) === before, `before: ${before}\nafter: ${await screenState(page)}`);
    });
    await run.check(`${TAB_NAMES[tab]}: Enter in an edit box calculates nothing`, async () => {
      await restart(page);
      await clickTab(page, tab);
      await typeAsUser(page, box, "7");
      const before = await screenState(page);
      await press(page, "Enter");
      await settled(page);
      expect((await screenState(page)) === before, `before: ${before}\nafter: ${await screenState(page)}`);
    });
    for (const key of ["Enter", "Space"]) {
      await run.check(`${TAB_NAMES[tab]}: ${key} on the focused 계산하기 calculates`, async () => {
        await restart(page);
        await clickTab(page, tab);
        await page.focus(controlOf(tab, CALCULATE[tab]));
        await press(page, key);
        const [label, text] = FIRST_RESULT[tab];
        const shown = await textOf(page, controlOf(tab, label));
        expect(shown === text, `${label} reads "${shown}"`);
      });
    }
  }

  for (const tab of [0, 1, 2]) {
    const order = TAB_ORDER[tab].join(" ");
    await run.check(`${TAB_NAMES[tab]}: Tab walks the page's link button, the selected tab, then ${order}, then out`, async () => {
      await restart(page);
      await clickTab(page, tab);
      // From a click beside the window: the walk starts at the document's top.
      await page.mouse.click(2, 2);
      const walked = [];
      for (let step = 0; step < TAB_ORDER[tab].length + 3; ++step) {
        await press(page, "Tab");
        walked.push(await focused(page));
      }
      const expected = ["share", `tab ${tab}`, ...TAB_ORDER[tab], "body"];
      expect(walked.join() === expected.join(), `Tab walks ${walked.join(" ")}`);
    });
    await run.check(`${TAB_NAMES[tab]}: Shift+Tab walks back the same way to the selected tab alone`, async () => {
      await page.focus(controlOf(tab, TAB_ORDER[tab].at(-1)));
      const walked = [];
      for (let step = 0; step < TAB_ORDER[tab].length; ++step) {
        await press(page, "Tab", "Shift");
        walked.push(await focused(page));
      }
      const expected = [...TAB_ORDER[tab].slice(0, -1).reverse(), `tab ${tab}`];
      expect(walked.join() === expected.join(), `Shift+Tab walks ${walked.join(" ")}`);
    });
  }

  await run.check("the arrow keys, Home and End on the tab list turn the pages, round at the ends", async () => {
    await restart(page);
    await clickTab(page, 0);
    const steps = [
      ["ArrowRight", 1],
      ["ArrowRight", 2],
      ["ArrowRight", 0],
      ["ArrowLeft", 2],
      ["Home", 0],
      ["End", 2],
      ["ArrowLeft", 1],
    ];
    for (const [key, tab] of steps) {
      await press(page, key);
      await expectTurnedTo(page, tab);
      const on = await focused(page);
      expect(on === `tab ${tab}`, `after ${key} the focus is on ${on}`);
    }
  });

  await run.check("Alt+PgDn and Alt+PgUp turn the tabs from a box, button, list, option box and tab", async () => {
    await restart(page);
    const steps = [
      [controlOf(0, 1035), "PageDown", 1],
      [controlOf(1, 1052), "PageDown", 2],
      [controlOf(2, 1124), "PageDown", 0],
      [controlOf(0, 1003), "PageUp", 2],
      [`${TAB_LIST} [aria-selected=true]`, "PageUp", 1],
    ];
    for (const [from, key, tab] of steps) {
      await page.focus(from);
      await press(page, key, "Alt");
      await expectTurnedTo(page, tab);
    }
  });

  const closings = [
    [0, "its 확인", () => page.click("dialog[open] [data-dialog=CAboutDlg] button")],
    [1, "Escape", () => press(page, "Escape")],
    [2, "Enter", () => press(page, "Enter")],
  ];
  for (const [tab, how, close] of closings) {
    await run.check(`${TAB_NAMES[tab]}: the About box is modal, closes with ${how}, gives the focus back`, async () => {
      await restart(page);
      await clickTab(page, tab);
      await page.click(controlOf(tab, ABOUT[tab]));
      const box = await page.evaluate(() => {
        const box = document.querySelector("dialog[open]");
        return box && { modal: box.matches(":modal"), about: !!box.querySelector("[data-dialog=CAboutDlg]"),
                        focus: box.contains(document.activeElement) };
      });
      expect(box?.about, "no About box is open");
      expect(box.modal, "the About box is not modal");
      expect(box.focus, "the About box does not have the focus");
      await close();
      await page
        .waitForFunction(() => !document.querySelector("dialog[open]"), { timeout: 5000 })
        .catch(() => {
          throw new Error("the About box is still open");
        });
      await waitForFocus(page, controlOf(tab, ABOUT[tab]), ABOUT[tab]);
    });
  }

  await run.check("every box, list, button and tab has a name", async () => {
    await restart(page);
    const nameless = [];
    for (const tab of [0, 1, 2]) {
      await clickTab(page, tab);
      for (const node of walk(await axNode(page, "[data-dialog=CBackDlg]"))) {
        if (INTERACTIVE.has(node.role) && !node.name) nameless.push(`${node.role} on ${TAB_NAMES[tab]}`);
      }
    }
    expect(nameless.length === 0, `without a name: ${nameless.join(", ")}`);
  });

  for (const tab of [0, 1, 2]) {
    await run.check(`${TAB_NAMES[tab]}: the controls are named by their captions and rows`, async () => {
      await restart(page);
      await clickTab(page, tab);
      const wrong = [];
      for (const [id, name] of Object.entries(NAMES[tab])) {
        const node = await axNode(page, controlOf(tab, id));
        if (node.name !== name) wrong.push(`${id} is "${node.name}", not "${name}"`);
      }
      expect(wrong.length === 0, wrong.join("; "));
    });
  }

  await run.check("an option box is named by its row with the row's result after Calculate", async () => {
    await restart(page);
    await page.click(controlOf(0, 1046));
    const wrong = [];
    for (const [id, name] of Object.entries(ROWS_AFTER_CALCULATE)) {
      const node = await axNode(page, controlOf(0, id));
      if (node.name !== name) wrong.push(`${id} is "${node.name}"`);
    }
    expect(wrong.length === 0, wrong.join("; "));
  });

  await run.check("the tab list has three tabs, and the page shown is a tab panel named by its tab", async () => {
    await restart(page);
    for (const tab of [0, 1, 2]) {
      await clickTab(page, tab);
      const list = await axNode(page, TAB_LIST);
      const tabs = (list.children ?? []).filter((node) => node.role === "tab");
      expect(list.role === "tablist", `the tab list's role is ${list.role}`);
      expect(tabs.map((node) => node.name).join() === TAB_NAMES.join(), `the tabs: ${tabs.map((node) => node.name)}`);
      const selected = tabs.map((node) => !!node.selected);
      expect(selected.indexOf(true) === tab && selected.lastIndexOf(true) === tab, `selected: ${selected}`);
      const panel = await axNode(page, `[data-dialog=${PAGES[tab]}]`);
      expect(panel.role === "tabpanel" && panel.name === TAB_NAMES[tab], `the page is ${panel.role} "${panel.name}"`);
    }
  });

  for (const tab of [0, 1, 2]) {
    await run.check(`${TAB_NAMES[tab]}: Calculate reads out the page's results once, politely, each time`, async () => {
      await restart(page);
      await clickTab(page, tab);
      const live = await axNode(page, "#q-live");
      expect(live.live === "polite", `the live region is ${live.live ?? "not live"}`);
      await listenToLiveRegion(page);
      // The results not greyed out, which are read out.
      const results = async () => {
        const texts = [];
        for (const id of RESULTS[tab]) {
          const greyed = await page.$eval(controlOf(tab, id), (label) => label.classList.contains("q-disabled"));
          if (!greyed) texts.push(await textOf(page, controlOf(tab, id)));
        }
        return texts;
      };
      for (let time = 1; time <= 2; ++time) {
        await page.click(controlOf(tab, CALCULATE[tab]));
        await spoken(page, time);
        const heard = await said(page);
        expect(heard.length === time, `Calculate ${time}: the region said ${JSON.stringify(heard)}`);
        const missing = (await results()).filter((text) => !heard.at(-1).includes(text));
        expect(missing.length === 0, `the region says "${heard.at(-1)}", without ${missing.join(", ")}`);
      }
      // Typing, a turn of the tabs and back, and an option box leave it be:
      // the next thing it says is the next Calculate's.
      await typeAsUser(page, controlOf(tab, tab === 1 ? 1035 : 1036), "12");
      await clickTab(page, (tab + 1) % 3);
      await clickTab(page, tab);
      if (tab === 0) await page.click(controlOf(0, 1003));
      await page.click(controlOf(tab, CALCULATE[tab]));
      await spoken(page, 3);
      const heard = await said(page);
      expect(heard.length === 3, `without Calculate the region said ${JSON.stringify(heard.slice(2, -1))}`);
      const missing = (await results()).filter((text) => !heard.at(-1).includes(text));
      expect(missing.length === 0, `the third Calculate said "${heard.at(-1)}", without ${missing.join(", ")}`);
    });
  }

  await run.check("a message box is an alert dialog that takes the focus and gives it back", async () => {
    await restart(page);
    await page.click(controlOf(0, 1048));
    const box = await axNode(page, MESSAGE_BOX);
    expect(box.role === "alertdialog", `the message box's role is ${box.role}`);
    expect(box.name === "모아셈", `the message box is named "${box.name}"`);
    expect(box.description?.startsWith("스탯퍼 미적용 주스탯 종류"), `its description is "${box.description}"`);
    await waitForFocus(page, `${MESSAGE_BOX} [data-part=ok]`, "its 확인");
    await press(page, "Enter");
    await waitForFocus(page, controlOf(0, 1048), '"?"');
  });
});
