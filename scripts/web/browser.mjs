// What the web edition's build (first-frame.mjs), benchmark, pictures and
// browser tests share: a static file server on 127.0.0.1, Debian's Chromium
// driven through puppeteer-core (installed by scripts/web/node-modules.sh
// into build/web-node/, or the folder $QUORIN_WEB_NODE names), the site
// opened in it, and where the site's windows and controls are.
import { createServer } from "node:http";
import { accessSync, constants, createReadStream } from "node:fs";
import { mkdtemp, rm, stat } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { fileURLToPath } from "node:url";
import { delimiter, extname, join, normalize, resolve, sep } from "node:path";

const repo = fileURLToPath(new URL("../..", import.meta.url));
const nodeFolder = process.env.QUORIN_WEB_NODE ?? join(repo, "build/web-node");

function puppeteer() {
  try {
    return createRequire(join(nodeFolder, "package.json"))("puppeteer-core");
  } catch (error) {
    throw new Error(`puppeteer-core is not in ${nodeFolder}: run scripts/web/node-modules.sh first`, { cause: error });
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

// The Chromium to drive: the one $CHROME_PATH names (as Lighthouse and
// puppeteer take it), else the first chromium on PATH, else Debian's.
export function chromiumPath() {
  if (process.env.CHROME_PATH) return process.env.CHROME_PATH;
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    const candidate = join(folder || ".", "chromium");
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  return "/usr/bin/chromium";
}

// What every run of Chromium here goes without: a sandbox (root in CI), a
// GPU, and its own traffic, which would only disturb the tests and timings.
export const CHROMIUM_FLAGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// Chromium, headless, in a fresh profile that close() removes.
export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), "quorin-chromium-"));
  const browser = await puppeteer().launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args: CHROMIUM_FLAGS,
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

// The site again as at its start, as a new tab opens it: without the run
// the tab keeps across reloads, nor the figures of its address.
export async function restart(page) {
  await page.evaluate(() => sessionStorage.clear());
  await page.goto(page.url().split("#")[0], { waitUntil: "load" });
  await waitFor(page, "html[data-ready]");
}

// The pages of the main window, in the order of their tabs, and a control
// of one of them.
export const PAGES = ["CQuorinDlg", "CCalAtkDlg", "CalStatDlg"];
export const TAB_NAMES = ["모아셈", "공격력 계산기", "스탯퍼 계산기"];
export const controlOf = (tab, id) => `[data-dialog=${PAGES[tab]}] [data-control="${id}"]`;
export const TAB_LIST = '[role=tablist][data-control="1049"]';
// Each page's 계산하기 and 프로그램 정보, in the order of the tabs, and the
// first page's "?".
export const CALCULATE = [1046, 1052, 1126];
export const ABOUT = [1047, 1053, 1127];
export const HELP = 1048;
export const MESSAGE_BOX = "dialog[data-dialog=MessageBox][open]";

// Touch screens, held upright: the narrowest phone the layout is made for,
// a common one, large ones (wider than 800 pixels sideways) and a tablet;
// sideways() turns one.
export const PHONES = {
  narrowest: { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  common: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  large: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  tall: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  long: { width: 384, height: 824, deviceScaleFactor: 2.8125, isMobile: true, hasTouch: true },
  tablet: { width: 1024, height: 1366, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
export const sideways = (phone) => ({ ...phone, width: phone.height, height: phone.width });
