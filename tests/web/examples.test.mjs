// The worked examples of the three pages and the messages, on the real site
// in Chromium, used as a person uses it: clicks on the tabs and buttons,
// a click into a box, Ctrl+A and the figure typed, list items picked with
// the arrow keys. Each row starts from a fresh page.
// Usage: node tests/web/examples.test.mjs SITE-FOLDER   (e.g. build/web)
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
  restart,
  serve,
  textOf,
  waitForFocus,
} from "./harness.mjs";

const EFFICIENCY_RESULTS = [1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015];
const NAN = {
  1008: "주스탯 +-nan(ind)",
  1009: "주스탯 +-nan(ind)",
  1010: "주스탯 +-nan(ind)%",
  1011: "공(마력) +-nan(ind)",
  1012: "주스탯 +-nan(ind)%",
  1013: "보공 +-nan(ind)%",
  1014: "방무 +0.00000%",
  1015: "공(마력) +-nan(ind)",
};

// Its figures are all unlike the first tab's start values, so it also
// shows what turning to that tab carries over.
const NIGHT_LORD = {
  tab: 1,
  entries: [
    [1050, "나이트로드"],
    [1051, "아대"],
    [1035, "1"],
    [1036, "150000"],
    [1037, "20000"],
    [1038, "500"],
    [1039, "500"],
    [1040, "500"],
  ],
  press: 1052,
  shows: { 1123: "계산된 공격력(마력) : 1" },
};

// Each row: the tab, what is typed or picked there in order, the button
// pressed (none: the last pick is the action), and the texts the page's
// controls then show (labels and boxes).
const EXAMPLES = [
  {
    tab: 0,
    entries: [],
    press: 1046,
    shows: {
      1008: "주스탯 +10.25000",
      1009: "주스탯 +10.00000",
      1010: "주스탯 +0.75926%",
      1011: "공(마력) +0.97561",
      1012: "주스탯 +1.02500%",
      1013: "보공 +1.00000%",
      1014: "방무 +0.66667%",
      1015: "공(마력) +1.00000",
    },
  },
  {
    tab: 0,
    entries: [
      [1035, "80"],
      [1036, "35"],
      [1037, "300"],
      [1038, "40000"],
      [1039, "5000"],
      [1040, "4000"],
      [1041, "3000"],
      [1042, "90"],
      [1043, "300"],
      [1044, "300"],
      [1045, "90"],
    ],
    press: 1046,
    shows: {
      1008: "주스탯 +3.41667",
      1009: "주스탯 +21.87500",
      1010: "주스탯 +2.40293%",
      1011: "공(마력) +6.40244",
      1012: "주스탯 +2.46617%",
      1013: "보공 +2.10526%",
      1014: "방무 +1.22807%",
      1015: "공(마력) +7.50000",
    },
  },
  { tab: 0, entries: [[1045, "100"]], press: 1046, shows: { 1014: "방무 +inf%" } },
  { tab: 0, entries: [[1044, "100"], [1045, "0"]], press: 1046, shows: NAN },
  // Leading figures are read, and the box shows what was read.
  { tab: 0, entries: [[1035, "12abc"], [1037, "1e3"]], press: 1046, shows: { 1035: "12", 1037: "1000" } },

  { tab: 1, entries: [], press: 1052, shows: { 1123: "계산된 공격력(마력) : 92" } },
  { tab: 1, entries: [[1051, "대검"]], press: 1052, shows: { 1123: "계산된 공격력(마력) : 82" } },
  { tab: 1, entries: [[1050, "히어로"], [1051, "두손검"]], press: 1052, shows: { 1123: "계산된 공격력(마력) : 85" } },
  { tab: 1, entries: [[1050, "히어로"], [1051, "한손검"]], press: 1052, shows: { 1123: "계산된 공격력(마력) : 94" } },
  { tab: 1, entries: [[1050, "비숍"], [1051, "스태프"]], press: 1052, shows: { 1123: "계산된 공격력(마력) : 102" } },
  {
    tab: 1,
    entries: [[1050, "미하일"], [1051, "한손검"], [1035, "4437"], [1037, "250"]],
    press: 1052,
    shows: { 1123: "계산된 공격력(마력) : 88" },
  },
  { tab: 1, entries: [[1035, "5494"]], press: 1052, shows: { 1123: "계산된 공격력(마력) : 100" } },
  {
    tab: 1,
    entries: [[1050, "에반"], [1051, "스태프"], [1035, "99999999"], [1036, "1"], [1037, "1"]],
    press: 1052,
    shows: { 1123: "계산된 공격력(마력) : 1999999980" },
  },
  NIGHT_LORD,

  { tab: 2, entries: [], press: 1126, shows: { 1125: "계산된 스탯퍼 수치 : 200%" } },
  { tab: 2, entries: [[1124, "16"]], press: 1126, shows: { 1125: "계산된 스탯퍼 수치 : 182%" } },
  { tab: 2, entries: [[1036, "10000"], [1037, "10000"]], press: 1126, shows: { 1125: "계산된 스탯퍼 수치 : -100%" } },
  {
    tab: 2,
    entries: [[1124, "15"], [1035, "5"], [1036, "5"], [1037, "152000"]],
    press: 1126,
    shows: { 1125: "계산된 스탯퍼 수치 : 20265900%" },
  },
  {
    tab: 2,
    entries: [[1124, "16"], [1035, "5"], [1036, "5"], [1037, "152000"]],
    press: 1126,
    shows: { 1125: "계산된 스탯퍼 수치 : 18999275%" },
  },
  {
    tab: 2,
    entries: [[1035, "200"], [1036, "10000"], [1037, "10033"]],
    press: 1126,
    shows: { 1125: "계산된 스탯퍼 수치 : 11%" },
  },
];

// Each row: as above, then the message box's text and the box that gets
// the focus back once the message is answered.
const MESSAGES = [
  { tab: 0, entries: [[1035, "abc"]], press: 1046, says: "숫자를 입력하십시오.", back: 1035 },
  { tab: 0, entries: [[1038, ""]], press: 1046, says: "숫자를 입력하십시오.", back: 1038 },
  { tab: 0, entries: [[1035, "101"]], press: 1046, says: "0에서 100 사이의 숫자를 입력하십시오.", back: 1035 },
  {
    tab: 0,
    entries: [[1045, "66"]],
    press: 1046,
    says: "66.6666666666667에서 100 사이의 숫자를 입력하십시오.",
    back: 1045,
  },
  {
    tab: 2,
    entries: [[1035, "1000"], [1036, "500"]],
    press: 1126,
    says: "1000에서 150000 사이의 숫자를 입력하십시오.",
    back: 1036,
  },
  // A job picked reads the boxes, as Calculate does.
  { tab: 1, entries: [[1036, "0"], [1050, "아란"]], says: "1에서 150000 사이의 숫자를 입력하십시오.", back: 1036 },
];

const HELP_TEXT = "스탯퍼 미적용 주스탯 종류\n1. 아케인심볼\n2. 하이퍼스탯\n3. 유니온 대원 효과\n4. 어빌리티";

function describe({ tab, entries, press }) {
  const typed = entries.map(([id, value]) => `${id}=${JSON.stringify(value)}`).join(" ");
  return `${TAB_NAMES[tab]}: ${typed || "start values"}${press ? `, ${press}` : ""}`;
}

async function play(page, { tab, entries, press }) {
  await restart(page);
  if (tab !== 0) await clickTab(page, tab);
  for (const [id, value] of entries) await enter(page, controlOf(tab, id), value);
  if (press) await page.click(controlOf(tab, press));
}

async function expectShown(page, tab, shows) {
  const wrong = [];
  for (const [id, text] of Object.entries(shows)) {
    const shown = await textOf(page, controlOf(tab, id));
    if (shown !== text) wrong.push(`${id} reads "${shown}", not "${text}"`);
  }
  expect(wrong.length === 0, wrong.join("; "));
}

// The message box on screen, as a user sees it.
function messageBox(page) {
  return page.evaluate((selector) => {
    const box = document.querySelector(selector);
    if (!box) return null;
    const text = box.querySelector("[data-part=text]");
    // The lines the text takes on screen.
    const range = document.createRange();
    range.selectNodeContents(text);
    const tops = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
    return {
      modal: box.matches(":modal"),
      open: document.querySelectorAll("dialog[open]").length,
      icon: box.dataset.icon,
      caption: box.querySelector("[data-part=caption]")?.textContent,
      text: text?.textContent,
      lines: tops.size,
      buttons: [...box.querySelectorAll("button")].map((button) => `${button.dataset.part}:${button.textContent}`),
    };
  }, MESSAGE_BOX);
}

async function expectMessage(page, icon, says) {
  const box = await messageBox(page);
  expect(box, "no message box is open");
  expect(box.modal && box.open === 1, "the message box is not the one modal dialog");
  expect(box.icon === icon, `the icon is ${box.icon}, not ${icon}`);
  expect(box.caption === "모아셈", `the caption reads "${box.caption}"`);
  expect(box.text === says, `the message reads ${JSON.stringify(box.text)}`);
  expect(box.buttons.join() === "ok:확인", `the buttons are ${box.buttons.join(", ")}`);
  return box;
}

async function answer(page) {
  await page.click(`${MESSAGE_BOX} [data-part=ok]`);
  expect((await page.$(MESSAGE_BOX)) === null, "the message box is still open after 확인");
}

const run = checkRun("examples.test.mjs");
let server;
let browser;
try {
  server = await serve(run.folder, { subPath: "/some/path/" });
  browser = await launch();
  const page = await openSite(browser, server.url);

  for (const row of EXAMPLES) {
    await run.check(`${describe(row)} shows ${Object.values(row.shows).join(", ")}`, async () => {
      await play(page, row);
      expect((await page.$(MESSAGE_BOX)) === null, `a message box says "${(await messageBox(page))?.text}"`);
      await expectShown(page, row.tab, row.shows);
    });
  }

  for (const row of MESSAGES) {
    await run.check(`${describe(row)} says "${row.says}" and goes back to ${row.back}`, async () => {
      await play(page, row);
      await expectMessage(page, "exclamation", row.says);
      await answer(page);
      const box = controlOf(row.tab, row.back);
      await waitForFocus(page, box, row.back);
      const selected = await page.$eval(box, (box) => [box.selectionStart, box.selectionEnd, box.value]);
      expect(
        selected[0] === 0 && selected[1] === selected[2].length,
        `${selected[0]}…${selected[1]} of "${selected[2]}" is selected, not the whole text`
      );
    });
  }

  await run.check('"?" shows the help in an information box, a line a kind', async () => {
    await restart(page);
    await page.click(controlOf(0, 1048));
    const box = await expectMessage(page, "information", HELP_TEXT);
    expect(box.lines === 5, `the help takes ${box.lines} lines on screen`);
    await answer(page);
  });

  await run.check("the stat percent worked out is the first tab's 주스탯퍼", async () => {
    await play(page, { tab: 2, entries: [], press: 1126 });
    await expectShown(page, 2, { 1125: "계산된 스탯퍼 수치 : 200%" });
    await clickTab(page, 0);
    await expectShown(page, 0, { 1037: "200" });
  });

  await run.check("the attack worked out and its stats are the first tab's", async () => {
    await play(page, NIGHT_LORD);
    await expectShown(page, 1, NIGHT_LORD.shows);
    await clickTab(page, 0);
    await expectShown(page, 0, { 1038: "150000", 1040: "20000", 1042: "500", 1041: "1" });
  });
} catch (error) {
  run.fail(error);
} finally {
  await browser?.close();
  await server?.stop();
}
run.end();
