// A run survives the browser, and a link carries its figures: a reload, or
// Back and Forward, in the middle of a random walk of user actions brings
// the run back exactly, and the next actions then give what they give in a
// tab that never reloaded; a new tab starts at the start values; the page's
// address opened in a new tab shows the figures, choices and tab it was
// made from, with the results as at start; a cut or changed link or kept
// run opens at the start values, a bad link saying why in one line.
// Usage: node tests/web/keeping.test.mjs SITE-FOLDER   (e.g. build/web)
import { CALCULATE, MESSAGE_BOX, PAGES, PHONES, TAB_LIST, controlOf, waitFor } from "../../scripts/web/browser.mjs";
import { checkRun, expect, onSite, typeAsUser } from "./harness.mjs";

const DESKTOP = { width: 1280, height: 720, deviceScaleFactor: 1 };
const FIGURES = ["0", "7", "45,000", "12.5", "250", "1e3", "-3", "abc", "99999", "", "3,500.25"];
const LISTS = [[], [1050, 1051], [1124]];

// The state a user could see or the program could use: every control of
// the main window (its text or value, check mark, list items and choice,
// greyed or not), the tab, the page shown, the focus and the scroll
// position. Runs in the page.
function view() {
  const main = document.querySelector("#quorin [data-dialog=CBackDlg]");
  const controls = [...main.querySelectorAll("[data-control]")].map((control) => {
    const page = control.closest("[data-dialog]:not([data-dialog=CBackDlg])")?.dataset.dialog ?? "";
    const held =
      control.type === "checkbox"
        ? String(control.checked)
        : control.tagName === "SELECT"
          ? `${[...control.options].map((option) => option.text).join("|")} @${control.selectedIndex}`
          : control.tagName === "INPUT"
            ? control.value
            : control.textContent;
    const greyed = control.disabled || control.getAttribute("aria-disabled") === "true";
    return `${page} ${control.dataset.control} ${held}${greyed ? " greyed" : ""}`;
  });
  return {
    controls,
    tab: main.querySelector("[role=tab][aria-selected=true]")?.textContent,
    shown: [...main.querySelectorAll("[role=tabpanel]:not([hidden])")].map((page) => page.dataset.dialog),
    focus: document.activeElement?.dataset.control ?? document.activeElement?.tagName,
    scroll: Math.round(scrollY),
  };
}

// A seeded source of choices, the same walk for the same seed.
function random(seed) {
  let state = seed >>> 0;
  return (count) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * count);
  };
}

// One step of a walk: what to do, chosen from the page as it stands, so
// that both tabs of a comparison take the same step.
async function chooseStep(page, pick) {
  const tab = await page.$eval(TAB_LIST, (tabs) => [...tabs.children].findIndex((t) => t.ariaSelected === "true"));
  const edits = await page.$$eval(`[data-dialog=${PAGES[tab]}] input[type=text]:not(:disabled)`, (boxes) =>
    boxes.map((box) => Number(box.dataset.control))
  );
  const kinds = ["type", "type", "type", "calculate", "tab"];
  if (tab === 0) kinds.push("option", "option");
  if (LISTS[tab].length) kinds.push("pick", "pick");
  const kind = kinds[pick(kinds.length)];
  if (kind === "type") return { kind, tab, id: edits[pick(edits.length)], text: FIGURES[pick(FIGURES.length)] };
  if (kind === "calculate") return { kind, tab, id: CALCULATE[tab] };
  if (kind === "tab") return { kind, to: pick(3) };
  if (kind === "option") return { kind, tab, id: 1000 + pick(8) };
  const id = LISTS[tab][pick(LISTS[tab].length)];
  const count = await page.$eval(controlOf(tab, id), (list) => list.options.length);
  return { kind, tab, id, index: pick(count) };
}

async function take(page, step) {
  switch (step.kind) {
    case "type":
      await typeAsUser(page, controlOf(step.tab, step.id), step.text);
      break;
    case "calculate":
    case "option":
      await page.click(controlOf(step.tab, step.id));
      break;
    case "tab":
      await page.click(`${TAB_LIST} [role=tab]:nth-child(${step.to + 1})`);
      break;
    case "pick":
      await page.$eval(
        controlOf(step.tab, step.id),
        (list, index) => {
          list.selectedIndex = index;
          list.dispatchEvent(new Event("change", { bubbles: true }));
        },
        step.index
      );
      break;
  }
  // A bad entry's message is answered as a user would.
  while (await page.$(MESSAGE_BOX)) await page.click(`${MESSAGE_BOX} [data-part=ok]`);
  await settled(page);
}

// Until the page has done what the step set going: the focus moved, the
// run kept, the screen scrolled.
function settled(page) {
  return page.evaluate(
    () =>
      new Promise((done) =>
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)))
      )
  );
}

const describe = (step) => JSON.stringify(step);

function differences(a, b) {
  const found = a.controls.filter((control, at) => control !== b.controls[at]);
  if (a.controls.length !== b.controls.length) found.push(`${a.controls.length} controls against ${b.controls.length}`);
  for (const key of ["tab", "shown", "focus", "scroll"]) {
    if (JSON.stringify(a[key]) !== JSON.stringify(b[key])) found.push(`${key} ${JSON.stringify(a[key])}`);
  }
  return found;
}

async function openTab(browser, url, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.close = () => context.close();
  await page.setViewport(viewport);
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await page.goto(url, { waitUntil: "load" });
  await waitFor(page, "html[data-ready]");
  await settled(page);
  return page;
}

async function reloadOf(page) {
  await page.reload({ waitUntil: "load" });
  await waitFor(page, "html[data-ready]");
  await settled(page);
}

const WALKS = [
  { seed: 1, steps: 14, at: 6, viewport: DESKTOP },
  { seed: 2, steps: 14, at: 10, viewport: DESKTOP },
  { seed: 3, steps: 14, at: 3, viewport: PHONES.common },
  { seed: 4, steps: 16, at: 12, viewport: DESKTOP },
];

const run = checkRun("keeping.test.mjs");
await onSite(run, "/kept/", async ({ server, browser }) => {
  for (const walk of WALKS) {
    await run.check(
      `a reload after step ${walk.at} of walk ${walk.seed} brings the run back, and the next steps give the same`,
      async () => {
        const reloaded = await openTab(browser, server.url, walk.viewport);
        const still = await openTab(browser, server.url, walk.viewport);
        const pick = random(walk.seed);
        const taken = [];
        try {
          for (let at = 1; at <= walk.steps; at++) {
            const step = await chooseStep(still, pick);
            taken.push(describe(step));
            await take(reloaded, step);
            await take(still, step);
            if (at === walk.at) await reloadOf(reloaded);
            const found = differences(await reloaded.evaluate(view), await still.evaluate(view));
            expect(found.length === 0, `after step ${at} (${taken.join(", ")}): ${found.slice(0, 4).join("; ")}`);
          }
        } finally {
          await reloaded.close();
          await still.close();
        }
      }
    );
  }

  await run.check("Back and Forward bring the run back", async () => {
    const page = await openTab(browser, server.url, DESKTOP);
    await typeAsUser(page, controlOf(0, 1038), "45,000");
    await page.click(controlOf(0, 1002));
    await page.click(controlOf(0, 1046));
    await page.click(`${TAB_LIST} [role=tab]:nth-child(3)`);
    await typeAsUser(page, controlOf(2, 1036), "12000");
    await settled(page);
    const before = await page.evaluate(view);
    await page.goto(`${server.url}fonts/OFL.txt`, { waitUntil: "load" });
    await page.goBack({ waitUntil: "load" });
    await waitFor(page, "html[data-ready]");
    await settled(page);
    const back = await page.evaluate(view);
    await page.goForward({ waitUntil: "load" });
    await page.goBack({ waitUntil: "load" });
    await waitFor(page, "html[data-ready]");
    await settled(page);
    const again = await page.evaluate(view);
    await page.close();
    for (const [when, after] of [["back", back], ["back again", again]]) {
      const found = differences(after, before);
      expect(found.length === 0, `${when}: ${found.slice(0, 4).join("; ")}`);
    }
  });

  await run.check("a new tab starts at the start values", async () => {
    const fresh = await openTab(browser, server.url, DESKTOP);
    const start = await fresh.evaluate(view);
    await fresh.close();
    const context = await browser.createBrowserContext();
    const worked = await context.newPage();
    await worked.goto(server.url, { waitUntil: "load" });
    await waitFor(worked, "html[data-ready]");
    await typeAsUser(worked, controlOf(0, 1038), "2000");
    await worked.click(controlOf(0, 1046));
    await settled(worked);
    const other = await context.newPage();
    await other.goto(server.url, { waitUntil: "load" });
    await waitFor(other, "html[data-ready]");
    await settled(other);
    const opened = await other.evaluate(view);
    await context.close();
    const found = differences(opened, start);
    expect(found.length === 0, found.slice(0, 4).join("; "));
  });

  // A run with every kind of figure: a typed text not taken in, an option
  // box off, a job and a weapon, a skill, and the third tab; and a result
  // worked out, which no link carries.
  async function workedRun() {
    const page = await openTab(browser, server.url, DESKTOP);
    await typeAsUser(page, controlOf(0, 1038), "45,000");
    await page.click(controlOf(0, 1005));
    await page.click(`${TAB_LIST} [role=tab]:nth-child(2)`);
    await take(page, { kind: "pick", tab: 1, id: 1050, index: 5 });
    await take(page, { kind: "pick", tab: 1, id: 1051, index: 1 });
    await typeAsUser(page, controlOf(1, 1035), "5,000,000");
    await page.click(controlOf(1, 1052));
    await page.click(`${TAB_LIST} [role=tab]:nth-child(3)`);
    await take(page, { kind: "pick", tab: 2, id: 1124, index: 1 });
    await typeAsUser(page, controlOf(2, 1037), "10520");
    await settled(page);
    return page;
  }

  await run.check("the address opened in a new tab shows the figures, choices and tab, with the results at start", async () => {
    const page = await workedRun();
    const address = await page.evaluate(() => location.href);
    const made = await page.evaluate(view);
    await page.close();
    expect(new URL(address).hash.startsWith("#v1"), `the address carries no figures: ${address}`);
    const opened = await openTab(browser, address, DESKTOP);
    const shown = await opened.evaluate(view);
    await opened.close();
    // The results as at start, greyed or not as their rows are.
    const AT_START = {
      1123: "계산된 공격력(마력) : 0",
      1125: "계산된 스탯퍼 수치 : 0%",
      ...Object.fromEntries(
        ["주스탯 +0.00000", "주스탯 +0.00000", "주스탯 +0.00000%", "공(마력) +0.00000", "주스탯 +0.00000%", "보공 +0.00000%",
          "방무 +0.00000%", "공(마력) +0.00000"].map((text, row) => [1008 + row, text])
      ),
    };
    const isResult = (control) => control.split(" ")[1] in AT_START;
    const found = shown.controls.flatMap((control, at) => {
      const [page, id] = control.split(" ");
      if (!isResult(control)) return control === made.controls[at] ? [] : [`${control} against ${made.controls[at]}`];
      const text = control.slice(page.length + id.length + 2).replace(/ greyed$/, "");
      return text === AT_START[id] ? [] : [control];
    });
    expect(shown.controls.length === made.controls.length, `${shown.controls.length} controls against ${made.controls.length}`);
    expect(shown.controls.some(isResult) && made.controls.some((control) => isResult(control) && !control.includes(": 0")), "the run made no results to leave out");
    expect(shown.tab === made.tab, `the tab is ${shown.tab}, not ${made.tab}`);
    expect(found.length === 0, found.slice(0, 4).join("; "));
  });

  await run.check("a cut or changed link opens at the start values and says why", async () => {
    const page = await workedRun();
    const address = await page.evaluate(() => location.href);
    await page.close();
    const start = await (async () => {
      const fresh = await openTab(browser, server.url, DESKTOP);
      const seen = await fresh.evaluate(view);
      await fresh.close();
      return seen;
    })();
    const [path, fragment] = address.split("#");
    const broken = [
      ["cut short", fragment.slice(0, Math.floor(fragment.length / 2))],
      ["another version", fragment.replace(/^v1/, "v9")],
      ["a key unknown", fragment.replace("&end", "&x9999=1&end")],
      ["bad encoding", fragment.replace(/(&e1035=)[^&]*/, "$1%E0%A4")],
      ["a script in a figure", fragment.replace(/(&e1035=)[^&]*/, "$1%3Cscript%3E")],
    ];
    const faults = [];
    for (const [what, link] of broken) {
      const opened = await openTab(browser, `${path}#${link}`, DESKTOP);
      const shown = await opened.evaluate(view);
      const said = await opened.$eval("#q-said", (line) => line.textContent);
      await opened.close();
      const found = differences({ ...shown, focus: start.focus }, start);
      if (what === "a script in a figure") {
        // A text is a text: it goes into its box as typed, and runs nothing.
        if (!shown.controls.some((control) => control.endsWith(" 1035 <script>"))) faults.push(`${what}: not put in as typed`);
      } else {
        if (found.length) faults.push(`${what}: ${found.slice(0, 3).join("; ")}`);
        if (!said) faults.push(`${what}: nothing says why`);
      }
    }
    expect(faults.length === 0, faults.join(" | "));
  });

  await run.check("a kept run cut short or changed is dropped whole: the page opens at the start values", async () => {
    const page = await workedRun();
    const kept = await page.evaluate(() => JSON.parse(sessionStorage.getItem("quorin-run")));
    const start = await (async () => {
      const fresh = await openTab(browser, server.url, DESKTOP);
      const seen = await fresh.evaluate(view);
      await fresh.close();
      return seen;
    })();
    expect(kept && typeof kept.run === "string", "the tab keeps no run");
    const middle = Math.floor(kept.run.length / 2);
    const spoilt = [
      ["cut short", kept.run.slice(0, middle)],
      ["a figure changed", kept.run.slice(0, middle) + (kept.run[middle] === "1" ? "2" : "1") + kept.run.slice(middle + 1)],
      ["garbage", "\u0000\u00ff garbage"],
      ["from another version", kept.run.replace(/^quorin-run 1 \S+/, "quorin-run 1 0.0.0.0")],
    ];
    const faults = [];
    for (const [what, run] of spoilt) {
      await page.evaluate(
        (record) => sessionStorage.setItem("quorin-run", JSON.stringify(record)),
        { ...kept, run, link: "" }
      );
      // The address without its figures, so that the kept run is what opens.
      await page.goto(page.url().split("#")[0], { waitUntil: "load" });
      await waitFor(page, "html[data-ready]");
      await settled(page);
      const found = differences({ ...(await page.evaluate(view)), scroll: 0 }, { ...start, scroll: 0 });
      if (found.length) faults.push(`${what}: ${found.slice(0, 3).join("; ")}`);
    }
    await page.close();
    expect(faults.length === 0, faults.join(" | "));
  });
});
