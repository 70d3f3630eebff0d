// Runs a script of the phone app's script language against the web app,
// with the phone app's dump lines and exit codes: 0 at the end, 1 when a
// line fails (the message names the line), 2 for a usage error.
//
//   node run_script.mjs --script FILE [--dump OUT.jsonl] [--size WxH]
//                       [--lang LOCALE] [--profile DIR] [--developer]
import { readFileSync, writeFileSync, appendFileSync, statSync, accessSync, constants } from "node:fs";
import path from "node:path";
import { openApp, AppError } from "./driver.mjs";

const USAGE = "usage: web.sh --script FILE [--dump OUT.jsonl] [--size WxH] [--lang LOCALE] [--profile DIR]";
const MIN_SIDE = 200;
const MAX_SIDE = 4096;
const MAX_NAME = 200;

function usage(message) {
  process.stderr.write(message + "\n" + USAGE + "\n");
  process.exit(2);
}

// One line of reasonable length, without control characters.
function oneLine(text) {
  const cut = text.length > 80 ? text.slice(0, 80) + "..." : text;
  return cut.replace(/[\u0000-\u001f\u007f]/g, "?");
}

function parseSize(text) {
  const m = /^([0-9]+)x([0-9]+)$/.exec(text);
  if (!m) return null;
  const [w, h] = [Number(m[1]), Number(m[2])];
  return w >= MIN_SIDE && w <= MAX_SIDE && h >= MIN_SIDE && h <= MAX_SIDE ? [w, h] : null;
}

function writableFile(file) {
  try {
    if (file === "" || (statSync(file, { throwIfNoEntry: false })?.isDirectory() ?? false)) return false;
    accessSync(path.dirname(path.resolve(file)), constants.W_OK);
    return statSync(path.dirname(path.resolve(file))).isDirectory();
  } catch {
    return false;
  }
}

// Blank lines and comments do nothing; a command is its first word.
function commands(text) {
  const out = [];
  text.split("\n").forEach((raw, i) => {
    const line = raw.trim();
    if (line === "" || line.startsWith("#")) return;
    const space = line.indexOf(" ");
    out.push({ line: i + 1, name: space < 0 ? line : line.slice(0, space), arg: space < 0 ? "" : line.slice(space + 1).trim() });
  });
  return out;
}

// A script that cannot run as written is refused before its first line runs.
function check(list) {
  for (const c of list) {
    let fault = "";
    if (c.name === "tap") {
      if (c.arg === "" || c.arg.length > MAX_NAME || c.arg.includes(" ")) fault = "tap needs one control name";
    } else if (c.name === "key") {
      if (c.arg === "") fault = "key needs an argument";
    } else if (c.name === "shot") {
      if (c.arg === "" || !writableFile(c.arg)) fault = "shot needs a PNG file in a folder this user can write";
    } else if (c.name === "size") {
      if (!parseSize(c.arg)) fault = `size needs WxH with sides from ${MIN_SIDE} to ${MAX_SIDE}`;
    } else if (c.name === "theme") {
      if (c.arg !== "light" && c.arg !== "dark") fault = "theme is light or dark";
    } else if (c.name === "wait" || c.name === "dump" || c.name === "kill") {
      if (c.arg !== "") fault = `${c.name} takes no argument`;
    } else {
      fault = `unknown command "${oneLine(c.name)}"`;
    }
    if (fault) usage(`script line ${c.line}: ${fault}`);
  }
}

function options(argv) {
  const o = { size: [390, 844], lang: "it-IT", profile: null, script: null, dump: null, developer: false, reportEndpoint: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) usage(`${a} needs a value`);
      return argv[++i];
    };
    if (a === "--script") o.script = value();
    else if (a === "--dump") o.dump = value();
    else if (a === "--size") {
      const v = value();
      o.size = parseSize(v);
      if (!o.size) usage(`--size: "${oneLine(v)}" is not WxH with sides from ${MIN_SIDE} to ${MAX_SIDE}`);
    } else if (a === "--lang") {
      o.lang = value();
      if (!/^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8})*$/.test(o.lang)) usage(`--lang: "${oneLine(o.lang)}" is not a language tag`);
    } else if (a === "--profile") o.profile = value();
    else if (a === "--report-endpoint") o.reportEndpoint = value();
    else if (a === "--developer") o.developer = true;
    else usage(`unknown option "${oneLine(a)}"`);
  }
  if (!o.script) usage("--script FILE is needed");
  return o;
}

async function main() {
  const o = options(process.argv.slice(2));
  let text;
  try {
    text = readFileSync(o.script, "utf8");
  } catch {
    usage("cannot read the script " + oneLine(o.script));
  }
  const list = commands(text);
  check(list);
  if (o.dump !== null) {
    if (!writableFile(o.dump)) usage("cannot write the dump " + oneLine(o.dump));
    writeFileSync(o.dump, "");
  }

  let app;
  try {
    app = await openApp({ size: o.size, lang: o.lang, profile: o.profile, developer: o.developer, reportEndpoint: o.reportEndpoint, onLog: (l) => process.stderr.write(l + "\n") });
  } catch (e) {
    process.stderr.write(`cannot start the web app: ${e.message}\n`);
    process.exit(1);
  }
  let line = 0;
  try {
    for (let i = 0; i < list.length; i++) {
      const c = list[i];
      line = c.line;
      if (c.name === "tap") await app.tap(c.arg);
      else if (c.name === "key") await app.key(c.arg);
      else if (c.name === "size") await app.size(...parseSize(c.arg));
      else if (c.name === "theme") await app.theme(c.arg);
      else if (c.name === "wait") await app.wait();
      else if (c.name === "shot") await app.shot(c.arg);
      else if (c.name === "dump") {
        const d = await app.dump();
        if (o.dump !== null) appendFileSync(o.dump, JSON.stringify(d) + "\n");
      } else if (c.name === "kill") {
        await app.kill();
        process.exit(137);
      }
      // A kill lands the moment the line before it returned, before it settles.
      if (i + 1 < list.length && list[i + 1].name === "kill") {
        await app.kill();
        process.exit(137);
      }
      await app.settle();
    }
  } catch (e) {
    process.stderr.write(`script line ${line}: ${e instanceof AppError ? e.message : "the browser failed: " + oneLine(String(e.message))}\n`);
    await app.close();
    process.exit(1);
  }
  await app.close();
  process.exit(0);
}

main();
