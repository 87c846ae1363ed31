// The web edition works offline and updates as a whole. Served under a
// sub-path, the site's service worker keeps it: with the server gone (and
// with the browser offline) the page opens and calculates, at any address
// of the page, with a query too; and a build that changes a file of the
// site reaches a returning visitor, its cache replacing the old one.
// Usage: node tests/web/offline.test.mjs SITE-FOLDER   (e.g. build/web)
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, serve, typeInto, waitFor } from "../../scripts/web/browser.mjs";
import { checkRun, expect, titleOf } from "./harness.mjs";

const MAIN = "[data-dialog=CBackDlg]";
const CALCULATE = '[data-dialog=CQuorinDlg] [data-control="1046"]';
const MAIN_STAT = '[data-dialog=CQuorinDlg] [data-control="1038"]';
const RESULT = '[data-dialog=CQuorinDlg] [data-control="1008"]';
const RESULT_AT_START = "주스탯 +10.25000";

// Waits until `condition` holds in the page; `failure` says what went wrong
// when it does not within 30 s.
function waitUntil(page, condition, failure, ...args) {
  return page.waitForFunction(condition, { timeout: 30000 }, ...args).catch(async () => {
    throw new Error(typeof failure === "function" ? await failure() : failure);
  });
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
const cachedPaths = (page, name) =>
  page.evaluate(async (name) => {
    const requests = await (await caches.open(name)).keys();
    return requests.map((request) => new URL(request.url).pathname).sort();
  }, name);

// The page, loaded again as a new visit (or at another address of it),
// shows the main window, takes input and calculates the start values'
// result with the bundled font.
async function opensAndCalculates(page, address) {
  await page.evaluate(() => sessionStorage.clear());
  await page.goto(address ?? page.url().split("#")[0], { waitUntil: "load" });
  await waitFor(page, MAIN);
  expect((await titleOf(page)) === "모아셈", `title ${await titleOf(page)}`);
  await waitUntil(page, () => document.documentElement.dataset.ready === "1", "the app never took input (data-ready)");
  const before = await page.$eval(RESULT, (label) => label.textContent);
  expect(before !== RESULT_AT_START, `the result reads "${before}" before Calculate`);
  await typeInto(page, MAIN_STAT, "1000");
  await page.click(CALCULATE);
  await waitUntil(
    page,
    (selector, text) => document.querySelector(selector)?.textContent === text,
    async () => `the result reads "${await page.$eval(RESULT, (label) => label.textContent)}"`,
    RESULT,
    RESULT_AT_START
  );
  const fonts = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((font) => `${font.family} ${font.status}`);
  });
  expect(fonts.some((font) => font.endsWith(" loaded")), `no font loaded (${fonts.join(", ") || "none"})`);
}

const repo = fileURLToPath(new URL("../..", import.meta.url));
const cacheNameOf = async (site) => /"(quorin-[^"]+)"/.exec(await readFile(join(site, "sw.js"), "utf8"))?.[1];

// A copy of the site built again with one file changed (the page's
// description, which a visitor can read), its service worker stamped by
// the build's own step: the next build, with the same version.
const NEXT_DESCRIPTION = "the next build";
async function nextBuildOf(site) {
  const copy = await mkdtemp(join(tmpdir(), "quorin-next-"));
  await cp(site, copy, { recursive: true });
  const index = await readFile(join(copy, "index.html"), "utf8");
  const changed = index.replace(/(<meta name="description" content=")[^"]*/, `$1${NEXT_DESCRIPTION}`);
  expect(changed !== index, "index.html has no description to change");
  await writeFile(join(copy, "index.html"), changed);
  const version = execFileSync("cmake", ["-P", join(repo, "cmake/PrintVersion.cmake")], { encoding: "utf8" }).trim();
  execFileSync("cmake", [
    `-DSITE=${copy}`,
    `-DTEMPLATE=${join(repo, "res/web/sw.js.in")}`,
    `-DPROJECT_VERSION=${version}`,
    "-P",
    join(repo, "cmake/StampServiceWorker.cmake"),
  ]);
  const oldName = await cacheNameOf(site);
  const newName = await cacheNameOf(copy);
  expect(oldName && newName, "sw.js names no quorin-… cache");
  expect(oldName !== newName, `the rebuilt site's cache keeps the name ${oldName}`);
  return { copy, oldName, newName };
}
const descriptionOf = (page) => page.$eval("meta[name=description]", (meta) => meta.content);

const run = checkRun("offline.test.mjs");
let server;
let browser;
let next;
// Each step needs the one before it: the first that fails ends the run.
class StepFailed extends Error {}
async function step(what, body) {
  if (!(await run.check(what, body))) throw new StepFailed();
}
try {
  server = await serve(run.folder, { subPath: "/some/path/" });
  browser = await launch();
  const page = await browser.newPage();
  let keptPaths;

  await step(`the first visit of ${server.url} shows the main window`, async () => {
    await page.goto(server.url, { waitUntil: "load" });
    await waitFor(page, MAIN);
  });
  await step("the service worker takes control of the page and keeps the site", async () => {
    await waitUntil(
      page,
      () => navigator.serviceWorker.controller !== null,
      () => `no service worker controls the page; not found: ${server.missing.join(" ") || "nothing"}`
    );
    const names = await cacheNames(page);
    expect(names.length === 1, `caches: ${names.join(", ")}`);
    keptPaths = await cachedPaths(page, names[0]);
    console.log(`  ${names[0]} keeps ${keptPaths.join(" ")}`);
  });

  await server.stop();
  await step(`with the server stopped, the page opens and Calculate shows ${RESULT_AT_START}`, () =>
    opensAndCalculates(page)
  );
  await page.setOfflineMode(true);
  await step("so it does with the browser offline", () => opensAndCalculates(page));
  for (const address of ["index.html?utm_source=chat", "?x=1", "index.html?x=1#v1"]) {
    await step(`so it does at ${address}`, () => opensAndCalculates(page, server.url + address));
  }
  await page.setOfflineMode(false);

  next = await nextBuildOf(run.folder);
  server = await serve(next.copy, { subPath: "/some/path/", port: server.port });
  await step(`a visit after a new build is out replaces ${next.oldName} with ${next.newName}`, async () => {
    await page.goto(server.url, { waitUntil: "load" });
    await waitUntil(
      page,
      (name) => caches.keys().then((names) => names.join() === name),
      async () => `caches: ${(await cacheNames(page)).join(", ")}`,
      next.newName
    );
    const paths = await cachedPaths(page, next.newName);
    expect(paths.join() === keptPaths.join(), `${next.newName} keeps ${paths.join(" ")}`);
  });
  await server.stop();
  await step("the new build opens and calculates offline, with its own files", async () => {
    await opensAndCalculates(page);
    const description = await descriptionOf(page);
    expect(description === NEXT_DESCRIPTION, `the page is the old one: its description reads "${description}"`);
  });
} catch (error) {
  if (!(error instanceof StepFailed)) run.fail(error);
} finally {
  await browser?.close();
  await server?.stop();
  if (next) await rm(next.copy, { recursive: true, force: true });
}
run.end();
