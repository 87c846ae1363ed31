// Web edition benchmark: how the site's first paint and the moment it takes
// input compare with its floor, the same page painted with no program at
// all (the site's own index.html with every script taken out and its font
// kept, as a font face in its style sheet), and with a plain page of one
// line in the same font, for reference; what its first visit downloads; and
// how long a Calculate takes: its click handler, the style and layout that
// follow it, and the click to the changed result label.
// Each load is a first visit: a fresh browser context with an empty cache.
// Rounds turn which page loads first. The timings are taken at the
// machine's own speed and again with Chromium slowing the page's CPU 4×, as
// Lighthouse does for a phone.
// Usage: node bench/web/measure.mjs SITE-FOLDER [ROUNDS]   (build/web, 20)
import { cp, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { cpus, loadavg, tmpdir } from "node:os";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";
import { launch, serve, transferredBytes, typeInto } from "../../scripts/web/browser.mjs";

const GOALS = {
  paint: 1.05,
  usable: 1.2,
  firstVisitKB: 64,
  allKB: 80,
  clickMs: 4, // at 4×
  handlerMs: 0.3, // at 1×
  frameMs: 16.7, // the handler and its style and layout, upper quartile at 4×
};
const RATES = [1, 4];
const CLICKS = 20;
const CALCULATE = '[data-dialog=CQuorinDlg] [data-control="1046"]';
const MAIN_STAT = '[data-dialog=CQuorinDlg] [data-control="1038"]';
const RESULT = '[data-dialog=CQuorinDlg] [data-control="1008"]';

const repo = fileURLToPath(new URL("../..", import.meta.url));
const folder = process.argv[2];
const rounds = Number(process.argv[3] ?? 20);
if (!folder || !(rounds > 0)) {
  console.error("usage: node bench/web/measure.mjs SITE-FOLDER [ROUNDS]");
  process.exit(2);
}

// [first quartile, median, third quartile], interpolating between ranks.
function quartiles(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => {
    const rank = q * (sorted.length - 1);
    const low = Math.floor(rank);
    return sorted[low] + (sorted[Math.min(low + 1, sorted.length - 1)] - sorted[low]) * (rank - low);
  };
  return [at(0.25), at(0.5), at(0.75)];
}
const median = (values) => quartiles(values)[1];

// Chromium's CPU slowdown of `page` (1: none), for as long as the page lives.
async function throttle(page, rate) {
  const session = await page.createCDPSession();
  await session.send("Emulation.setCPUThrottlingRate", { rate });
}

// Records in the page, from its first moment: first contentful paint, and
// when the app says it takes input (data-ready="1" on <html>).
function recordMoments() {
  window.quorinMoments = {};
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      if (entry.name === "first-contentful-paint") window.quorinMoments.paint = entry.startTime;
  }).observe({ type: "paint", buffered: true });
  new MutationObserver(() => {
    if (document.documentElement.dataset.ready === "1") window.quorinMoments.usable ??= performance.now();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
}

// One first visit of `server`'s page in a fresh context. For the site, waits
// for its service worker too, so that the files it fetches are counted.
async function firstVisit(browser, server, { app, rate = 1 }) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await throttle(page, rate);
    await page.evaluateOnNewDocument(recordMoments);
    const servedBefore = server.served.length;
    const transferred = await transferredBytes(page, server.url);
    await page.waitForFunction(
      (app) => window.quorinMoments.paint !== undefined && (!app || window.quorinMoments.usable !== undefined),
      { timeout: 30000 },
      app
    );
    if (app) {
      await page.evaluate(() =>
        Promise.race([navigator.serviceWorker?.ready, new Promise((done) => setTimeout(done, 10000))])
      );
    }
    const moments = await page.evaluate(() => window.quorinMoments);
    return { ...moments, transferred, served: server.served.slice(servedBefore) };
  } finally {
    await context.close();
  }
}

// For `count` clicks on Calculate, in milliseconds: from the page receiving
// the click to the result label's text changing; the click's handlers
// (from the first listener of the click to the last); and the style and
// layout the next frame has to do after them (forced at once and timed).
// The main stat box alternates between two values so that each click
// changes the result.
async function clickTimes(browser, server, count, rate) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await throttle(page, rate);
    await page.goto(server.url, { waitUntil: "load" });
    await page.waitForFunction(() => document.documentElement.dataset.ready === "1", { timeout: 30000 });
    const times = { label: [], handler: [], frame: [] };
    for (let i = 0; i < count; i++) {
      await typeInto(page, MAIN_STAT, i % 2 ? "2000" : "1000");
      await page.evaluate((selector) => {
        const before = document.querySelector(selector)?.textContent;
        window.quorinClick = new Promise((done) => {
          const click = {};
          addEventListener("click", () => (click.at = performance.now()), { capture: true, once: true });
          // The window's own listener of the bubbling click comes after the
          // page's: the handlers end there.
          addEventListener(
            "click",
            () => {
              click.handled = performance.now();
              document.body.offsetHeight;
              click.laidOut = performance.now();
            },
            { once: true }
          );
          const observer = new MutationObserver(() => {
            if (document.querySelector(selector)?.textContent === before) return;
            observer.disconnect();
            click.label = performance.now();
          });
          observer.observe(document, { subtree: true, childList: true, characterData: true });
          setTimeout(function settled() {
            if (click.laidOut === undefined || click.label === undefined) return setTimeout(settled, 10);
            done({ label: click.label - click.at, handler: click.handled - click.at, frame: click.laidOut - click.handled });
          }, 0);
        });
      }, RESULT);
      await page.click(CALCULATE);
      const click = await page.evaluate(() => window.quorinClick);
      for (const key of Object.keys(times)) times[key].push(click[key]);
    }
    return times;
  } finally {
    await context.close();
  }
}

async function filesOf(dir) {
  const entries = await readdir(dir, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => relative(dir, join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

const brotliSize = (bytes) =>
  brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }).length;

// The floor: the site's own page with every script and the preload taken
// out, its font kept as a font face of its style sheet. And the one-line
// page, bench/web/static/index.html, with the program's font file beside it.
function withoutProgram(html) {
  const font = /"([A-Za-z0-9+/]{1000,}={0,2})"/.exec(html)?.[1];
  if (!font) throw new Error("the site's index.html carries no font to keep");
  const fontFace = `@font-face { font-family: "Quorin Gothic"; src: url(data:font/woff2;base64,${font}) format("woff2"); }\n`;
  return html
    .replace(/<script\b[\s\S]*?<\/script>/g, "")
    .replace(/<link rel="preload"[^>]*>/g, "")
    .replace("<style>", `<style>\n${fontFace}`);
}
const floorFolder = await mkdtemp(join(tmpdir(), "quorin-floor-"));
await writeFile(join(floorFolder, "index.html"), withoutProgram(await readFile(join(folder, "index.html"), "utf8")));
const lineFolder = await mkdtemp(join(tmpdir(), "quorin-line-"));
await cp(join(repo, "bench/web/static/index.html"), join(lineFolder, "index.html"));
await mkdir(join(lineFolder, "fonts"));
await cp(join(repo, "res/web/fonts/NanumGothic-Quorin.woff2"), join(lineFolder, "fonts/NanumGothic-Quorin.woff2"));

const PAGES = ["site", "floor", "line"];
const servers = {
  site: await serve(folder, { subPath: "/some/path/" }),
  floor: await serve(floorFolder, { subPath: "/some/path/" }),
  line: await serve(lineFolder, { subPath: "/some/path/" }),
};
const browser = await launch();
const rows = [];
const byRate = Object.fromEntries(RATES.map((rate) => [rate, []]));
const clicks = {};
const loadBefore = loadavg()[0];
try {
  // Not counted: the browser's own first start of everything.
  for (const which of PAGES) await firstVisit(browser, servers[which], { app: which === "site" });
  for (let round = 1; round <= rounds; round++) {
    const order = PAGES.map((_, at) => PAGES[(at + round) % PAGES.length]);
    for (const rate of RATES) {
      const result = {};
      for (const which of order) result[which] = await firstVisit(browser, servers[which], { app: which === "site", rate });
      byRate[rate].push(result);
      rows.push(
        ["line_first_paint_ms", round, result.line.paint, rate],
        ["floor_first_paint_ms", round, result.floor.paint, rate],
        ["site_first_paint_ms", round, result.site.paint, rate],
        ["site_usable_ms", round, result.site.usable, rate],
        ["site_transferred_bytes", round, result.site.transferred, rate],
        ["site_served_bytes", round, result.site.served.reduce((total, file) => total + file.bytes, 0), rate]
      );
    }
    if (process.stderr.isTTY) process.stderr.write(`round ${round}/${rounds}\r`);
  }
  for (const rate of RATES) {
    clicks[rate] = await clickTimes(browser, servers.site, CLICKS, rate);
    for (const [what, times] of Object.entries(clicks[rate])) {
      times.forEach((ms, i) => rows.push([`click_${what}_ms`, i + 1, ms, rate]));
    }
  }
} finally {
  await browser.close();
  for (const server of Object.values(servers)) await server.stop();
  await rm(floorFolder, { recursive: true, force: true });
  await rm(lineFolder, { recursive: true, force: true });
}
const loadAfter = loadavg()[0];

// The report.
const sum = (files) => files.reduce((total, file) => total + file.bytes, 0);
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;
const ms = (digits) => (value) => `${value.toFixed(digits)} ms`;
const spread = (values, format) => {
  const [q1, mid, q3] = quartiles(values);
  return `${format(mid).padStart(10)}   (${format(q1)} – ${format(q3)})`;
};
const goal = (value, limit, text) => `goal ≤ ${text}: ${value <= limit ? "met" : "NOT met"}`;
const slowdown = (rate) => (rate === 1 ? "1× (the machine's own speed)" : `${rate}× CPU slowdown`);

console.log(`web benchmark of ${folder}: ${rounds} rounds of first visits in fresh contexts,`);
console.log(`each at ${RATES.map((rate) => `${rate}×`).join(" and ")} CPU slowdown`);
console.log(`load average ${loadBefore.toFixed(2)} before, ${loadAfter.toFixed(2)} after, on ${cpus().length} cores`);
const ratio = (value, limit) => `${value.toFixed(2)}×   ${goal(value, limit, `${limit}×`)}`;
for (const rate of RATES) {
  const byRound = byRate[rate];
  console.log(`at ${slowdown(rate)}:`);
  console.log(`                          median   (quartiles)`);
  console.log(`first paint, one line  ${spread(byRound.map((r) => r.line.paint), ms(1))}`);
  console.log(`first paint, floor     ${spread(byRound.map((r) => r.floor.paint), ms(1))}`);
  console.log(`first paint, site      ${spread(byRound.map((r) => r.site.paint), ms(1))}`);
  console.log(`Calculate usable       ${spread(byRound.map((r) => r.site.usable), ms(1))}`);
  const paintRatio = median(byRound.map((r) => r.site.paint / r.floor.paint));
  const usableRatio = median(byRound.map((r) => r.site.usable / r.floor.paint));
  const floorRatio = median(byRound.map((r) => r.floor.paint / r.line.paint));
  console.log(`median of the rounds' ratios:`);
  console.log(`  site's first paint to the floor's         ${ratio(paintRatio, GOALS.paint)}`);
  console.log(`  site usable to the floor's first paint    ${ratio(usableRatio, GOALS.usable)}`);
  console.log(`  floor's first paint to the one line's     ${floorRatio.toFixed(2)}×   (for reference)`);
}

// What a first visit downloads does not depend on the CPU's speed.
const byRound = byRate[1];
const firstVisitFiles = byRound.at(-1).site.served;
const firstVisitPaths = new Set(firstVisitFiles.map((file) => file.path));
console.log(`first visit of the site:`);
console.log(`  ${kb(median(byRound.map((r) => r.site.transferred)))} over the page's connection (encoded, with headers)`);
console.log(`  ${kb(sum(firstVisitFiles))} served, with the service worker's and the browser's own fetches:`);
console.log(`    ${firstVisitFiles.map((file) => file.path).join(" ")}`);
console.log(`brotli, quality 11, file by file (* on the first visit):`);
const sizes = [];
for (const path of await filesOf(folder)) {
  const bytes = await readFile(join(folder, path));
  sizes.push({ path, bytes: brotliSize(bytes), first: firstVisitPaths.has(path) });
  const mark = firstVisitPaths.has(path) ? "*" : " ";
  const [raw, brotli] = [bytes.length, sizes.at(-1).bytes].map((size) => String(size).padStart(9));
  console.log(`  ${mark} ${path.padEnd(34)} ${raw} → ${brotli} bytes`);
}
const firstVisitBrotli = sum(sizes.filter((file) => file.first));
console.log(`  all files ${kb(sum(sizes))}   ${goal(sum(sizes), GOALS.allKB * 1000, `${GOALS.allKB} KB`)}`);
console.log(`  the first visit's ${kb(firstVisitBrotli)}   ${goal(firstVisitBrotli, GOALS.firstVisitKB * 1000, `${GOALS.firstVisitKB} KB`)}`);
const upperQuartile = (values) => quartiles(values)[2];
console.log(`a click on 계산하기, ${CLICKS} clicks:`);
for (const rate of RATES) {
  const { label, handler, frame } = clicks[rate];
  const at = `at ${rate}×`.padEnd(6);
  const goals = {
    1: `handler ${goal(median(handler), GOALS.handlerMs, `${GOALS.handlerMs} ms`)}`,
    4: `click to label ${goal(median(label), GOALS.clickMs, `${GOALS.clickMs} ms`)}; handler and frame, upper quartile ${ms(2)(upperQuartile(handler.map((h, i) => h + frame[i])))}, ${goal(upperQuartile(handler.map((h, i) => h + frame[i])), GOALS.frameMs, `${GOALS.frameMs} ms`)}`,
  };
  console.log(`  ${at} click to label    ${spread(label, ms(2))}`);
  console.log(`  ${at} handler           ${spread(handler, ms(2))}`);
  console.log(`  ${at} style and layout  ${spread(frame, ms(2))}`);
  if (goals[rate]) console.log(`  ${at} ${goals[rate]}`);
}

const csv = join(repo, "build/bench/web/measure.csv");
await mkdir(join(repo, "build/bench/web"), { recursive: true });
await writeFile(csv, ["measure,round,value,rate", ...rows.map((row) => row.join(","))].join("\n") + "\n");
console.log(`every figure: ${relative(process.cwd(), csv)}`);
