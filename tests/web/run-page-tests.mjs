// Runs the page tests (tests/pages/) on the browser's dialogs: serves the
// test program's folder under a sub-path, opens its page in headless
// Chromium with the user of page-user.mjs behind the driver, prints the
// page's console (GoogleTest's output) and exits with GoogleTest's status.
// An error in the page's own code fails the run too. With --phone, the
// page is on a phone (360 × 780 CSS pixels at three device pixels each,
// a touch screen), and the user taps where a mouse would click.
// Usage: node tests/web/run-page-tests.mjs [--phone] FOLDER [GoogleTest arguments...]
//   FOLDER: build/web-build/tests/pages/web/site of the web preset
import { launch, serve } from "./harness.mjs";
import { userOf } from "./page-user.mjs";

// Far beyond a whole run (about a minute), for a test that hangs.
const RUN_LIMIT_MS = 10 * 60 * 1000;

const asPhone = process.argv[2] === "--phone";
const [folder, ...testArguments] = process.argv.slice(asPhone ? 3 : 2);
if (!folder) {
  console.error("usage: node tests/web/run-page-tests.mjs [--phone] FOLDER [GoogleTest arguments...]");
  process.exit(2);
}
// Room for the main window at its full size, unscaled; or a phone.
const DESKTOP = { width: 1024, height: 768 };
const PHONE = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const site = await serve(folder, { subPath: "/page-tests/" });
const browser = await launch();
let status = 1;
try {
  const page = await browser.newPage();
  await page.setViewport(asPhone ? PHONE : DESKTOP);
  page.on("console", (message) => console.log(message.text()));
  let pageErrors = 0;
  page.on("pageerror", (error) => {
    console.log(`Error in the page: ${error.message}`);
    pageErrors += 1;
  });
  let endTests;
  const ended = new Promise((done) => (endTests = done));
  await page.exposeFunction("quorinTestsEnded", (testStatus) => endTests(testStatus));
  await page.exposeFunction("quorinUser", userOf(page, { touch: asPhone }));
  let timer;
  const overtime = new Promise((done) => {
    timer = setTimeout(() => {
      console.log(`The page tests took longer than ${RUN_LIMIT_MS / 60000} minutes`);
      done(1);
    }, RUN_LIMIT_MS);
  });
  const query = testArguments.map((argument) => `arg=${encodeURIComponent(argument)}`).join("&");
  await page.goto(`${site.url}index.html${query ? `?${query}` : ""}`);
  status = await Promise.race([ended, overtime]);
  clearTimeout(timer);
  if (status === 0 && pageErrors > 0) status = 1;
  if (site.missing.length > 0) console.log(`Not found on the server: ${site.missing.join(", ")}`);
} finally {
  await browser.close();
  await site.stop();
}
process.exitCode = status;
