// The developer panel's self-test in the browser: 42 cases, each logged
// "Corretto" on the developer log (the console), none "Errato".
import { test } from "node:test";
import assert from "node:assert/strict";
import { withApp, skipWeb } from "./helpers.mjs";

test("the self-test logs 42 Corretto", { skip: skipWeb }, () =>
  withApp({ developer: true }, async (app) => {
    await app.tap("testa");
    await app.wait();
    const dev = app.logs.filter((l) => l.startsWith("proporzioni.dev: "));
    assert.equal(dev.filter((l) => l === "proporzioni.dev: Corretto").length, 42, dev.join("\n"));
    assert.equal(dev.filter((l) => l.includes("Errato")).length, 0);
    assert.ok(dev.some((l) => l.startsWith("proporzioni.dev: Tempo impiegato = ")));
    // The panel shows the lines too.
    assert.ok((await app.page.locator(".dev-log li").count()) >= 42);
  }));
