// What the web tests share: the app opened for a test and closed after it,
// and the steps a student takes often.
import { existsSync } from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";
import { openApp, SITE, CHROMIUM } from "../tools/driver.mjs";
import { unlessMissing } from "./missing.mjs";
import { serveNginx, nginxMissing } from "../tools/nginx.mjs";

// PROPORZIONI_WEB_SERVER=nginx runs a test through Debian's nginx with the
// deployed site file instead of the trial server.
const throughNginx = process.env.PROPORZIONI_WEB_SERVER === "nginx";

// The browser tests' skip option.
export const skipWeb = unlessMissing(
  !existsSync(path.join(SITE, "index.html"))
    ? "the web app is not built (cmake --build --preset wasm)"
    : !existsSync(CHROMIUM)
      ? "no chromium at " + CHROMIUM + " (scripts/install-deps.sh installs it)"
      : throughNginx && nginxMissing,
);

// The app opened for the work and closed after it; the page must have met
// the site's Content-Security-Policy throughout.
export async function withApp(options, work) {
  const app = await openApp(throughNginx ? { server: serveNginx, ...options } : options);
  let result;
  try {
    result = await work(app);
  } finally {
    await app.close();
  }
  assert.deepEqual(app.logs.filter((l) => l.startsWith("proporzioni.csp:")), [], "the page broke its Content-Security-Policy");
  return result;
}

// The first start: a language, then the consent.
export async function firstStart(app, language = "italiano") {
  await app.tap(language);
  await app.settle();
  await app.tap("fatto");
  await app.settle();
  await app.tap("acconsenti");
  await app.settle();
}

// Types a value into a board slot on the keypad: one key a character.
const KEY = { ".": "tasto_punto", "/": "tasto_frazione", "√": "tasto_radice", "-": "tasto_segno" };
export async function enter(app, slot, value) {
  await app.tap(slot);
  await app.settle();
  for (const c of value) {
    await app.tap(KEY[c] || "tasto_" + c);
  }
  await app.tap("tasto_invio");
  await app.settle();
}

export async function taps(app, ...controls) {
  for (const c of controls) {
    await app.tap(c);
    await app.settle();
  }
}

export const tidy = (t) => t.trim().replace(/ {2,}/g, " ");
