// Serves a site folder through Debian's nginx with the deployed site file
// (web/deploy/nginx.conf) on 127.0.0.1, as a process of the user's own (as
// root: of nobody's), whose configuration, logs and temporary folders live in
// a fresh folder: no system configuration is read or touched, nothing needs
// a privilege. Only what a deployment changes is changed in the site file:
// the listen line, the certificate, the root, and (for the tests) the report
// address.
//
//   node web/tools/nginx.mjs SITE [--port N]      as scripts/web.sh --nginx runs it
//
// serveNginx() gives the tests the same server behind serve.mjs's shape:
// address() and close().
import { spawn } from "node:child_process";
import { chownSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { NGINX_CONF, allowReportOrigin, checkSite, parseServeArgs, UsageError, serverUrl, listenError } from "./serve.mjs";

export const NGINX = "/usr/sbin/nginx";
export const MIME_TYPES = "/etc/nginx/mime.types";
const BROTLI_MODULE = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so";
const START_LIMIT_MS = 10_000;
// Debian's nobody and nogroup.
const NOBODY = 65534;

// Why nginx cannot serve here, or false.
export const nginxMissing = !existsSync(NGINX)
  ? `no nginx at ${NGINX} (scripts/install-deps.sh installs Debian's)`
  : !existsSync(BROTLI_MODULE)
    ? `no brotli module for nginx (${BROTLI_MODULE}; Debian's libnginx-mod-http-brotli-static)`
    : false;

// The deployed site file made to serve SITE on 127.0.0.1:PORT over plain
// http. Each change must find what it changes, or the file changed shape.
export function localSiteFile(conf, { site, port, endpoint = "", configFile = null }) {
  if (/["'\\$;{}#\s]/.test(site)) throw new Error(`nginx.mjs: the site's path must not hold quotes, spaces or nginx's special characters: ${site}`);
  let out = conf;
  let listens = 0;
  out = out.replace(/^[ \t]*listen[ \t][^;\n]*;[ \t]*\n/gm, (line) => (listens++ === 0 ? `    listen 127.0.0.1:${port};\n` : ""));
  let certificates = 0;
  out = out.replace(/^[ \t]*ssl_certificate(_key)?[ \t][^;\n]*;[ \t]*\n/gm, () => (certificates++, ""));
  let roots = 0;
  out = out.replace(/^([ \t]*)root[ \t][^;\n]*;/gm, (all, indent) => (roots++, `${indent}root ${site};`));
  let policies = 0;
  out = out.replace(/(add_header\s+Content-Security-Policy\s+")([^"]*)(")/g, (all, a, csp, b) => (policies++, a + allowReportOrigin(csp, endpoint) + b));
  if (listens === 0 || certificates !== 2 || roots !== 1 || policies !== 1) {
    throw new Error(`nginx.mjs: ${NGINX_CONF} no longer has the listen, ssl_certificate(_key), root and Content-Security-Policy lines this expects`);
  }
  if (configFile !== null) {
    // The tests' report service in place of the built address.
    const close = out.lastIndexOf("}");
    out = out.slice(0, close) + `    location = /config.json {\n        alias ${configFile};\n    }\n` + out.slice(close);
  }
  return out;
}

function mainConfig(prefix) {
  const p = (name) => path.join(prefix, name);
  // Debian's own http block, with every path in the prefix.
  return `load_module ${BROTLI_MODULE};
worker_processes 1;
daemon off;
pid ${p("nginx.pid")};
error_log ${p("error.log")} warn;
events {
    worker_connections 256;
}
http {
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    include ${MIME_TYPES};
    default_type application/octet-stream;
    gzip on;
    log_format proporzioni '$request_method $uri $status $body_bytes_sent "$sent_http_content_encoding"';
    access_log ${p("access.log")} proporzioni;
    client_body_temp_path ${p("temp/body")};
    proxy_temp_path ${p("temp/proxy")};
    fastcgi_temp_path ${p("temp/fastcgi")};
    uwsgi_temp_path ${p("temp/uwsgi")};
    scgi_temp_path ${p("temp/scgi")};
    include ${p("site.conf")};
}
`;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

function connects(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1");
    socket.once("connect", () => {
      socket.destroy();
      resolve(true);
    });
    socket.once("error", () => resolve(false));
  });
}

// Runs "$@" (nginx) and stops it at the end of standard input; exits with its status.
const WATCH = `exec 3<&0
"$@" </dev/null &
nginx=$!
{ read -r _ <&3; kill -TERM "$nginx" 2>/dev/null; } &
reader=$!
wait "$nginx"
status=$?
kill "$reader" 2>/dev/null
exit "$status"`;

class NginxServer {
  constructor(child, prefix, port) {
    Object.assign(this, { child, prefix, port });
    this.exited = new Promise((resolve) => child.once("exit", (code, signal) => resolve({ code, signal })));
  }

  address() {
    return { address: "127.0.0.1", family: "IPv4", port: this.port };
  }

  errorLog() {
    try {
      return readFileSync(path.join(this.prefix, "error.log"), "utf8");
    } catch {
      return "";
    }
  }

  // One entry a request: method, path, status, body bytes sent, coding.
  accessLog() {
    let text = "";
    try {
      text = readFileSync(path.join(this.prefix, "access.log"), "utf8");
    } catch {
      return [];
    }
    return text
      .split("\n")
      .filter(Boolean)
      .map((line) => {
        const [method, uri, status, bytes, coding] = line.split(" ");
        return { method, uri, status: Number(status), bytes: Number(bytes), coding: JSON.parse(coding) === "-" ? "" : JSON.parse(coding) };
      });
  }

  // Stops nginx and removes its folder; `done` as http.Server's close takes it.
  close(done) {
    const finished = (async () => {
      this.child.stdin.end();
      await this.exited;
      rmSync(this.prefix, { recursive: true, force: true });
    })();
    if (done) finished.then(() => done(), done);
    return finished;
  }
}

// Starts nginx on 127.0.0.1:PORT (a free one for 0) serving `site`.
// `reportEndpoint`, when given, replaces the built one in config.json and is
// allowed by the policy, as serve.mjs does.
export async function serveNginx(site, { port = 0, reportEndpoint = null } = {}) {
  if (nginxMissing) throw new Error(nginxMissing);
  const root = path.resolve(site);
  const problem = checkSite(root);
  if (problem) throw new Error(problem);
  let built = {};
  try {
    built = JSON.parse(readFileSync(path.join(root, "config.json"), "utf8"));
  } catch {
    // no configuration: the page's defaults
  }
  for (let attempt = 0; ; attempt++) {
    const chosen = port || (await freePort());
    try {
      return await start(root, chosen, built, reportEndpoint);
    } catch (e) {
      // Another process may take a free port before nginx binds it.
      if (port !== 0 || attempt >= 4 || !/Address already in use/.test(e.message)) throw e;
    }
  }
}

async function start(root, port, built, reportEndpoint) {
  const prefix = mkdtempSync(path.join(tmpdir(), "proporzioni-nginx-"));
  for (const d of ["temp", "temp/body", "temp/proxy", "temp/fastcgi", "temp/uwsgi", "temp/scgi"]) mkdirSync(path.join(prefix, d));
  let configFile = null;
  if (reportEndpoint !== null) {
    configFile = path.join(prefix, "config.json");
    writeFileSync(configFile, JSON.stringify({ ...built, reportEndpoint }) + "\n");
  }
  const endpoint = reportEndpoint ?? built.reportEndpoint ?? "";
  writeFileSync(path.join(prefix, "site.conf"), localSiteFile(readFileSync(NGINX_CONF, "utf8"), { site: root, port, endpoint, configFile }));
  writeFileSync(path.join(prefix, "nginx.conf"), mainConfig(prefix));

  // As root, nginx runs as nobody, never as root.
  const asRoot = process.getuid && process.getuid() === 0;
  const drop = asRoot ? [`--reuid=${NOBODY}`, `--regid=${NOBODY}`, "--clear-groups"] : [];
  if (asRoot) {
    for (const d of ["", "temp", "temp/body", "temp/proxy", "temp/fastcgi", "temp/uwsgi", "temp/scgi"]) chownSync(path.join(prefix, d), NOBODY, NOBODY);
  }
  const nginx = ["setpriv", ...drop, "--", NGINX, "-p", prefix, "-c", path.join(prefix, "nginx.conf"), "-e", path.join(prefix, "error.log")];
  // nginx goes when this process does, however it ends: a watcher stops it
  // when this process's end of its standard input closes.
  const child = spawn("sh", ["-c", WATCH, "sh", ...nginx], { stdio: ["pipe", "ignore", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (d) => (stderr += d));
  const server = new NginxServer(child, prefix, port);
  const fail = async (why) => {
    const log = (server.errorLog() + stderr).trim().split("\n").filter((l) => /\[(emerg|alert|crit)\]|nginx:/.test(l));
    await server.close();
    throw new Error(`nginx did not start: ${why}${log.length ? ": " + log[log.length - 1].replace(/^.*?\[(emerg|alert|crit)\] \S+ /, "") : ""}`);
  };
  for (const until = Date.now() + START_LIMIT_MS; ; ) {
    if (child.exitCode !== null || child.signalCode !== null) await fail("it exited");
    if (await connects(port)) break;
    if (Date.now() > until) await fail("no answer within 10 s");
    await new Promise((r) => setTimeout(r, 20));
  }
  const probe = await fetch(`http://127.0.0.1:${port}/index.html`).catch((e) => ({ status: e.message }));
  if (probe.status !== 200) {
    await fail(`it cannot read ${root}${asRoot ? " as nobody (every folder above it must be readable by all)" : ""} (index.html: ${probe.status})`);
  }
  return server;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const fail = (message, code) => {
    process.stderr.write(`nginx.mjs: ${message}\n`);
    process.exit(code);
  };
  let options;
  try {
    options = parseServeArgs(process.argv.slice(2), { allowHost: false });
  } catch (e) {
    if (!(e instanceof UsageError)) throw e;
    fail(e.message.replace("[--host ADDR] ", ""), 2);
  }
  const problem = checkSite(options.site) || nginxMissing;
  if (problem) fail(problem, 2);
  let server;
  try {
    server = await serveNginx(options.site, { port: options.port });
  } catch (e) {
    fail(/Address already in use/.test(e.message) ? listenError({ code: "EADDRINUSE" }, "127.0.0.1", options.port) : e.message, 1);
  }
  console.log(`Serving ${options.site} through nginx (${NGINX_CONF}) on ${serverUrl(server.address())} (Ctrl+C stops)`);
  let stopping = false;
  for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) {
    process.on(signal, () => {
      stopping = true;
      server.close().then(() => process.exit(0));
    });
  }
  const { code, signal } = await server.exited;
  if (!stopping) {
    await server.close();
    fail(`nginx stopped (${signal || "exit " + code})`, 1);
  }
}
