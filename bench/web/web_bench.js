// Serves the page's folder on a free port, opens bench.html in headless Chromium and prints
// the figures it measures. Usage: node web_bench.js SITE_FOLDER
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const site = process.argv[2];
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml"};

const server = http.createServer((request, response) => {
  const file = path.join(site, new URL(request.url, "http://x").pathname);
  if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
  response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream"});
  response.end(fs.readFileSync(file));
});

server.listen(0, "127.0.0.1", async () => {
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--headless=new", "--disable-gpu", "--disable-background-networking"],
  });
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/bench.html`);
    await page.waitForFunction(() => document.body.dataset.results, {timeout: 120000});
    console.log(JSON.stringify(JSON.parse(await page.evaluate(() => document.body.dataset.results)), null, 2));
  } finally {
    await browser.close();
    server.close();
  }
});
