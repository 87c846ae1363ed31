// Prints the site's files with their sizes as they are and compressed with
// Brotli at its best, as a static host would serve them, and the totals.
// scripts/web/build.sh ends with it.
//
//   node scripts/web/site-sizes.mjs SITE-FOLDER
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const [site] = process.argv.slice(2);
if (!site) {
  console.error("usage: node scripts/web/site-sizes.mjs SITE-FOLDER");
  process.exit(2);
}

let raw = 0;
let packed = 0;
function row(name, bytes, small) {
  console.log(`  ${name.padEnd(44)} ${String(bytes).padStart(7)} ${String(small).padStart(7)}`);
}
function walk(folder) {
  for (const name of readdirSync(folder).sort()) {
    const file = join(folder, name);
    if (statSync(file).isDirectory()) {
      walk(file);
      continue;
    }
    const bytes = readFileSync(file);
    const small = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    raw += bytes.length;
    packed += small;
    row(file, bytes.length, small);
  }
}
walk(site);
row("all", raw, packed);
