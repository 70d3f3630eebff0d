// Opens the web app in Debian's headless chromium with a phone's profile
// (390 x 844, device pixel ratio 3, touch) and drives it as a student
// would: a tap is a real touch at the centre of the control, so a covered
// control is not reached. Used by the script runner, the tests and the
// budgets. It never downloads a browser: it runs /usr/bin/chromium.
import { chromium } from "playwright-core";
import { mkdtempSync, rmSync, readFileSync, writeFileSync, existsSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const SITE = path.join(ROOT, "build/wasm/web/site");
export const CHROMIUM = "/usr/bin/chromium";
// The core's script checker built for node (web/automation), which the
// script runner judges a script with.
export const CHECKER = path.join(ROOT, "build/wasm/web/automation/script_check.js");
const IDLE_LIMIT_MS = 60_000;

// One line per console message of the app's categories, as the phone app
// writes its logging categories: "proporzioni.dev: Corretto".
function consoleLine(text) {
  const m = /^\[(proporzioni\.[a-z]+)\] (.*)$/s.exec(text);
  return m ? `${m[1]}: ${m[2]}` : null;
}

export class AppError extends Error {}

export async function openApp({
  site = SITE,
  size = [390, 844],
  lang = "it-IT",
  profile = null,
  theme = "light",
  developer = false,
  reportEndpoint = null,
  onLog = null,
  query = "",
  // The server: serve.mjs's, or one with its shape (nginx.mjs's serveNginx).
  server: serveSite = serve,
} = {}) {
  if (!existsSync(path.join(site, "index.html"))) throw new AppError(`no web app in ${site}: build the wasm preset first`);
  const own = profile === null;
  const dir = own ? mkdtempSync(path.join(tmpdir(), "proporzioni-web-")) : path.resolve(profile);
  mkdirSync(dir, { recursive: true });
  // A kept profile keeps its origin, so its storage is found again: the
  // first run takes a free port and notes it, later runs ask for the same.
  const portFile = path.join(dir, "proporzioni-port");
  const port = !own && existsSync(portFile) ? Number(readFileSync(portFile, "utf8")) : 0;
  const server = await serveSite(site, { port, reportEndpoint });
  const origin = `http://127.0.0.1:${server.address().port}`;
  if (!own) writeFileSync(portFile, String(server.address().port));

  const context = await chromium.launchPersistentContext(path.join(dir, "chromium"), {
    executablePath: CHROMIUM,
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [],
    viewport: { width: size[0], height: size[1] },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    locale: lang,
    colorScheme: theme,
    serviceWorkers: "allow",
  });
  // A blocked load or script under the site's Content-Security-Policy is
  // logged as the app's own lines are, in the category proporzioni.csp.
  await context.addInitScript(() =>
    document.addEventListener("securitypolicyviolation", (e) => console.error(`[proporzioni.csp] ${e.effectiveDirective} blocked ${e.blockedURI || "inline"} (${e.sourceFile || "page"}:${e.lineNumber})`))
  );
  // The probe (web/page/probe.js) in every page of the app, once its own
  // scripts have run: a student's page never loads it. A page opened with
  // "#bare" (the start budget's) goes without.
  await context.addInitScript(() => {
    if (location.hash === "#bare") return;
    addEventListener("DOMContentLoaded", () => {
      if (!document.getElementById("app")) return;
      const probe = document.createElement("script");
      probe.type = "module";
      probe.src = "probe.js";
      document.head.append(probe);
    });
  });
  const logs = [];
  const app = new App({ context, server, dir, own, origin, logs, developer, query });
  context.on("console", (m) => {
    const line = consoleLine(m.text());
    if (line === null) return;
    logs.push(line);
    if (onLog) onLog(line);
  });
  context.on("weberror", (e) => {
    logs.push("page error: " + e.error().message);
    if (onLog) onLog("page error: " + e.error().message);
  });
  await app.load();
  return app;
}

export class App {
  constructor({ context, server, dir, own, origin, logs, developer, query }) {
    Object.assign(this, { context, server, dir, own, origin, logs, developer, query });
    this.page = context.pages()[0] || null;
  }

  get url() {
    const q = new URLSearchParams(this.query);
    if (this.developer) q.set("developer", "");
    const s = q.toString();
    return `${this.origin}/${s ? "?" + s.replace(/=$/, "").replace(/=&/g, "&") : ""}`;
  }

  // Opens (or reopens) the app and waits for its first screen.
  async load() {
    if (!this.page) this.page = await this.context.newPage();
    await this.page.goto(this.url);
    await this.ready();
  }

  async reload() {
    await this.page.reload();
    await this.ready();
  }

  async ready() {
    await this.page.waitForFunction(() => window.__proporzioni && window.__proporzioni.ready === true, null, { timeout: 30_000 });
    await this.settle();
  }

  // A frame has been drawn after everything the last command changed.
  async settle() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  }

  screen() {
    return this.page.evaluate(() => window.__proporzioni.screen());
  }

  async tap(control) {
    const locate = () => this.page.evaluate((n) => window.__proporzioni.locate(n), control);
    // Where the control is once the page holds still (a banner that just
    // loaded moves what is above it).
    let at = await locate();
    for (let i = 0; at !== null && i < 10; i++) {
      await this.settle();
      const again = await locate();
      if (again === null || (again.x === at.x && again.y === at.y && again.visible === at.visible)) break;
      at = again;
    }
    if (at === null) throw new AppError(`tap: no control ${control} on ${await this.screen()}`);
    if (!at.visible) throw new AppError(`tap: control ${control} is not shown`);
    const [w, h] = await this.page.evaluate(() => [innerWidth, innerHeight]);
    if (at.x < 0 || at.y < 0 || at.x >= w || at.y >= h) throw new AppError(`tap: control ${control} lies outside the window`);
    await this.page.evaluate(() => {
      window.__proporzioni.lastTapped = "";
    });
    await this.page.touchscreen.tap(at.x, at.y);
    // The browser makes the click of a tap a little after the touch ends.
    let reached = "";
    for (const until = Date.now() + 1000; Date.now() < until; ) {
      reached = await this.page.evaluate(() => window.__proporzioni.lastTapped);
      if (reached !== "") break;
      await new Promise((r) => setTimeout(r, 10));
    }
    if (reached !== control) throw new AppError(`tap: the touch at the centre of ${control} did not reach it` + (reached ? ` but ${reached}` : " (covered?)"));
  }

  async key(text) {
    const named = { Enter: "Enter", Return: "Enter", Escape: "Escape", Backspace: "Backspace", Delete: "Delete", Tab: "Tab" };
    if (named[text]) await this.page.keyboard.press(named[text]);
    else await this.page.keyboard.type(text);
  }

  async size(width, height) {
    await this.page.setViewportSize({ width, height });
    await this.page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [width, height]);
  }

  async theme(scheme) {
    await this.page.emulateMedia({ colorScheme: scheme });
  }

  // No deferred task, ad request or report send under way.
  async wait() {
    const until = Date.now() + IDLE_LIMIT_MS;
    while (!(await this.page.evaluate(() => window.__proporzioni.idle()))) {
      if (Date.now() > until) throw new AppError("wait: the app did not become idle");
      await new Promise((r) => setTimeout(r, 10));
    }
  }

  // The page as a PNG, in CSS px, as the phone app saves its window in
  // logical px; the caller writes it where it goes (and says so when it
  // cannot).
  screenshot() {
    return this.page.screenshot({ type: "png", scale: "css" });
  }

  dump() {
    return this.page.evaluate(() => window.__proporzioni.dump());
  }

  // The network goes away (or comes back) for the page and its service worker.
  async offline(off) {
    await this.context.setOffline(off);
  }

  // Ends the page as a phone's system ends an app: nothing runs after.
  async kill() {
    await this.close();
  }

  async close() {
    try {
      await this.context.close();
    } catch {
      // already gone
    }
    await new Promise((r) => this.server.close(r));
    if (this.own) rmSync(this.dir, { recursive: true, force: true });
  }
}
