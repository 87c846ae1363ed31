// Puts the picture of the program's first frame into the site's index.html:
// the main window as the program draws it at start, taken from the program
// itself in Chromium, so that the page shows it before the program has
// loaded. It is inert until the program takes over and puts its own window
// in its place.
//
//   node scripts/web-first-frame.mjs build/web
import { readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { launch, openSite, serve } from "../tests/web/harness.mjs";

const siteFolder = process.argv[2];
if (!siteFolder) {
  console.error("usage: node scripts/web-first-frame.mjs SITE_FOLDER");
  process.exit(2);
}
const indexFile = join(siteFolder, "index.html");
const emptyMain = /<main id="quorin">[\s\S]*?<\/main>/;
// The picture is taken from the page without an old picture in it.
const page0 = (await readFile(indexFile, "utf8")).replace(emptyMain, '<main id="quorin"></main>');
await writeFile(indexFile, page0);

const site = await serve(siteFolder, { subPath: "/first-frame/" });
const browser = await launch();
let picture;
try {
  const page = await openSite(browser, site.url);
  picture = await page.evaluate(() => {
    const frame = document.querySelector("#quorin .q-frame").cloneNode(true);
    const live = document.querySelectorAll("#quorin .q-frame input, #quorin .q-frame select");
    // What the controls hold is no markup: write it into the copy.
    frame.querySelectorAll("input, select").forEach((control, at) => {
      const shown = live[at];
      if (shown.type === "checkbox") control.toggleAttribute("checked", shown.checked);
      else if (shown.tagName === "INPUT") control.setAttribute("value", shown.value);
      else control.querySelectorAll("option").forEach((option, index) => {
        option.toggleAttribute("selected", index === shown.selectedIndex);
      });
    });
    frame.querySelectorAll("[data-qhandle]").forEach((element) => element.removeAttribute("data-qhandle"));
    frame.querySelectorAll("[id]").forEach((element) => element.removeAttribute("id"));
    frame.querySelector(".q-live")?.remove();
    frame.style.transform = "";
    frame.style.margin = "";
    frame.setAttribute("inert", "");
    return frame.outerHTML;
  });
} finally {
  await browser.close();
  await site.stop();
}
await writeFile(indexFile, page0.replace(emptyMain, () => `<main id="quorin">${picture}</main>`));
console.log(`${indexFile}: first frame of ${picture.length} characters`);
