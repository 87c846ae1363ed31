// Web edition audit: Lighthouse's four category scores and load figures on a
// phone, in the light and the dark scheme, and on a desktop, and axe-core's
// accessibility violations at a phone's and a desktop's size in both
// schemes, all in Debian's Chromium with the site served from 127.0.0.1
// under a sub-path. A report, not a gate: it exits non-zero only
// when it could not run.
// Usage: node bench/web/audit.mjs SITE-FOLDER [RUNS]   (build/web, 1)
// RUNS is the number of Lighthouse runs of each form; with more than one it
// prints their medians and ranges. Lighthouse and axe-core come from
// scripts/web/node-modules.sh audit (build/web-audit-node/, or the folder
// $QUORIN_WEB_AUDIT_NODE names), puppeteer-core from scripts/web/node-modules.sh.
import { spawn } from "node:child_process";
import { mkdir, mkdtemp, readFile, rm, stat, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { cpus, loadavg, tmpdir } from "node:os";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { CHROMIUM_FLAGS, chromiumPath, launch, serve, waitFor } from "../../scripts/web/browser.mjs";

const CHROMIUM = chromiumPath();
const CHROME_FLAGS = ["--headless=new", ...CHROMIUM_FLAGS];
const CATEGORIES = [
  ["performance", "performance"],
  ["accessibility", "accessibility"],
  ["best-practices", "best practices"],
  ["seo", "SEO"],
];
const METRICS = [
  ["total-blocking-time", "total blocking time"],
  ["interactive", "time to interactive"],
  ["largest-contentful-paint", "largest contentful paint"],
  ["first-contentful-paint", "first contentful paint"],
];
// Lighthouse's own default is the phone; the desktop form is its preset.
// The dark scheme is Chromium's, asked for on its command line.
const FORMS = [
  ["mobile", [], []],
  ["mobile dark", [], ["--force-dark-mode"]],
  ["desktop", ["--preset=desktop"], []],
];
const AXE_SIZES = [
  ["phone", { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
  ["desktop", { width: 1280, height: 720, deviceScaleFactor: 1 }],
];
const SCHEMES = ["light", "dark"];
// A Lighthouse run takes about 30 s here; one that hangs is given up.
const RUN_TIMEOUT_MS = 300_000;

const repo = fileURLToPath(new URL("../..", import.meta.url));
const folder = process.argv[2];
const runs = Number(process.argv[3] ?? 1);
if (!folder || !Number.isInteger(runs) || runs < 1) {
  console.error("usage: node bench/web/audit.mjs SITE-FOLDER [RUNS]");
  process.exit(2);
}

function fail(message) {
  console.error(`audit.mjs: ${message}`);
  process.exit(1);
}

if (!(await stat(join(folder, "index.html")).catch(() => null))?.isFile()) fail(`${folder} has no index.html`);
const auditFolder = process.env.QUORIN_WEB_AUDIT_NODE ?? join(repo, "build/web-audit-node");
const auditRequire = createRequire(join(auditFolder, "package.json"));
let lighthouseCli, lighthouseVersion, axeSource;
try {
  const lighthousePackage = auditRequire.resolve("lighthouse/package.json");
  lighthouseVersion = JSON.parse(await readFile(lighthousePackage, "utf8")).version;
  lighthouseCli = join(lighthousePackage, "../cli/index.js");
  axeSource = await readFile(auditRequire.resolve("axe-core/axe.min.js"), "utf8");
} catch (error) {
  fail(`Lighthouse and axe-core are not in ${auditFolder}: run scripts/web/node-modules.sh audit first (${error.message})`);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = (sorted.length - 1) / 2;
  return (sorted[Math.floor(middle)] + sorted[Math.ceil(middle)]) / 2;
};

// One Lighthouse run of `url` in a Chromium of its own, through its command
// line, which runs the same on every Node.js it supports. Returns its report.
async function lighthouse(url, formFlags, chromeFlags, scratch) {
  const output = join(scratch, "report.json");
  await rm(output, { force: true });
  const args = [
    lighthouseCli,
    url,
    "--output=json",
    `--output-path=${output}`,
    "--quiet",
    "--no-enable-error-reporting",
    `--only-categories=${CATEGORIES.map(([id]) => id).join(",")}`,
    `--chrome-flags=${[...CHROME_FLAGS, ...chromeFlags].join(" ")}`,
    ...formFlags,
  ];
  // Asynchronous, so that this process's server goes on answering.
  const child = spawn(process.execPath, args, {
    env: { ...process.env, CHROME_PATH: CHROMIUM },
    stdio: ["ignore", "ignore", "pipe"],
  });
  let errors = "";
  child.stderr.on("data", (chunk) => (errors += chunk));
  // SIGINT first: Lighthouse's Chromium launcher closes its browser on it.
  let timedOut = false;
  const timer = setTimeout(() => {
    timedOut = true;
    child.kill("SIGINT");
    setTimeout(() => child.kill("SIGKILL"), 10_000).unref();
  }, RUN_TIMEOUT_MS);
  const [code, signal] = await new Promise((done, failed) => {
    child.once("error", failed);
    child.once("exit", (...result) => done(result));
  }).finally(() => clearTimeout(timer));
  if (timedOut) throw new Error(`Lighthouse took longer than ${RUN_TIMEOUT_MS / 60_000} minutes:\n${errors.trim()}`);
  if (code !== 0) throw new Error(`Lighthouse stopped (${signal ?? `exit ${code}`}):\n${errors.trim()}`);
  const report = JSON.parse(await readFile(output, "utf8"));
  if (report.runtimeError) throw new Error(`Lighthouse: ${report.runtimeError.code}: ${report.runtimeError.message}`);
  return report;
}

// What the report keeps of one run: scores out of 100, times in ms, the
// longest main-thread task (where Lighthouse lists them), and the failing
// accessibility audits with the selectors of their elements.
function summary(report) {
  const scores = {};
  for (const [id] of CATEGORIES) {
    const score = report.categories[id]?.score;
    if (typeof score !== "number") throw new Error(`Lighthouse gave no ${id} score`);
    scores[id] = Math.round(score * 100);
  }
  const metrics = {};
  for (const [id] of METRICS) metrics[id] = report.audits[id]?.numericValue ?? null;
  const tasks = report.audits["long-tasks"]?.details?.items ?? [];
  const longest = tasks.reduce((top, task) => (task.duration > (top?.duration ?? -1) ? task : top), null);
  const failing = report.categories.accessibility.auditRefs
    .map((ref) => report.audits[ref.id])
    .filter((audit) => typeof audit?.score === "number" && audit.score < 1)
    .map((audit) => ({
      id: audit.id,
      title: audit.title,
      // Lighthouse's selectors are short; its label tells like elements apart.
      selectors: (audit.details?.items ?? [])
        .filter((item) => item.node?.selector)
        .map(({ node }) => (node.nodeLabel ? `${node.selector}  "${node.nodeLabel}"` : node.selector)),
    }));
  return {
    scores,
    metrics,
    longestTask: longest && { ms: longest.duration, url: longest.url },
    failingAccessibility: failing,
    load: loadavg()[0],
  };
}

// The runs of one form taken together: medians, ranges, and each failing
// accessibility audit with the number of runs it failed in.
function combine(results) {
  const spread = (values) => {
    const known = values.filter((value) => typeof value === "number");
    return known.length ? { median: median(known), min: Math.min(...known), max: Math.max(...known) } : null;
  };
  const failing = new Map();
  for (const result of results) {
    for (const audit of result.failingAccessibility) {
      const entry = failing.get(audit.id) ?? { id: audit.id, title: audit.title, runs: 0, selectors: new Set() };
      entry.runs += 1;
      audit.selectors.forEach((selector) => entry.selectors.add(selector));
      failing.set(audit.id, entry);
    }
  }
  return {
    scores: Object.fromEntries(CATEGORIES.map(([id]) => [id, spread(results.map((r) => r.scores[id]))])),
    metrics: Object.fromEntries(METRICS.map(([id]) => [id, spread(results.map((r) => r.metrics[id]))])),
    longestTaskMs: spread(results.map((r) => r.longestTask?.ms)),
    failingAccessibility: [...failing.values()].map((entry) => ({ ...entry, selectors: [...entry.selectors] })),
  };
}

// axe-core in the page at `viewport` in a colour scheme, once the program
// says it takes input.
async function axe(browser, url, viewport, scheme) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    await page.goto(url, { waitUntil: "load" });
    await waitFor(page, "html[data-ready]");
    await page.evaluate(axeSource);
    return await page.evaluate(async () => {
      const results = await window.axe.run(document, { resultTypes: ["violations"] });
      const targets = (node) => node.target.map((step) => [step].flat().join(" >>> "));
      return {
        version: window.axe.version,
        violations: results.violations.map((rule) => ({
          id: rule.id,
          impact: rule.impact,
          help: rule.help,
          // WCAG's levels, or axe's "best-practice" for a rule outside WCAG.
          tags: rule.tags.filter((tag) => /^wcag\d+a+$/.test(tag) || tag === "best-practice"),
          selectors: rule.nodes.map((node) => targets(node).join(" ")),
        })),
        incomplete: results.incomplete.map((rule) => rule.id),
      };
    });
  } finally {
    await context.close();
  }
}

const loadBefore = loadavg()[0];
const site = await serve(folder, { subPath: "/some/path/" });
const scratch = await mkdtemp(join(tmpdir(), "quorin-audit-"));
const byForm = Object.fromEntries(FORMS.map(([form]) => [form, []]));
const axeResults = [];
let chromium;
let failure;
try {
  // The forms take turns, so that a change in the machine's load falls on both.
  for (let run = 1; run <= runs; run++) {
    for (const [form, flags, chromeFlags] of FORMS) {
      if (process.stderr.isTTY) process.stderr.write(`Lighthouse, ${form}, run ${run}/${runs}\r`);
      byForm[form].push(summary(await lighthouse(site.url, flags, chromeFlags, scratch)));
    }
  }
  const browser = await launch();
  try {
    chromium = (await browser.version()).replace(/^.*\//, "");
    for (const scheme of SCHEMES) {
      for (const [size, viewport] of AXE_SIZES) {
        axeResults.push({ size: `${size}, ${scheme}`, viewport, ...(await axe(browser, site.url, viewport, scheme)) });
      }
    }
  } finally {
    await browser.close();
  }
} catch (error) {
  failure = error;
} finally {
  await rm(scratch, { recursive: true, force: true });
  await site.stop();
}
if (failure) fail(failure.stack ?? failure.message);
const loadAfter = loadavg()[0];
const combined = Object.fromEntries(FORMS.map(([form]) => [form, combine(byForm[form])]));

// The report: one column per form.
const cell = (spread, format) => {
  if (!spread) return "not reported";
  const range = spread.min === spread.max ? "" : ` (${format(spread.min)} – ${format(spread.max)})`;
  return format(spread.median) + range;
};
const row = (label, cells) => console.log(`  ${label.padEnd(26)}${cells.map((text) => `${text}  `.padEnd(32)).join("")}`.trimEnd());
const score = (value) => String(Math.round(value));
const ms = (value) => `${Math.round(value)} ms`;

console.log(`web audit of ${folder}, served at ${site.url}`);
console.log(
  `Lighthouse ${lighthouseVersion}, axe-core ${axeResults[0].version}, Chromium ${chromium}, Node.js ${process.version}`
);
console.log(`load average ${loadBefore.toFixed(2)} before, ${loadAfter.toFixed(2)} after, on ${cpus().length} cores`);
console.log(runs === 1 ? "Lighthouse, one run of each form:" : `Lighthouse, medians (and ranges) of ${runs} runs of each form:`);
row("", FORMS.map(([form]) => form));
for (const [id, label] of CATEGORIES) row(label, FORMS.map(([form]) => cell(combined[form].scores[id], score)));
for (const [id, label] of METRICS) row(label, FORMS.map(([form]) => cell(combined[form].metrics[id], ms)));
row("longest main-thread task", FORMS.map(([form]) => cell(combined[form].longestTaskMs, ms)));
console.log("failing accessibility audits:");
for (const [form] of FORMS) {
  const failing = combined[form].failingAccessibility;
  if (failing.length === 0) console.log(`  ${form}: none`);
  for (const audit of failing) {
    console.log(`  ${form}: ${audit.id} (${audit.title}), in ${audit.runs} of ${runs} runs`);
    for (const selector of audit.selectors) console.log(`      ${selector}`);
  }
}
console.log("axe-core in the page, once it takes input:");
for (const { size, viewport, violations } of axeResults) {
  const what = `${size} ${viewport.width}×${viewport.height}${viewport.isMobile ? `, ×${viewport.deviceScaleFactor}, touch` : ""}`;
  if (violations.length === 0) console.log(`  ${what}: no violation`);
  for (const violation of violations) {
    const kind = [violation.impact, ...violation.tags].join(", ");
    console.log(`  ${what}: ${violation.id} (${kind}): ${violation.help}`);
    for (const selector of violation.selectors) console.log(`      ${selector}`);
  }
}

const json = join(repo, "build/bench/web/audit.json");
await mkdir(join(repo, "build/bench/web"), { recursive: true });
const record = {
  site: folder,
  url: site.url,
  node: process.version,
  lighthouse: lighthouseVersion,
  axeCore: axeResults[0].version,
  chromium,
  cores: cpus().length,
  load: { before: loadBefore, after: loadAfter },
  runsPerForm: runs,
  forms: Object.fromEntries(FORMS.map(([form]) => [form, { ...combined[form], runs: byForm[form] }])),
  axe: axeResults,
};
await writeFile(json, JSON.stringify(record, null, 2) + "\n");
console.log(`every figure: ${relative(process.cwd(), json)}`);
