// Makes the site's index.html from the page without its first frame: the
// main window and its first page as the program makes them at start, taken
// from the program itself in Chromium and written into the page as markup,
// with what the controls hold written as attributes. The page draws it
// before the program has loaded, and keeps what the user does on it; the
// program then adopts those elements, brings them alive and carries out
// what the user did (ui/web/dom/windows.js). Beside it go the
// font's measurements the program made on its way, so that it starts
// without measuring again. A build step of the web preset
// (app/web/CMakeLists.txt).
//
//   node scripts/web/first-frame.mjs BARE-PAGE SITE-FOLDER
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { launch, openSite, serve } from "./browser.mjs";

const [barePage, siteFolder] = process.argv.slice(2);
if (!barePage || !siteFolder) {
  console.error("usage: node scripts/web/first-frame.mjs BARE-PAGE SITE-FOLDER");
  process.exit(2);
}
const indexFile = join(siteFolder, "index.html");
const emptyMain = /<main id="quorin"><\/main>/;
const page0 = await readFile(barePage, "utf8");
if (!emptyMain.test(page0)) {
  console.error(`${barePage} has no empty <main id="quorin"></main> to put the first frame in`);
  process.exit(1);
}
await writeFile(indexFile, page0);

const site = await serve(siteFolder, { subPath: "/first-frame/" });
const browser = await launch();
let frame;
try {
  const page = await openSite(browser, site.url);
  frame = await page.evaluate(() => {
    const root = document.getElementById("quorin");
    // What the controls hold is no markup: written into it as attributes.
    root.querySelectorAll("input").forEach((control) => {
      if (control.type === "checkbox") control.toggleAttribute("checked", control.checked);
      else control.setAttribute("value", control.value);
    });
    root.querySelectorAll("select").forEach((list) => {
      [...list.options].forEach((option, index) => option.toggleAttribute("selected", index === list.selectedIndex));
    });
    root.querySelector(".q-frame").setAttribute("data-first-frame", "");
    // In a script element, whose text < cannot end.
    const measures = JSON.stringify([...Layout.widths]).replaceAll("<", "\\u003c");
    return { markup: root.innerHTML, measures };
  });
} finally {
  await browser.close();
  await site.stop();
}
const measures = `<script type="application/json" id="q-measures">${frame.measures}</script>`;
await writeFile(indexFile, page0.replace(emptyMain, () => `<main id="quorin">${frame.markup}</main>\n${measures}`));
console.log(`${indexFile}: a first frame of ${frame.markup.length} characters, ${frame.measures.length} of measurements`);
