// What the web edition's browser tests and benchmark share: a static file
// server on 127.0.0.1 and Debian's Chromium driven through puppeteer-core
// (installed by scripts/web-node-modules.sh into build/web-node/, or the
// folder $QUORIN_WEB_NODE names).
import { createServer } from "node:http";
import { createReadStream } from "node:fs";
import { mkdtemp, rm, stat } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { fileURLToPath } from "node:url";
import { extname, join, normalize, resolve, sep } from "node:path";

const repo = fileURLToPath(new URL("../..", import.meta.url));
const nodeFolder = process.env.QUORIN_WEB_NODE ?? join(repo, "build/web-node");

function puppeteer() {
  try {
    return createRequire(join(nodeFolder, "package.json"))("puppeteer-core");
  } catch (error) {
    throw new Error(`puppeteer-core is not in ${nodeFolder}: run scripts/web-node-modules.sh first`, { cause: error });
  }
}

const MIME_TYPES = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

// Serves `folder` under `subPath` (a site is published in some folder of a
// host, so it must use relative addresses only). Give `port` to serve again
// where a stopped server was. Sends an ETag and answers "not modified", as
// static hosts do. `served` lists the files sent whole ({path, bytes}), also
// those that a service worker fetches, which the page's network events miss;
// `missing` lists the addresses answered "not found".
export async function serve(folder, { subPath = "/", port = 0 } = {}) {
  const root = resolve(folder);
  const site = { served: [], missing: [] };

  async function fileFor(request) {
    const path = decodeURIComponent(new URL(request.url, "http://host").pathname);
    if (request.method !== "GET" || !path.startsWith(subPath)) return null;
    let file = normalize(join(root, path.slice(subPath.length)));
    if (file !== root && !file.startsWith(root + sep)) return null;
    let info = await stat(file).catch(() => null);
    if (info?.isDirectory()) {
      file = join(file, "index.html");
      info = await stat(file).catch(() => null);
    }
    return info?.isFile() ? { file, size: info.size, etag: `"${info.size}-${info.mtimeMs}"` } : null;
  }

  const server = createServer(async (request, response) => {
    const found = await fileFor(request);
    if (!found) {
      site.missing.push(request.url);
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    } else if (request.headers["if-none-match"] === found.etag) {
      response.writeHead(304, { ETag: found.etag }).end();
    } else {
      response.writeHead(200, {
        "Content-Type": MIME_TYPES[extname(found.file)] ?? "application/octet-stream",
        "Content-Length": found.size,
        ETag: found.etag,
      });
      createReadStream(found.file).pipe(response);
      site.served.push({ path: found.file.slice(root.length + 1), bytes: found.size });
    }
  });
  await new Promise((done, fail) => server.once("error", fail).listen(port, "127.0.0.1", done));
  site.port = server.address().port;
  site.url = `http://127.0.0.1:${site.port}${subPath}`;
  // close() returns the server on newer nodes but nothing on node 18.
  site.stop = () =>
    new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    });
  return site;
}

// Debian's Chromium, headless, in a fresh profile that close() removes.
export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), "quorin-chromium-"));
  const browser = await puppeteer().launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

export function waitFor(page, selector, timeout = 30000) {
  return page.waitForSelector(selector, { timeout });
}

export function titleOf(page) {
  return page.evaluate(() => document.title);
}

// Types `text` into a text box in place of what it holds, key by key.
export async function typeInto(page, selector, text) {
  await page.$eval(selector, (box) => {
    box.focus();
    box.select();
  });
  await page.keyboard.type(text);
}

// Loads `url` in `page` and counts the bytes that came over the network:
// the encoded (compressed) length of every response, as the DevTools
// network panel shows them.
export async function transferredBytes(page, url) {
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  const lengths = new Map();
  session.on("Network.loadingFinished", (event) => lengths.set(event.requestId, event.encodedDataLength));
  await page.goto(url, { waitUntil: "networkidle0" });
  await session.detach();
  return [...lengths.values()].reduce((sum, length) => sum + length, 0);
}

// A browser test's checks, reported one a line as "ok - what" or
// "not ok - what: why"; a failed check does not stop the ones after it.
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
      } catch (error) {
        console.log(`not ok - ${what}: ${error.message}`);
        failed += 1;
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

export function expect(ok, message) {
  if (!ok) throw new Error(message);
}

// A new tab of `browser` showing the site at `url` once the program takes
// input, in a viewport of the given CSS size (puppeteer's viewport: a phone
// has isMobile and hasTouch).
export async function openSite(browser, url, viewport = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, ...viewport });
  await page.goto(url, { waitUntil: "load" });
  await waitFor(page, "html[data-ready]");
  return page;
}

// The site again as at its start.
export async function restart(page) {
  await page.reload({ waitUntil: "load" });
  await waitFor(page, "html[data-ready]");
}

// The pages of the main window, in the order of their tabs, and a control
// of one of them.
export const PAGES = ["CQuorinDlg", "CCalAtkDlg", "CalStatDlg"];
export const TAB_NAMES = ["모아셈", "공격력 계산기", "스탯퍼 계산기"];
export const controlOf = (tab, id) => `[data-dialog=${PAGES[tab]}] [data-control="${id}"]`;
export const TAB_LIST = '[role=tablist][data-control="1049"]';
export const MESSAGE_BOX = "dialog[data-dialog=MessageBox][open]";

// Phones, held upright: the narrowest the layout is made for, and a common
// one; sideways() turns one.
export const PHONES = {
  narrowest: { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  common: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
export const sideways = (phone) => ({ ...phone, width: phone.height, height: phone.width });

// What a user does: a click on a tab; a click into an edit box, Ctrl+A and
// the new text typed; a pick in a list from the keyboard, the arrow keys
// moving its selection one item at a time as on a closed drop-down list.
export async function clickTab(page, tab) {
  await page.click(`${TAB_LIST} [role=tab]:nth-child(${tab + 1})`);
}

export async function typeAsUser(page, selector, text) {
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
