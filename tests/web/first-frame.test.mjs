// The page's first frame, the main window and its first page as markup
// that the program adopts (scripts/web/first-frame.mjs, ui/web/dom/): once
// the program runs, the page is element for element the one the program
// makes on a page without a first frame; nothing on it moves when it comes
// alive; before, it takes no input, and then it does at once. On a desktop
// and on a phone alike.
// Usage: node tests/web/first-frame.test.mjs SITE-FOLDER   (e.g. build/web)
import { PHONES, controlOf, waitFor } from "../../scripts/web/browser.mjs";
import { checkRun, expect, onSite, textOf } from "./harness.mjs";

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
// to the page's text) and the program's code let through or not. Closing
// the tab ends the visit.
async function openPage(browser, url, viewport, { change = (html) => html, program = true } = {}) {
  const visit = await browser.createBrowserContext();
  const page = await visit.newPage();
  page.close = () => visit.close();
  await page.setViewport(viewport);
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    const address = new URL(request.url());
    if (address.pathname.endsWith("/quorin.js") && !program) return request.abort();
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
  await page.goto(url, { waitUntil: "load" });
  if (program) await waitFor(page, "html[data-ready]");
  return page;
}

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
      const inert = await still.$eval("#quorin > .q-frame", (frame) => frame.inert);
      await still.close();
      const live = await openPage(browser, server.url, viewport);
      const after = await live.evaluate(places);
      const alive = await live.$eval("#quorin > .q-frame", (frame) => !frame.inert);
      await live.close();
      expect(inert, "the first frame takes input before the program runs");
      expect(alive, "the page takes no input once the program runs");
      const moved = before.filter((place, at) => place !== after[at]);
      expect(before.length === after.length, `${before.length} elements became ${after.length}`);
      expect(moved.length === 0, `moved: ${moved.slice(0, 5).join("; ")}`);
    });
  }

  await run.check("the first page calculates the moment the program is ready", async () => {
    const page = await openPage(browser, server.url, SIZES[0][1]);
    await page.click(controlOf(0, 1046));
    const result = await textOf(page, controlOf(0, 1008));
    await page.close();
    expect(result === "주스탯 +10.25000", `the first result reads "${result}"`);
  });
});
