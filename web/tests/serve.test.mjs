// The trial server (web/tools/serve.mjs) and nginx with the deployed site
// file answer alike: the same headers and the same precompressed bytes for
// every file of the built site. The trial server serves nothing outside its
// folder, and its command line fails in one line.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, writeFileSync, symlinkSync, rmSync, readFileSync, readdirSync, statSync } from "node:fs";
import { gzipSync, gunzipSync, brotliCompressSync, brotliDecompressSync } from "node:zlib";
import { tmpdir } from "node:os";
import net from "node:net";
import path from "node:path";
import { ROOT, SITE } from "../tools/driver.mjs";
import { serve } from "../tools/serve.mjs";
import { serveNginx, nginxMissing } from "../tools/nginx.mjs";

const SERVE = path.join(ROOT, "web/tools/serve.mjs");
const siteBuilt = () => (statSync(path.join(SITE, "index.html"), { throwIfNoEntry: false }) ? false : "the web app is not built (cmake --build --preset wasm)");

function tempDir(t) {
  const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-serve-"));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  return dir;
}

// A raw GET, so that nothing decodes the body on the way.
function get(port, target, headers = {}, method = "GET") {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, "127.0.0.1");
    const chunks = [];
    socket.on("data", (c) => chunks.push(c));
    socket.on("error", reject);
    socket.on("end", () => {
      const raw = Buffer.concat(chunks);
      const split = raw.indexOf("\r\n\r\n");
      const [statusLine, ...lines] = raw.subarray(0, split).toString("latin1").split("\r\n");
      const h = {};
      for (const l of lines) h[l.slice(0, l.indexOf(":")).toLowerCase()] = l.slice(l.indexOf(":") + 1).trim();
      resolve({ status: Number(statusLine.split(" ")[1]), headers: h, body: raw.subarray(split + 4) });
    });
    const extra = Object.entries(headers).map(([k, v]) => `${k}: ${v}\r\n`).join("");
    socket.write(`${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${extra}\r\n`);
  });
}

const decode = (r) => (r.headers["content-encoding"] === "br" ? brotliDecompressSync(r.body) : r.headers["content-encoding"] === "gzip" ? gunzipSync(r.body) : r.body);

// A small site: a text file with both precompressed copies, a hashed name,
// a picture with none, and a victim outside it reached through links.
function fixture(t) {
  const dir = tempDir(t);
  const site = path.join(dir, "site");
  mkdirSync(path.join(site, "inner"), { recursive: true });
  const js = Buffer.from("export const answer = 42;\n".repeat(20));
  writeFileSync(path.join(site, "index.html"), "<!doctype html><title>t</title>\n");
  writeFileSync(path.join(site, "app.0123456789.js"), js);
  writeFileSync(path.join(site, "app.0123456789.js.gz"), gzipSync(js));
  writeFileSync(path.join(site, "app.0123456789.js.br"), brotliCompressSync(js));
  writeFileSync(path.join(site, "picture.png"), "not really a png");
  writeFileSync(path.join(site, "config.json"), JSON.stringify({ reportEndpoint: "" }) + "\n");
  writeFileSync(path.join(site, "inner", "kept.txt"), "inside\n");
  writeFileSync(path.join(dir, "victim.txt"), "SECRET outside the site\n");
  symlinkSync(path.join(dir, "victim.txt"), path.join(site, "leak.txt"));
  symlinkSync(dir, path.join(site, "up"));
  symlinkSync(path.join(site, "inner", "kept.txt"), path.join(site, "alias.txt"));
  return { dir, site, js };
}

async function trial(t, site, options = {}) {
  const server = await serve(site, options);
  t.after(() => new Promise((r) => server.close(r)));
  return server.address().port;
}

test("nothing outside the site folder is served, through a link or a path", async (t) => {
  const { site } = fixture(t);
  const port = await trial(t, site);
  for (const target of ["/leak.txt", "/up/victim.txt", "/%2e%2e/victim.txt", "/..%2fvictim.txt", "/inner/../../victim.txt", "/inner/", "/inner"]) {
    const r = await get(port, target);
    assert.equal(r.status, 404, target);
    assert.doesNotMatch(r.body.toString(), /SECRET/, target);
  }
  // A link that stays inside is the file it names.
  const inside = await get(port, "/alias.txt");
  assert.equal(inside.status, 200);
  assert.equal(inside.body.toString(), "inside\n");
  // Only reading.
  assert.equal((await get(port, "/index.html", {}, "POST")).status, 405);
});

test("the browser gets the precompressed copy it takes, and the deployed headers", async (t) => {
  const { site, js } = fixture(t);
  const port = await trial(t, site);
  const cases = [
    ["br, gzip", "br"],
    ["gzip, deflate, br", "br"],
    ["gzip", "gzip"],
    ["br;q=0, gzip", "gzip"],
    ["gzip;q=0", undefined],
    ["", undefined],
  ];
  for (const [accept, coding] of cases) {
    const r = await get(port, "/app.0123456789.js", accept ? { "Accept-Encoding": accept } : {});
    assert.equal(r.headers["content-encoding"], coding, accept);
    assert.deepEqual(decode(r), js, accept);
    assert.equal(r.headers.vary, "Accept-Encoding");
    assert.equal(r.headers["content-type"], "application/javascript; charset=utf-8");
    assert.equal(r.headers["cache-control"], "public, max-age=31536000, immutable");
  }
  const picture = await get(port, "/picture.png", { "Accept-Encoding": "br, gzip" });
  assert.equal(picture.headers["content-encoding"], undefined);
  assert.equal(picture.headers.vary, undefined);
  const page = await get(port, "/");
  assert.equal(page.headers["cache-control"], "no-cache");
  assert.match(page.headers["content-security-policy"], /script-src 'self' 'wasm-unsafe-eval'/);
  assert.equal(page.headers["x-content-type-options"], "nosniff");
  // Errors carry the security headers too.
  const missing = await get(port, "/nothing.js");
  assert.equal(missing.status, 404);
  assert.equal(missing.headers["x-content-type-options"], "nosniff");
});

test("a report address of the tests' own is served in config.json and allowed by the policy", async (t) => {
  const { site } = fixture(t);
  const port = await trial(t, site, { reportEndpoint: "http://127.0.0.1:9/reports" });
  const r = await get(port, "/config.json", { "Accept-Encoding": "gzip" });
  assert.equal(JSON.parse(r.body).reportEndpoint, "http://127.0.0.1:9/reports");
  assert.match(r.headers["content-security-policy"], /connect-src 'self' http:\/\/127\.0\.0\.1:9;/);
});

function runServe(args, { until = null } = {}) {
  if (until === null) return spawnSync("node", [SERVE, ...args], { encoding: "utf8", timeout: 10_000 });
  // A server that starts: its first line of output, then it is stopped.
  return new Promise((resolve) => {
    const child = spawn("node", [SERVE, ...args]);
    let out = "";
    child.stdout.on("data", (d) => {
      out += d;
      if (until.test(out)) child.kill();
    });
    child.on("exit", () => resolve(out));
  });
}

test("the command line says what is wrong in one line, exit 2", async (t) => {
  const empty = tempDir(t);
  const cases = [
    [[], /no site folder given/],
    [[path.join(empty, "nope")], /no such folder: .*nope/],
    [[empty], /no web app in .* \(no index\.html/],
    [[SITE, "--port", "http"], /--port takes a number from 0 to 65535, not "http"/],
    [[SITE, "--port", "65536"], /not "65536"/],
    [[SITE, "--port", "-1"], /not "-1"/],
    [[SITE, "--port"], /--port needs a value/],
    [[SITE, "--verbose"], /unknown argument "--verbose"/],
  ];
  for (const [args, message] of cases) {
    const r = runServe(args);
    assert.equal(r.status, 2, args.join(" "));
    assert.match(r.stderr, message, args.join(" "));
    assert.equal(r.stderr.trim().split("\n").length, 1, r.stderr);
  }
});

test("a port in use is one line, exit 1; an IPv6 address is printed in brackets", { skip: siteBuilt() }, async (t) => {
  const taken = net.createServer();
  await new Promise((r) => taken.listen(0, "127.0.0.1", r));
  t.after(() => taken.close());
  const busy = runServe([SITE, "--port", String(taken.address().port)]);
  assert.equal(busy.status, 1);
  assert.match(busy.stderr, /^serve\.mjs: cannot listen on 127\.0\.0\.1:\d+: the port is in use\n$/);

  const ipv6 = await new Promise((resolve) => {
    const s = net.createServer();
    s.once("error", () => resolve(false));
    s.listen(0, "::1", () => s.close(() => resolve(true)));
  });
  if (!ipv6) {
    t.skip("no IPv6 loopback here");
    return;
  }
  const line = await runServe([SITE, "--host", "::1", "--port", "0"], { until: /\n/ });
  const url = /http:\/\/\S+\//.exec(line)[0];
  assert.match(url, /^http:\/\/\[::1\]:\d+\/$/);
});

// Every file of the built site, its plain and precompressed forms, the
// entry points and a few misses: the headers nginx sends are the ones the
// trial server sends.
test("the trial server answers as nginx with the deployed site file", { skip: siteBuilt() || nginxMissing }, async (t) => {
  const nginx = await serveNginx(SITE);
  t.after(() => nginx.close());
  const port = await trial(t, SITE);
  const files = (dir) => readdirSync(dir).flatMap((n) => (statSync(path.join(dir, n)).isDirectory() ? files(path.join(dir, n)) : [path.join(dir, n)]));
  const targets = files(SITE)
    .filter((f) => !/\.(gz|br)$/.test(f))
    .map((f) => "/" + path.relative(SITE, f));
  targets.push("/", "/missing.js", "/icons/", "/icons", "/%2e%2e/CMakeCache.txt", "/icons/..%2f..%2fCMakeCache.txt");
  const compared = ["content-type", "content-encoding", "vary", "cache-control", "content-security-policy", "x-content-type-options", "referrer-policy", "permissions-policy"];
  for (const target of targets) {
    for (const accept of ["br, gzip", "gzip", ""]) {
      const [a, b] = await Promise.all([get(nginx.address().port, target, { "Accept-Encoding": accept }), get(port, target, { "Accept-Encoding": accept })]);
      const what = `${target} (${accept || "identity"})`;
      // A miss may be told differently (nginx says 400 for a path above its root).
      if (a.status >= 400) assert.ok(b.status >= 400 && b.status < 500, `${what}: ${b.status}`);
      else assert.equal(b.status, a.status, what);
      if (a.status !== 200) {
        assert.equal(b.headers["content-security-policy"], a.headers["content-security-policy"], what);
        continue;
      }
      for (const h of compared) assert.equal(b.headers[h], a.headers[h], `${what}: ${h}`);
      assert.deepEqual(b.body, a.body, what);
      const plain = readFileSync(path.join(SITE, target === "/" ? "index.html" : target));
      assert.deepEqual(decode(a), plain, what);
    }
  }
  // The figures the deployment depends on.
  const wasm = targets.find((f) => f.endsWith(".wasm"));
  const module = await get(port, wasm, { "Accept-Encoding": "br, gzip" });
  assert.equal(module.headers["content-type"], "application/wasm");
  assert.equal(module.headers["content-encoding"], "br");
  assert.equal(module.headers["cache-control"], "public, max-age=31536000, immutable");
  for (const fixed of ["/", "/index.html", "/sw.js", "/manifest.webmanifest", "/config.json"]) {
    assert.equal((await get(port, fixed)).headers["cache-control"], "no-cache", fixed);
  }
  assert.equal((await get(port, "/manifest.webmanifest")).headers["content-type"], "application/manifest+json; charset=utf-8");
});
