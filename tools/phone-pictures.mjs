// Renders the README's picture of the web edition on a phone into docs/:
// the site of build/web in Chromium's phone emulation (360 × 780 CSS pixels
// at two device pixels each), on the first tab after a Calculate.
// Usage: node tools/phone-pictures.mjs SITE-FOLDER DOCS-FOLDER
import { join } from "node:path";
import { PHONES, controlOf, launch, openSite, serve } from "../scripts/web/browser.mjs";

const [site, docs] = process.argv.slice(2);
if (!site || !docs) {
  console.error("usage: node tools/phone-pictures.mjs SITE-FOLDER DOCS-FOLDER");
  process.exit(2);
}
const server = await serve(site);
const browser = await launch();
try {
  const page = await openSite(browser, server.url, { ...PHONES.common, deviceScaleFactor: 2 });
  await page.tap(controlOf(0, 1046));
  await page.evaluate(() => document.activeElement?.blur());
  const file = join(docs, "phone-efficiency.png");
  await page.screenshot({ path: file });
  console.log(file);
} finally {
  await browser.close();
  await server.stop();
}
