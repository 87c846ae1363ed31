// The page's first frame, the main window and its first page as markup
// that the program adopts (scripts/web/first-frame.mjs, ui/web/dom/): once
// the program runs, the page is element for element the one the program
// makes on a page without a first frame; nothing on it moves when it comes
// alive; and nothing the user does on it before is lost: what was typed,
// clicked, tapped or turned before the program took over comes out as it
// would have with the program running. On a desktop and on a phone alike.
// Usage: node tests/web/first-frame.test.mjs SITE-FOLDER   (e.g. build/web)
import { PHONES, TAB_LIST, controlOf, waitFor } from "../../scripts/web/browser.mjs";
import { checkRun, expect, onSite, tap, textOf } from "./harness.mjs";

const SIZES = [
  ["a desktop", { width: 1280, height: 720, deviceScaleFactor: 1 }],
  ["a phone", PHONES.common],
];

// The main window as the document has it, with what the controls hold,
// which is no markup. Runs in the page.
function mainWindow() {
  const root = document.getElementById("quorin");
  const held = [...root.querySelectorAll("input, select")].map((control) =>
    control.type === "checkbox" ? control.checked : control.tagName === "SELECT" ? control.selectedIndex : control.value
  );
  return { markup: root.innerHTML, held, title: document.title };
}

// Where each element of the main window stands, by its place in the tree.
// Runs in the page.
function places() {
  return [...document.querySelectorAll("#quorin *")].map((element) => {
    const box = element.getBoundingClientRect();
    return [element.tagName, element.dataset.control ?? "", box.left, box.top, box.width, box.height].join(" ");
  });
}

// A tab of `browser` on the site as at a first visit, with no service
// worker yet, with the page changed on its way by `change` (the page's text
// to the page's text) and the program's code let through, held back until
// `held` is settled (a slow network), or not. Closing the tab ends the visit.
async function openPage(browser, url, viewport, { change = (html) => html, program = true, held = null } = {}) {
  const visit = await browser.createBrowserContext();
  const page = await visit.newPage();
  page.close = () => visit.close();
  await page.setViewport(viewport);
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    const address = new URL(request.url());
    if (address.pathname.endsWith("/quorin.js") && !program) return request.abort();
    if (address.pathname.endsWith("/quorin.js") && held) await held;
    if (address.pathname.endsWith("/")) {
      const response = await fetch(request.url());
      return request.respond({
        status: 200,
        contentType: "text/html; charset=utf-8",
        body: change(await response.text()),
      });
    }
    return request.continue();
  });
  await page.goto(url, { waitUntil: held ? "domcontentloaded" : "load" });
  if (program && !held) await waitFor(page, "html[data-ready]");
  return page;
}

// What the user sees of the main window and can do with it: what every box
// holds and whether it is enabled, every label, the selected tab, the page
// shown and the control with the focus. Runs in the page.
function userView() {
  const root = document.querySelector("#quorin [data-dialog=CBackDlg]");
  return {
    controls: [...root.querySelectorAll("[data-control]")].map((control) =>
      [
        control.closest("[data-dialog]:not([data-dialog=CBackDlg])")?.dataset.dialog ?? "",
        control.dataset.control,
        control.type === "checkbox" ? control.checked : control.tagName === "INPUT" ? control.value : control.textContent,
        control.disabled || control.getAttribute("aria-disabled") === "true" ? "greyed" : "",
      ].join(" ")
    ),
    tab: root.querySelector("[role=tab][aria-selected=true]")?.textContent,
    shown: [...root.querySelectorAll("[role=tabpanel]:not([hidden])")].map((page) => page.dataset.dialog),
    focus: document.activeElement?.dataset.control ?? document.activeElement?.textContent,
  };
}

// What a user does, by mouse or by touch: a click or tap on a control of
// the first page or on a tab, and a figure typed into a box of the first
// page in place of its text.
function actor(page, touch) {
  const at = (selector) => (touch ? tap(page, selector) : page.click(selector));
  return {
    click: (id) => at(controlOf(0, id)),
    tab: (number) => at(`${TAB_LIST} [role=tab]:nth-child(${number + 1})`),
    async type(id, text) {
      await at(controlOf(0, id));
      await page.waitForFunction((selector) => document.activeElement?.matches(selector), {}, controlOf(0, id));
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyA");
      await page.keyboard.up("Control");
      await page.keyboard.type(text);
    },
  };
}

// What a user may do in the moment before the program runs, in order.
const EARLY_ACTIONS = [
  ["a figure typed and 계산하기", async (user) => {
    await user.type(1038, "2000");
    await user.click(1046);
  }],
  ["an option box switched off, a figure typed and 계산하기", async (user) => {
    await user.click(1001);
    await user.type(1041, "250");
    await user.click(1046);
  }],
  ["계산하기, then the tab turned", async (user) => {
    await user.type(1038, "3000");
    await user.click(1046);
    await user.tab(1);
  }],
  ["a figure typed and left", async (user) => {
    await user.type(1036, "45");
  }],
];

const withoutFirstFrame = (html) => html.replace(/<main id="quorin">[\s\S]*?<\/main>/, '<main id="quorin"></main>');

// Where the two differ first, with a little of each around it.
function firstDifference(a, b) {
  let at = 0;
  while (at < a.length && a[at] === b[at]) at += 1;
  return `at ${at}: "${a.slice(Math.max(0, at - 60), at + 60)}" against "${b.slice(Math.max(0, at - 60), at + 60)}"`;
}

const run = checkRun("first-frame.test.mjs");
await onSite(run, "/first/", async ({ server, browser }) => {

  await run.check("the page arrives with the main window and its first page as markup", async () => {
    const html = await (await fetch(server.url)).text();
    for (const part of ['data-dialog="CBackDlg"', 'data-dialog="CQuorinDlg"', 'data-control="1046"', "계산하기"]) {
      expect(html.includes(part), `the page lacks ${part}`);
    }
  });

  for (const [where, viewport] of SIZES) {
    await run.check(`on ${where} the page adopted is the page the program makes, element for element`, async () => {
      const adopted = await openPage(browser, server.url, viewport);
      const made = await openPage(browser, server.url, viewport, { change: withoutFirstFrame });
      const [a, b] = [await adopted.evaluate(mainWindow), await made.evaluate(mainWindow)];
      await adopted.close();
      await made.close();
      expect(a.markup === b.markup, `the markup differs ${firstDifference(a.markup, b.markup)}`);
      expect(JSON.stringify(a.held) === JSON.stringify(b.held), `the controls hold ${a.held} against ${b.held}`);
      expect(a.title === b.title, `the titles are ${a.title} and ${b.title}`);
    });

    await run.check(`on ${where} nothing moves when the first frame comes alive`, async () => {
      const still = await openPage(browser, server.url, viewport, { program: false });
      const before = await still.evaluate(places);
      await still.close();
      const live = await openPage(browser, server.url, viewport);
      const after = await live.evaluate(places);
      await live.close();
      const moved = before.filter((place, at) => place !== after[at]);
      expect(before.length === after.length, `${before.length} elements became ${after.length}`);
      expect(moved.length === 0, `moved: ${moved.slice(0, 5).join("; ")}`);
    });

    for (const [what, actions] of EARLY_ACTIONS) {
      await run.check(`on ${where}, ${what} before the program runs come out as they would after`, async () => {
        let release;
        const held = new Promise((done) => (release = done));
        const early = await openPage(browser, server.url, viewport, { held });
        await waitFor(early, controlOf(0, 1046));
        await actions(actor(early, viewport.hasTouch));
        const ran = await early.evaluate(() => document.documentElement.dataset.ready);
        release();
        await waitFor(early, "html[data-ready]");
        await early.evaluate(() => new Promise((done) => setTimeout(done, 0)));
        const late = await openPage(browser, server.url, viewport);
        await actions(actor(late, viewport.hasTouch));
        const [a, b] = [await early.evaluate(userView), await late.evaluate(userView)];
        await early.close();
        await late.close();
        expect(ran === undefined, "the program ran before the test let it");
        const differ = a.controls.filter((control, at) => control !== b.controls[at]);
        expect(a.controls.length === b.controls.length, `${a.controls.length} controls against ${b.controls.length}`);
        expect(differ.length === 0, `early: ${differ.slice(0, 4).join("; ")}; after: ${b.controls.filter((c, at) => c !== a.controls[at]).slice(0, 4).join("; ")}`);
        for (const key of ["tab", "shown", "focus"]) {
          expect(JSON.stringify(a[key]) === JSON.stringify(b[key]), `the ${key} is ${JSON.stringify(a[key])} against ${JSON.stringify(b[key])}`);
        }
      });
    }
  }

  await run.check("the first page calculates the moment the program is ready", async () => {
    const page = await openPage(browser, server.url, SIZES[0][1]);
    await page.click(controlOf(0, 1046));
    const result = await textOf(page, controlOf(0, 1008));
    await page.close();
    expect(result === "주스탯 +10.25000", `the first result reads "${result}"`);
  });
});
