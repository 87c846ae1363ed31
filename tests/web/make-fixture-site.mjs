// Puts the stand-in site (fixtures/site) together with the shell's real
// files, as the web build will: the font and its licence, the manifest, the
// icons, sw.js configured with the project's version, and the service
// worker's registration written into index.html.
// Usage: node tests/web/make-fixture-site.mjs OUT-FOLDER
import { cp, readFile, rm, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const repo = fileURLToPath(new URL("../..", import.meta.url));
const out = process.argv[2];
if (!out) throw new Error("usage: make-fixture-site.mjs OUT-FOLDER");

const cmake = await readFile(join(repo, "CMakeLists.txt"), "utf8");
const version = /project\(Quorin VERSION ([0-9.]+)/.exec(cmake)[1];

await rm(out, { recursive: true, force: true });
await cp(join(repo, "tests/web/fixtures/site"), out, { recursive: true });
for (const part of ["fonts", "icons", "manifest.webmanifest"]) {
  await cp(join(repo, "res/web", part), join(out, part), { recursive: true });
}
const sw = await readFile(join(repo, "res/web/sw.js.in"), "utf8");
await writeFile(join(out, "sw.js"), sw.replaceAll("@PROJECT_VERSION@", version));

const index = await readFile(join(out, "index.html"), "utf8");
const register = await readFile(join(repo, "res/web/register-sw.js"), "utf8");
const placeholder = "<!-- register-sw.js -->";
if (!index.includes(placeholder)) throw new Error(`index.html has no ${placeholder}`);
await writeFile(join(out, "index.html"), index.replace(placeholder, `<script>\n${register}</script>`));
console.log(`stand-in site of version ${version} in ${out}`);
