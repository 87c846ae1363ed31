// Runs a test program of the browser's dialogs (the page tables of
// tests/pages/, or the soak walk of tests/pages/soak/): serves the program's
// folder under a sub-path, opens its page (index.html) in headless Chromium
// with the user of page-user.mjs behind the driver, prints the page's console
// (GoogleTest's output) and exits with GoogleTest's status. An error in the
// page's own code fails the run too. With --phone, the page is on a phone
// (360 × 780 CSS pixels at three device pixels each, a touch screen), and the
// user taps where a mouse would click.
//
// The program reads the QUORIN_SOAK_* variables of this environment, passed
// on through the page's address. A run in which nothing happens for two
// minutes (no action asked for or answered, no line printed) hangs: the
// runner ends it, with the soak walk's report of where it stood.
//
// Usage: node tests/pages/web/run-page-tests.mjs [--phone] PROGRAM.js [GoogleTest arguments...]
//   PROGRAM.js: quorin_page_tests_web.js or quorin_soak_test_web.js in
//   tests/pages/web/site/ of the web preset's build folder
import { basename, dirname } from "node:path";
import { launch, serve } from "../../../scripts/web/browser.mjs";
import { userOf } from "./page-user.mjs";

// Nothing for this long is a hang, as the soak walk's watchdog has it on
// the other backends.
const STANDSTILL_MS = 2 * 60 * 1000;
// How long a page that may be stuck gets to give the walk's report.
const REPORT_MS = 10 * 1000;

const asPhone = process.argv[2] === "--phone";
const [program, ...testArguments] = process.argv.slice(asPhone ? 3 : 2);
if (!program?.endsWith(".js")) {
  console.error("usage: node tests/pages/web/run-page-tests.mjs [--phone] PROGRAM.js [GoogleTest arguments...]");
  process.exit(2);
}
// Room for the main window at its full size, unscaled; or a phone.
const DESKTOP = { width: 1024, height: 768 };
const PHONE = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const query = new URLSearchParams({ program: basename(program, ".js") });
for (const argument of testArguments) query.append("arg", argument);
for (const [name, value] of Object.entries(process.env)) {
  if (name.startsWith("QUORIN_SOAK_")) query.append("env", `${name}=${value}`);
}

const site = await serve(dirname(program), { subPath: "/page-tests/" });
const browser = await launch();
let status = 1;
try {
  const page = await browser.newPage();
  await page.setViewport(asPhone ? PHONE : DESKTOP);
  let lastSign = Date.now();
  let asked = null; // the action the program waits for, if any
  page.on("console", (message) => {
    lastSign = Date.now();
    console.log(message.text());
  });
  let pageErrors = 0;
  page.on("pageerror", (error) => {
    console.log(`Error in the page: ${error.message}`);
    pageErrors += 1;
  });
  let endTests;
  const ended = new Promise((done) => (endTests = done));
  await page.exposeFunction("quorinTestsEnded", (testStatus) => endTests(testStatus));
  const act = userOf(page, { touch: asPhone });
  await page.exposeFunction("quorinUser", async (request) => {
    lastSign = Date.now();
    asked = request;
    try {
      return await act(request);
    } finally {
      asked = null;
      lastSign = Date.now();
    }
  });
  let watch;
  const standstill = new Promise((done) => {
    watch = setInterval(() => {
      if (Date.now() - lastSign >= STANDSTILL_MS) done();
    }, 1000);
  });
  await page.goto(`${site.url}index.html?${query}`);
  status = await Promise.race([ended, standstill.then(() => null)]);
  clearInterval(watch);
  if (status === null) {
    status = 1;
    console.log(
      `Nothing happened in the page for ${STANDSTILL_MS / 60000} minutes` +
        (asked ? `, while the user was doing ${JSON.stringify(asked)}` : ""),
    );
    await reportTheWalk(page);
  }
  if (status === 0 && pageErrors > 0) status = 1;
  if (site.missing.length > 0) console.log(`Not found on the server: ${site.missing.join(", ")}`);
} finally {
  await browser.close();
  await site.stop();
}
process.exitCode = status;

// A soak walk tells where it stood (its seed, its step, the last steps and
// the command that replays it), unless the page does not answer at all: a
// program that never returns to the browser.
async function reportTheWalk(page) {
  const asking = page
    .evaluate(() => {
      if (typeof Module === "undefined" || !Module._quorin_soak_report) return "no walk";
      Module._quorin_soak_report();
      return "told";
    })
    .catch((error) => `failed: ${error.message}`);
  const answer = await Promise.race([asking, new Promise((done) => setTimeout(() => done(null), REPORT_MS))]);
  if (answer === null) console.log("The page does not answer: the program never returns to the browser");
  else if (answer.startsWith("failed")) console.log(`The page could not tell where it stood: ${answer}`);
}
