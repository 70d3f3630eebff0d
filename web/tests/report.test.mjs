// Feedback reports against a local service: a report that is taken leaves
// the outbox; one that is refused stays, with the failure text on screen,
// and goes once the service takes it, after a reload.
import { test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import { withApp, firstStart, taps, skipWeb } from "./helpers.mjs";

const FAILED = "Impossibile inviare la segnalazione. Per favore riprova più tardi.";

// A report service on 127.0.0.1 that answers `status` and keeps what it took.
async function service() {
  const s = { status: 200, taken: [], server: null, url: "" };
  s.server = http.createServer((req, res) => {
    const cors = { "Access-Control-Allow-Origin": "*" };
    if (req.method !== "POST") {
      res.writeHead(204, cors).end();
      return;
    }
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => {
      if (s.status >= 200 && s.status < 300) s.taken.push({ type: req.headers["content-type"], body: Buffer.concat(chunks) });
      res.writeHead(s.status, cors).end();
    });
  });
  await new Promise((r) => s.server.listen(0, "127.0.0.1", r));
  s.url = `http://127.0.0.1:${s.server.address().port}/reports`;
  return s;
}

async function report(app, text) {
  await taps(app, "impostazioni", "report");
  await app.page.fill("[data-part=descrizione]", text);
  await taps(app, "invia");
  await app.wait();
  return app.dump();
}

test("a report is sent as text and a picture of the screen before, and leaves the outbox", { skip: skipWeb }, async () => {
  const s = await service();
  try {
    await withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      const d = await report(app, "Il tasto √ non va");
      assert.equal(d.parts.stato.text, "✓");
      assert.equal(d.parts.descrizione.visible, true);
      assert.equal(s.taken.length, 1);
      const { type, body } = s.taken[0];
      assert.match(type, /^multipart\/form-data/);
      assert.ok(body.includes(Buffer.from('name="description"')));
      assert.ok(body.includes(Buffer.from("Il tasto √ non va")));
      assert.ok(body.includes(Buffer.from('filename="screen.png"')));
      assert.ok(body.includes(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])), "a PNG");
      assert.deepEqual(await app.page.evaluate(() => window.__proporzioni.outbox()), []);
    });
  } finally {
    s.server.close();
  }
});

test("a refused report stays in the outbox and goes after a reload", { skip: skipWeb }, async () => {
  const s = await service();
  s.status = 503;
  try {
    await withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      const d = await report(app, "Prima segnalazione");
      assert.equal(d.parts.stato.text, FAILED);
      assert.deepEqual(await app.page.evaluate(() => window.__proporzioni.outbox()), ["Prima segnalazione"]);
      s.status = 200;
      await app.reload();
      await app.wait();
      assert.equal(s.taken.length, 1);
      assert.ok(s.taken[0].body.includes(Buffer.from("Prima segnalazione")));
      assert.deepEqual(await app.page.evaluate(() => window.__proporzioni.outbox()), []);
    });
  } finally {
    s.server.close();
  }
});

test("a redirect is not followed: the report stays", { skip: skipWeb }, async () => {
  const elsewhere = await service();
  const s = await service();
  s.server.removeAllListeners("request");
  s.server.on("request", (req, res) => {
    res.writeHead(307, { Location: elsewhere.url, "Access-Control-Allow-Origin": "*" }).end();
  });
  try {
    await withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      const d = await report(app, "Segreta");
      assert.equal(d.parts.stato.text, FAILED);
      assert.equal(elsewhere.taken.length, 0);
      assert.deepEqual(await app.page.evaluate(() => window.__proporzioni.outbox()), ["Segreta"]);
    });
  } finally {
    s.server.close();
    elsewhere.server.close();
  }
});
