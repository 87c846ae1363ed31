// The browser tests' own part: checks reported one a line, and a user's
// clicks and keys on the site. Serving the site, Chromium and where the
// site's controls are come from scripts/web/browser.mjs, which the build and
// the benchmark use too.
import { TAB_LIST, launch, serve } from "../../scripts/web/browser.mjs";

// A browser test's checks, reported one a line as "ok - what" or
// "not ok - what: why"; a failed check does not stop the ones after it, and
// check() tells whether it passed, for checks that each need the one before.
// Takes the site's folder from the command line; end() reports the tally
// and exits with the status ctest reads.
export function checkRun(script) {
  const folder = process.argv[2];
  if (!folder) {
    console.error(`usage: node tests/web/${script} SITE-FOLDER`);
    process.exit(2);
  }
  setTimeout(() => {
    console.log("not ok - the test took longer than 5 minutes");
    process.exit(1);
  }, 300_000).unref();
  let passed = 0;
  let failed = 0;
  return {
    folder,
    async check(what, body) {
      try {
        await body();
        console.log(`ok - ${what}`);
        passed += 1;
        return true;
      } catch (error) {
        console.log(`not ok - ${what}: ${error.message}`);
        failed += 1;
        return false;
      }
    },
    fail(error) {
      console.log(`not ok - ${error.stack}`);
      failed += 1;
    },
    end() {
      console.log(`${passed} passed, ${failed} failed`);
      process.exit(failed > 0 || passed === 0 ? 1 : 0);
    },
  };
}

// Runs a browser test's body with the site served under `subPath` and
// Chromium open, counts whatever escapes it as a failure, closes both
// whatever happens, and ends the run.
export async function onSite(run, subPath, body) {
  let server;
  let browser;
  try {
    server = await serve(run.folder, { subPath });
    browser = await launch();
    await body({ server, browser });
  } catch (error) {
    run.fail(error);
  } finally {
    await browser?.close();
    await server?.stop();
  }
  run.end();
}

export function expect(ok, message) {
  if (!ok) throw new Error(message);
}

export function titleOf(page) {
  return page.evaluate(() => document.title);
}

// What a user does: a click on a tab; a click into an edit box, Ctrl+A and
// the new text typed; a pick in a list from the keyboard, the arrow keys
// moving its selection one item at a time as on a closed drop-down list.
export async function clickTab(page, tab) {
  await page.click(`${TAB_LIST} [role=tab]:nth-child(${tab + 1})`);
}

export async function typeAsUser(page, selector, text) {
  // Scrolled first as a user would to see it whole, clear of a phone's
  // bar at the bottom of the screen.
  await page.$eval(selector, (box) => box.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "instant" }));
  await page.click(selector);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  if (text === "") await page.keyboard.press("Delete");
  else await page.keyboard.type(text);
}

export async function pickAsUser(page, selector, item) {
  const { from, to } = await page.$eval(
    selector,
    (list, item) => {
      list.focus();
      return { from: list.selectedIndex, to: [...list.options].findIndex((option) => option.text === item) };
    },
    item
  );
  expect(to >= 0, `${selector} has no item ${item}`);
  for (let at = from; at !== to; at += Math.sign(to - from)) {
    await page.keyboard.press(to > from ? "ArrowDown" : "ArrowUp");
  }
}

// Types into an edit box or picks in a list, whichever the control is.
export async function enter(page, selector, value) {
  const isList = await page.$eval(selector, (control) => control.tagName === "SELECT");
  await (isList ? pickAsUser : typeAsUser)(page, selector, value);
}

// A tap on the element at `selector` as a thumb gives it: the page first
// scrolled the least that shows the element whole and clear of the main
// action's bar at the screen's bottom (the page's scroll padding), then,
// once it stands still (the page may still be moving to show results), a
// touch at its middle.
export async function tap(page, selector) {
  const box = await page.$eval(selector, async (element) => {
    const frame = () => new Promise((done) => requestAnimationFrame(done));
    let last = null;
    for (;;) {
      element.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "instant" });
      const { x, y, width, height } = element.getBoundingClientRect();
      const now = { x, y, width, height };
      if (last && JSON.stringify(last) === JSON.stringify(now)) return now;
      last = now;
      await frame();
    }
  });
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

export function textOf(page, selector) {
  return page.$eval(selector, (element) => (element.tagName === "INPUT" ? element.value : element.textContent));
}

// Waits until the element at `selector` has the focus; `what` names it in
// the error.
export function waitForFocus(page, selector, what, timeout = 5000) {
  return page
    .waitForFunction((selector) => document.activeElement?.matches(selector), { timeout }, selector)
    .catch(async () => {
      const on = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 80));
      throw new Error(`the focus is on ${on}, not on ${what}`);
    });
}
