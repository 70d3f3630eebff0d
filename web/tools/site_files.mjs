// The files of the built site as the service worker lists them (every file a
// visit downloads, by its deployed name), and the bytes each costs sent: its
// precompressed .gz or .br where it has one (what the servers send), as it
// is otherwise (pictures and the font are compressed already).
import { readFileSync, existsSync } from "node:fs";
import path from "node:path";

export function listedFiles(site) {
  const sw = readFileSync(path.join(site, "sw.js"), "utf8");
  const m = /const FILES = (\[[\s\S]*?\]);/.exec(sw);
  if (!m) throw new Error(`${site}/sw.js lists no FILES`);
  return JSON.parse(m[1]).filter((f) => f !== "./");
}

// The same name without its content hash: "app.0123456789.js" is "app.js".
export const plainName = (name) => name.replace(/\.[0-9a-f]{10}(\.[a-z0-9]+)$/, "$1");

export function sentSizes(site) {
  const by = {};
  const total = { plain: 0, gzip: 0, br: 0 };
  for (const name of ["sw.js", ...listedFiles(site)]) {
    const file = path.join(site, name);
    const plain = readFileSync(file).length;
    const variant = (suffix) => (existsSync(file + suffix) ? readFileSync(file + suffix).length : plain);
    const sizes = { plain, gzip: variant(".gz"), br: variant(".br") };
    by[plainName(name)] = sizes;
    for (const k of Object.keys(total)) total[k] += sizes[k];
  }
  return { total, by };
}
