// The page's cost to the machine: Chromium's processor time (every process of the browser)
// while the page runs at its default pace, against a minimal page that puts a same-sized
// picture on a canvas at every animation frame, in alternating rounds in the same browser.
// Usage: node web_power.js SITE_FOLDER MINIMAL_PAGE [ROUNDS, default 5] [SECONDS, default 6]
// BEFORE_SITE may name an older build's folder: its page then takes its turn in every round too.
// PAGE_QUERY replaces the page's link parameters (default zoom=1); SETTLE_MS is how long each
// page runs before it is measured (default 2000).
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const site = path.resolve(process.argv[2]);
const before = process.env.BEFORE_SITE ? path.resolve(process.env.BEFORE_SITE) : "";
const minimal = path.resolve(process.argv[3]);
const rounds = Number(process.argv[4] || 5);
const seconds = Number(process.argv[5] || 6);
// How long each page runs before it is measured: Chromium compiles the page's WebAssembly again,
// optimised, in the background once its functions have run a while.
const settleMs = Number(process.env.SETTLE_MS || 2000);
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
               ".css": "text/css", ".json": "application/json", ".svg": "image/svg+xml"};

// Serves root (and the minimal page) over http; each site gets a server, an origin, of its own,
// so that the page's service worker of one never answers for the other.
function serve(root) {
  return http.createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname;
    const file = name === "/minimal.html" ? minimal : path.join(root, name);
    if (!file.startsWith(root) && file !== minimal || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream"});
    response.end(fs.readFileSync(file));
  });
}
const server = serve(site);
const beforeServer = serve(before || site);

// The process ids of pid and all its descendants.
function tree(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch (e) { /* gone meanwhile */ }
  }
  const all = [];
  for (let queue = [pid]; queue.length;) {
    const p = queue.pop();
    all.push(p);
    queue.push(...(children.get(p) || []));
  }
  return all;
}

// Processor seconds used by the browser's processes, to the nanosecond (every thread's
// scheduler account). Read after the page has loaded and settled, so that no process starts or
// ends between two readings.
function cpuSeconds(pid) {
  let ns = 0;
  for (const p of tree(pid)) {
    try {
      for (const task of fs.readdirSync(`/proc/${p}/task`))
        ns += Number(fs.readFileSync(`/proc/${p}/task/${task}/schedstat`, "utf8").split(" ")[0]);
    } catch (e) { /* gone meanwhile */ }
  }
  return ns * 1e-9;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

const listening = (s) => new Promise((resolve) => s.listen(0, "127.0.0.1", resolve));

Promise.all([listening(server), listening(beforeServer)]).then(async () => {
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--headless=new", "--disable-gpu", "--disable-background-networking",
           "--force-device-scale-factor=1", "--window-size=1280,800"],
  });
  const pid = browser.process().pid;
  const base = `http://127.0.0.1:${server.address().port}`;
  // The page as a visitor opens it, at one screen pixel per scene pixel like the minimal page.
  const query = process.env.PAGE_QUERY || "zoom=1";
  const pages = {velox: `${base}/index.html?${query}`, minimal: `${base}/minimal.html`};
  if (before) pages.before = `http://127.0.0.1:${beforeServer.address().port}/index.html?${query}`;
  const shares = {velox: [], minimal: [], before: []};
  const ratios = [], beforeRatios = [];
  try {
    const measure = async (which) => {
      const page = await browser.newPage();
      await page.setViewport({width: 1280, height: 800});
      await page.goto(pages[which]);
      await sleep(settleMs);  // loaded, compiled and settled
      const cpuBefore = cpuSeconds(pid);
      const start = process.hrtime.bigint();
      await sleep(seconds * 1000);
      const share = 100 * (cpuSeconds(pid) - cpuBefore) / (Number(process.hrtime.bigint() - start) * 1e-9);
      await page.close();
      await sleep(500);
      shares[which].push(share);
      return share;
    };
    for (let round = 1; round <= rounds; ++round) {
      // Which goes first alternates, so that a change in the machine's load falls on both.
      const order = Object.keys(pages);
      if (round % 2 === 0) order.reverse();
      const result = {};
      for (const which of order) result[which] = await measure(which);
      ratios.push(result.velox / result.minimal);
      let line = `round ${round}: share of a core, Chromium: page ${result.velox.toFixed(1)} %, ` +
                 `minimal page ${result.minimal.toFixed(1)} % (${ratios.at(-1).toFixed(2)} x)`;
      if (before) {
        beforeRatios.push(result.before / result.minimal);
        line += `, before ${result.before.toFixed(1)} % (${beforeRatios.at(-1).toFixed(2)} x)`;
      }
      console.log(line);
    }
    const summary = (label, v) => `${label} ${median(v).toFixed(2)} x (rounds ` +
        `${Math.min(...v).toFixed(2)}-${Math.max(...v).toFixed(2)})`;
    console.log(`median: page ${median(shares.velox).toFixed(1)} %, minimal page ` +
                `${median(shares.minimal).toFixed(1)} %; ${summary("page / minimal", ratios)}` +
                (before ? `; before ${median(shares.before).toFixed(1)} %, ${summary("before / minimal", beforeRatios)}` : ""));
  } finally {
    await browser.close();
    server.close();
    beforeServer.close();
  }
});
