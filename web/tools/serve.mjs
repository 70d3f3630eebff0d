// Serves the web app's folder as the deployed server does
// (web/deploy/nginx.conf): that file's headers, read from it, the
// precompressed .br or .gz beside a file when the browser takes it, GET and
// HEAD only, no listings, and nothing outside the folder (a path is resolved
// through its links first). Used by scripts/web.sh, the script runner and
// the tests, so that what is tried is what is deployed.
import http from "node:http";
import { constants, readFileSync, statSync } from "node:fs";
import { open, realpath, stat } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const NGINX_CONF = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../deploy/nginx.conf");

// As Debian's mime.types and the site file's charset_types give them.
const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "application/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".woff2": "font/woff2",
  ".txt": "text/plain; charset=utf-8",
};

// In nginx's order of preference: the brotli module answers before gzip_static.
const PRECOMPRESSED = [
  ["br", ".br"],
  ["gzip", ".gz"],
];

function stripComments(conf) {
  return conf
    .split("\n")
    .map((line) => line.replace(/(^|\s)#.*$/, ""))
    .join("\n");
}

// The headers of the site file: each `add_header NAME "VALUE" always;`, and a
// `$variable` value looked up in its `map $uri` block. Returns a function of
// the request's path giving the headers for it.
export function deployedHeaders(conf = readFileSync(NGINX_CONF, "utf8")) {
  const text = stripComments(conf);
  const maps = new Map();
  for (const m of text.matchAll(/map\s+\$uri\s+\$(\w+)\s*\{([\s\S]*?)\n\s*\}/g)) {
    const rules = [];
    let fallback = "";
    for (const e of m[2].matchAll(/(?:"([^"]*)"|(\S+))\s+"([^"]*)"\s*;/g)) {
      const key = e[1] ?? e[2];
      if (key === "default") fallback = e[3];
      else if (key.startsWith("~")) rules.push([new RegExp(key.replace(/^~\*?/, ""), key.startsWith("~*") ? "i" : ""), e[3]]);
      else rules.push([{ test: (uri) => uri === key }, e[3]]);
    }
    maps.set(m[1], (uri) => (rules.find(([re]) => re.test(uri)) || [null, fallback])[1]);
  }
  const headers = [];
  for (const h of text.matchAll(/add_header\s+(\S+)\s+(?:"([^"]*)"|\$(\w+))\s+always\s*;/g)) {
    if (h[3] !== undefined && !maps.has(h[3])) throw new Error(`${NGINX_CONF}: no map $uri for $${h[3]}`);
    headers.push([h[1], h[2] !== undefined ? () => h[2] : maps.get(h[3])]);
  }
  if (headers.length === 0) throw new Error(`${NGINX_CONF}: no add_header ... always; lines`);
  return (uri) => Object.fromEntries(headers.map(([name, value]) => [name, value(uri)]));
}

// The policy with the report service's origin allowed in connect-src, when
// the page is configured to send reports to another origin.
export function allowReportOrigin(csp, endpoint) {
  let origin;
  try {
    const url = new URL(endpoint);
    if (url.protocol !== "https:" && url.protocol !== "http:") return csp;
    origin = url.origin;
  } catch {
    return csp;
  }
  return csp.replace(/(^|;\s*)connect-src ([^;]*)/, (all, lead, sources) => (sources.split(/\s+/).includes(origin) ? all : `${lead}connect-src ${sources} ${origin}`));
}

// Whether the Accept-Encoding header takes the coding (a q of 0 refuses it).
function accepts(header, coding) {
  for (const part of (header || "").split(",")) {
    const [name, ...params] = part.split(";").map((s) => s.trim());
    if (name.toLowerCase() !== coding) continue;
    const q = params.find((p) => p.startsWith("q="));
    return q === undefined || Number(q.slice(2)) > 0;
  }
  return false;
}

// The regular file at `file` when its real path lies inside `base`, opened
// without following a link put there since; otherwise null.
async function openInside(base, file) {
  let real;
  try {
    real = await realpath(file);
  } catch {
    return null;
  }
  if (real !== base && !real.startsWith(base + path.sep)) return null;
  let handle;
  try {
    handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
    if (!(await handle.stat()).isFile()) throw new Error("not a regular file");
    return handle;
  } catch {
    await handle?.close();
    return null;
  }
}

async function readWhole(handle) {
  try {
    return await handle.readFile();
  } finally {
    await handle.close();
  }
}

// `reportEndpoint`, when given, replaces the built one in config.json (the
// tests point it at a server of their own) and is allowed by the policy.
export async function serve(root, { host = "127.0.0.1", port = 0, reportEndpoint = null } = {}) {
  let base;
  try {
    base = await realpath(root);
    if (!(await stat(base)).isDirectory()) throw new Error();
  } catch {
    throw new Error(`no such folder: ${root}`);
  }
  const headersFor = deployedHeaders();
  let endpoint = reportEndpoint;
  if (endpoint === null) {
    try {
      endpoint = JSON.parse(readFileSync(path.join(base, "config.json"), "utf8")).reportEndpoint;
    } catch {
      endpoint = "";
    }
  }
  const common = (uri) => {
    const h = headersFor(uri);
    for (const name of Object.keys(h)) if (name.toLowerCase() === "content-security-policy") h[name] = allowReportOrigin(h[name], endpoint);
    return h;
  };

  const server = http.createServer(async (req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch {
      res.writeHead(400, common("/")).end();
      return;
    }
    if (name === "/") name = "/index.html";
    const fail = (status, extra = {}) => res.writeHead(status, { ...common(name), "Content-Type": "text/plain; charset=utf-8", ...extra }).end(status === 404 ? "not found\n" : undefined);
    if (req.method !== "GET" && req.method !== "HEAD") {
      fail(405, { Allow: "GET, HEAD" });
      return;
    }
    const file = path.join(base, path.normalize(name));
    if (name.endsWith("/") || name.includes("\0") || (file !== base && !file.startsWith(base + path.sep))) {
      fail(404);
      return;
    }
    const original = await openInside(base, file);
    if (original === null) {
      fail(404);
      return;
    }
    const head = {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      ...common(name),
    };
    let body;
    if (reportEndpoint !== null && name === "/config.json") {
      body = Buffer.from(JSON.stringify({ ...JSON.parse(await readWhole(original)), reportEndpoint }) + "\n");
    } else {
      let chosen = null;
      for (const [coding, suffix] of PRECOMPRESSED) {
        const variant = await openInside(base, file + suffix);
        if (variant === null) continue;
        head.Vary = "Accept-Encoding";
        if (chosen === null && accepts(req.headers["accept-encoding"], coding)) {
          chosen = variant;
          head["Content-Encoding"] = coding;
        } else {
          await variant.close();
        }
      }
      if (chosen !== null) {
        await original.close();
        body = await readWhole(chosen);
      } else {
        body = await readWhole(original);
      }
    }
    head["Content-Length"] = body.length;
    res.writeHead(200, head);
    res.end(req.method === "HEAD" ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      server.off("error", reject);
      resolve(server);
    });
  });
}

// The address a browser opens: an IPv6 address goes in brackets.
export function serverUrl(address) {
  const host = address.family === "IPv6" || address.address.includes(":") ? `[${address.address}]` : address.address;
  return `http://${host}:${address.port}/`;
}

export class UsageError extends Error {}

// SITE [--host ADDR] [--port N], as scripts/web.sh passes them.
export function parseServeArgs(args, { allowHost = true } = {}) {
  const options = { site: null, host: "127.0.0.1", port: 8080 };
  for (let i = 0; i < args.length; i++) {
    const a = args[i];
    if ((a === "--host" && allowHost) || a === "--port") {
      if (i + 1 >= args.length) throw new UsageError(`${a} needs a value`);
      const value = args[++i];
      if (a === "--host") {
        if (value === "") throw new UsageError("--host needs an address");
        options.host = value;
      } else {
        if (!/^[0-9]{1,5}$/.test(value) || Number(value) > 65535) throw new UsageError(`--port takes a number from 0 to 65535, not "${value}"`);
        options.port = Number(value);
      }
    } else if (a.startsWith("-") || options.site !== null) {
      throw new UsageError(`unknown argument "${a}" (usage: SITE [--host ADDR] [--port N])`);
    } else {
      options.site = a;
    }
  }
  if (options.site === null) throw new UsageError("no site folder given (usage: SITE [--host ADDR] [--port N])");
  return options;
}

// Why the folder cannot be served as the web app, in one line, or null.
export function checkSite(site) {
  const kind = (p) => {
    try {
      return statSync(p);
    } catch {
      return null;
    }
  };
  if (!kind(site)?.isDirectory()) return `no such folder: ${site} (build the web app: cmake --build --preset wasm)`;
  if (!kind(path.join(site, "index.html"))?.isFile()) return `no web app in ${site} (no index.html; build it: cmake --build --preset wasm)`;
  return null;
}

// One line for a failed listen, without a stack trace.
export function listenError(e, host, port) {
  const why = { EADDRINUSE: "the port is in use", EACCES: "permission denied", EADDRNOTAVAIL: "not an address of this machine", ENOTFOUND: "no such host" }[e.code] || e.message;
  return `cannot listen on ${host.includes(":") ? `[${host}]` : host}:${port}: ${why}`;
}

// node serve.mjs SITE [--host ADDR] [--port N]
if (import.meta.url === `file://${process.argv[1]}`) {
  const fail = (message, code) => {
    process.stderr.write(`serve.mjs: ${message}\n`);
    process.exit(code);
  };
  let options;
  try {
    options = parseServeArgs(process.argv.slice(2));
  } catch (e) {
    if (!(e instanceof UsageError)) throw e;
    fail(e.message, 2);
  }
  const problem = checkSite(options.site);
  if (problem) fail(problem, 2);
  let server;
  try {
    server = await serve(options.site, options);
  } catch (e) {
    fail(listenError(e, options.host, options.port), 1);
  }
  console.log(`Serving ${options.site} on ${serverUrl(server.address())} (Ctrl+C stops)`);
}
