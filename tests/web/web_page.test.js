// The page in a real browser against the desktop program: the same pixels, readings, tables
// and diagrams for the same frames. One headless Chromium, one page per case.
// Environment: VELOX_SITE (the page's folder), VELOX_PROGRAM (the desktop's Velox).
"use strict";

const {test, before, after} = require("node:test");
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const {PNG} = require("pngjs");
const puppeteer = require("puppeteer-core");

const site = process.env.VELOX_SITE;
const program = process.env.VELOX_PROGRAM;
const work = fs.mkdtempSync(path.join(os.tmpdir(), "velox-web-"));

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".json": "application/json", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

let server;
let origin;
let schoolOrigin;  // the same server by a name other than localhost: plain http, not secure
const servedOrigins = new Set();
let browser;
const requests = [];  // every URL any page asked for
const problems = [];  // console errors and uncaught exceptions, with the page's address

// A static server of the site folder alone, like a school's web server.
function siteServer() {
  return http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(site, name === "/" ? "index.html" : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream"});
    response.end(fs.readFileSync(file));
  });
}

function serve() {
  server = siteServer();
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    origin = `http://127.0.0.1:${server.address().port}`;
    schoolOrigin = `http://velox-school.test:${server.address().port}`;
    servedOrigins.add(origin).add(schoolOrigin);
    resolve();
  }));
}

before(async () => {
  await serve();
  browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--headless=new", "--disable-gpu", "--force-device-scale-factor=1",
           "--disable-background-networking", "--disable-component-update",
           "--disable-default-apps", "--disable-sync", "--no-first-run",
           "--disable-features=Translate,OptimizationHints,MediaRouter",
           "--host-resolver-rules=MAP velox-school.test 127.0.0.1"],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.rmSync(work, {recursive: true, force: true});
});

async function openPage(query, {width = 1280, height = 900, languages = null, scale = 1, at = origin,
                                before = null, started = true} = {}) {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: scale});
  const address = `${at}/index.html?${query}`;
  page.on("request", (request) => requests.push(request.url()));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`${address}: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`${address}: ${error.message}`));
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, "languages", {get: () => list});
      Object.defineProperty(navigator, "language", {get: () => list[0]});
    }, languages);
  }
  if (before) await before(page);
  await page.goto(address);
  if (!started) return page;
  await page.waitForFunction(() => document.body.dataset.ready === "1" || document.body.dataset.failed === "1");
  assert.equal(await page.evaluate(() => document.body.dataset.failed), undefined, `${address} failed to start`);
  return page;
}

// Runs the desktop program without a window; returns the folder its files went to.
let runs = 0;
// The program in English, or in another language with that language's locale (its decimal point).
const kLocales = {de: "de_DE.UTF-8", fr: "fr_FR.UTF-8", es: "es_ES.UTF-8"};
function desktopRun(args, language = "en") {
  const folder = path.join(work, `run${++runs}`);
  fs.mkdirSync(folder);
  const env = language === "en" ? {...process.env, LANGUAGE: "en"}
                                : {...process.env, LANGUAGE: language, LC_ALL: kLocales[language]};
  return {folder, filled: args.map((arg) => arg.replace("@", folder + path.sep)), env};
}
function desktop(args, language = "en") {
  const {folder, filled, env} = desktopRun(args, language);
  childProcess.execFileSync(program, filled, {env, stdio: ["ignore", "ignore", "inherit"]});
  return folder;
}
// The same while the browser works: the machine has a core for each.
function desktopMeanwhile(args) {
  const {folder, filled, env} = desktopRun(args);
  return new Promise((resolve, reject) => childProcess.execFile(program, filled, {env}, (error) => {
    if (error) reject(error); else resolve(folder);
  }));
}

// Clicks a download button and returns the file's text, as the user's browser saves it.
async function downloaded(page, buttonId, encoding = "utf8") {
  const folder = fs.mkdtempSync(path.join(work, "download-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior",
                     {behavior: "allow", downloadPath: folder, eventsEnabled: true});
  const done = new Promise((resolve) => session.on("Browser.downloadProgress", (event) => {
    if (event.state === "completed" || event.state === "canceled") resolve(event.state);
  }));
  await page.click(`#${buttonId}`);
  assert.equal(await done, "completed");
  const [name] = fs.readdirSync(folder);
  return fs.readFileSync(path.join(folder, name), encoding);
}

async function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("scene");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return {width: canvas.width, height: canvas.height, base64: btoa(text)};
  });
}

function firstDifference(actual, expected, width) {
  let count = 0;
  let first = null;
  for (let i = 0; i < expected.length; i += 4) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
      ++count;
      if (first === null) first = `(${(i / 4) % width}, ${Math.floor(i / 4 / width)})`;
    }
  }
  return count === 0 ? null : `${count} pixels differ, the first at ${first}`;
}

// --- The scene's pixels ---

// The step at which the ship starts its crossing again, from the desktop's readings: the first
// step whose frame number is not above the one before.
function restartStep(speed) {
  const folder = desktop(["--frames", "32761", "--speed", speed, "--save-readings", "@r.csv"]);
  const frames = fs.readFileSync(path.join(folder, "r.csv"), "utf8").trim().split("\n").slice(1)
      .map((line) => Number(line.split(",")[0]));
  const index = frames.findIndex((frame, i) => i > 0 && frame <= frames[i - 1]);
  return index < 0 ? 32760 : index + 1;
}

// The first frame, the middle of the first crossing, the step before and at its restart, and
// the frame counter's wrap (32760 steps and the one after).
const kPictureCases = [];
for (const speed of ["0.01", "0.6", "0.999"]) {
  const restart = restartStep(speed);
  const steps = new Set([1, Math.floor(restart / 2), restart - 1, restart, 32760, 32761]);
  for (const frames of steps) kPictureCases.push({speed, frames, theme: "dark"});
}
kPictureCases.push({speed: "0.6", frames: 1500, theme: "light"});

for (const {speed, frames, theme} of kPictureCases) {
  test(`the scene at ${speed}c after ${frames} frames (${theme}) has the desktop's pixels`, async () => {
    const [folder, page] = await Promise.all([
      desktopMeanwhile(["--frames", String(frames), "--speed", speed, "--theme", theme, "--save-picture", "@scene.png"]),
      openPage(`embed=1&paused=1&speed=${speed}&frames=${frames}&theme=${theme}`)]);
    const expected = PNG.sync.read(fs.readFileSync(path.join(folder, "scene.png")));
    const shown = await canvasPixels(page);
    const box = await (await page.$("#scene")).boundingBox();
    await page.close();
    assert.deepEqual([box.x, box.y], [0, 0], "embedded, the scene sits at the top left");
    assert.deepEqual([shown.width, shown.height], [expected.width, expected.height]);
    const actual = Buffer.from(shown.base64, "base64");
    assert.equal(firstDifference(actual, expected.data, expected.width), null);
  });
}

// The scene in the ship's frame, from the link (?scene=ship) and from its control: the
// desktop's --scene-frame ship picture and readings table of the same steps.
for (const {speed, frames} of [{speed: "0.01", frames: 20000}, {speed: "0.6", frames: 1500}, {speed: "0.999", frames: 900}]) {
  test(`the ship's frame at ${speed}c after ${frames} frames has the desktop's pixels and readings`, async () => {
    const [folder, page] = await Promise.all([
      desktopMeanwhile(["--frames", String(frames), "--speed", speed, "--scene-frame", "ship",
                        "--save-picture", "@scene.png", "--save-readings", "@r.csv"]),
      openPage(`size=541x279&paused=1&speed=${speed}&frames=${frames}&scene=ship&panel=readings`)]);
    const expected = PNG.sync.read(fs.readFileSync(path.join(folder, "scene.png")));
    const shown = await canvasPixels(page);
    const copied = await copiedReadings(page);
    await page.close();
    assert.deepEqual([shown.width, shown.height], [expected.width, expected.height]);
    assert.equal(firstDifference(Buffer.from(shown.base64, "base64"), expected.data, expected.width), null);
    const csv = fs.readFileSync(path.join(folder, "r.csv"), "utf8");
    assert.deepEqual(readingsFromText(copied), readingsFromCsv(csv));
    assert.ok(copied.includes("scene_frame\tship"), copied);
  });
}

test("the ship's frame control turns the scene to the ship's frame and back to the parked one", async () => {
  const folder = desktop(["--frames", "700", "--speed", "0.6", "--save-picture", "@parked.png"]);
  const shipFolder = desktop(["--frames", "700", "--speed", "0.6", "--scene-frame", "ship", "--save-picture", "@ship.png"]);
  const page = await openPage("size=541x279&paused=1&speed=0.6&frames=700");
  const pictures = [];
  for (let i = 0; i < 3; ++i) {
    pictures.push(Buffer.from((await canvasPixels(page)).base64, "base64"));
    if (i < 2) await page.click("#ship-scene");
  }
  await page.close();
  const parked = PNG.sync.read(fs.readFileSync(path.join(folder, "parked.png")));
  const ship = PNG.sync.read(fs.readFileSync(path.join(shipFolder, "ship.png")));
  assert.equal(firstDifference(pictures[0], parked.data, parked.width), null, "parked at first");
  assert.equal(firstDifference(pictures[1], ship.data, ship.width), null, "the ship's frame");
  assert.equal(firstDifference(pictures[2], parked.data, parked.width), null, "parked again");
});

test("Save picture downloads the desktop's --save-picture pixels as PNG", async () => {
  const folder = desktop(["--frames", "2500", "--speed", "0.9", "--save-picture", "@scene.png"]);
  const expected = PNG.sync.read(fs.readFileSync(path.join(folder, "scene.png")));
  const page = await openPage("paused=1&speed=0.9&frames=2500");
  const saved = PNG.sync.read(await downloaded(page, "save-png", null));
  await page.close();
  assert.deepEqual([saved.width, saved.height], [expected.width, expected.height]);
  assert.equal(firstDifference(saved.data, expected.data, expected.width), null);
});

test("on a phone the scene is laid out narrower, with the desktop's pixels at that size", async () => {
  const page = await openPage("paused=1&speed=0.6&frames=1500", {width: 360, height: 640});
  const shown = await canvasPixels(page);
  await page.close();
  assert.ok(shown.width < 360, `the scene is ${shown.width} px wide`);
  const folder = desktop(["--frames", "1500", "--speed", "0.6", "--size", `${shown.width}x${shown.height}`,
                          "--save-picture", "@scene.png"]);
  const expected = PNG.sync.read(fs.readFileSync(path.join(folder, "scene.png")));
  assert.equal(firstDifference(Buffer.from(shown.base64, "base64"), expected.data, expected.width), null);
});

// --- Readings ---

function readingsFromText(text) {
  return text.trim().split("\n").map((line) => line.split("\t").slice(0, 2).join("="));
}

// The readings of the desktop's last step.
function readingsFromCsv(csv) {
  const lines = csv.trim().split("\n");
  const names = lines[0].split(",");
  const row = lines[lines.length - 1].split(",");
  return names.map((name, i) => `${name}=${row[i]}`);
}

async function copiedReadings(page) {
  await page.click("#copy");
  return page.evaluate(() => document.getElementById("copy").dataset.copied);
}

async function typeSpeed(page, field, text) {
  await page.click(`#${field}`);
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
}

// Each case starts paused after 700 steps (or start) at 0.3c (or from) and does what a user
// does; the desktop then takes as many steps at the speed that results.
const kReadingsCases = [
  {name: "typed v/c 0.8", act: (page) => typeSpeed(page, "ratio-field", "0.8"), speed: "0.8", steps: 700},
  {name: "typed gamma 1.25", act: (page) => typeSpeed(page, "gamma-field", "1.25"),
   speed: String(Math.sqrt(1 - 1 / (1.25 * 1.25))), steps: 700},
  {name: "Home key (fastest)", act: (page) => page.keyboard.press("Home"), speed: "0.999", steps: 700},
  {name: "End key (slowest)", act: (page) => page.keyboard.press("End"), speed: "0.01", steps: 700},
  {name: "Left and Down arrows into the clamp at 0.01c", from: "0.05", speed: "0.01", steps: 700,
   act: async (page) => { await page.keyboard.press("ArrowLeft"); await page.keyboard.press("ArrowDown"); }},
  {name: "the Slower ship button into the clamp at 0.01c", from: "0.0101", speed: "0.01", steps: 700,
   act: async (page) => { for (let i = 0; i < 4; ++i) await page.click("#slower"); }},
  {name: "two steps forward and one back", start: 698, speed: "0.3", steps: 699,
   act: async (page) => { await page.keyboard.press("."); await page.keyboard.press("."); await page.keyboard.press(","); }},
  {name: "the step forward button", start: 699, speed: "0.3", steps: 700, act: (page) => page.click("#forward")},
];

for (const c of kReadingsCases) {
  test(`Copy readings after ${c.name} gives the desktop's readings of the frame`, async () => {
    const page = await openPage(`paused=1&speed=${c.from || "0.3"}&frames=${c.start || 700}&panel=readings`);
    await page.focus("#scene");
    await c.act(page);
    const copied = await copiedReadings(page);
    await page.close();
    const folder = desktop(["--frames", String(c.steps), "--speed", c.speed, "--save-readings", "@r.csv"]);
    const csv = fs.readFileSync(path.join(folder, "r.csv"), "utf8");
    assert.deepEqual(readingsFromText(copied), readingsFromCsv(csv));
  });
}

test("a typed speed out of range or not a number is refused with the reason and changes nothing", async () => {
  const page = await openPage("paused=1&speed=0.3&frames=50&panel=readings");
  const before = await copiedReadings(page);
  const messages = [];
  for (const [field, text] of [["ratio-field", "1.5"], ["ratio-field", "fast"], ["gamma-field", "0.5"], ["ratio-field", " "]]) {
    await page.$eval(`#${field}`, (input) => { input.value = ""; });
    await typeSpeed(page, field, text);
    messages.push(await page.$eval("#speed-message", (p) => p.textContent));
  }
  const after = await copiedReadings(page);
  await page.close();
  assert.deepEqual(messages, ["v/c must be from 0.01 to 0.999.", "\"fast\" is not a number.",
                              "γ must be from 1.00005 to 22.3663.", "Type a value for v/c."]);
  assert.equal(after, before);
});

test("the crossing's readings download as the desktop's --save-readings table", async () => {
  const page = await openPage("paused=1&speed=0.6&frames=400&panel=readings");
  const table = await downloaded(page, "save-csv");
  await page.close();
  const folder = desktop(["--frames", "400", "--speed", "0.6", "--save-readings", "@r.csv"]);
  assert.equal(table, fs.readFileSync(path.join(folder, "r.csv"), "utf8"));
});

// --- The spacetime diagram ---

function translation(language, context, text) {
  const catalog = JSON.parse(fs.readFileSync(path.join(site, "i18n", `${language}.json`), "utf8"));
  return catalog[context][text];
}

// The command line writes its diagram in the user's language, placing the labels by their
// translated widths; the page hands its language to the same writer.
const kDiagramCases = [
  {language: "en", frame: "parked", speed: "0.6", frames: 3000},
  {language: "en", frame: "ship", speed: "0.9", frames: 2000},
  {language: "en", frame: "ship", speed: "0.3", frames: 12000},
  {language: "de", frame: "parked", speed: "0.6", frames: 3000},
  {language: "fr", frame: "ship", speed: "0.9", frames: 2000},
  // The calibration grid, from the link (grid=1) and from the command line (--diagram-grid).
  {language: "de", frame: "parked", speed: "0.6", frames: 3000, grid: true},
  {language: "en", frame: "ship", speed: "0.9", frames: 2000, grid: true},
];

for (const c of kDiagramCases) {
  test(`the diagram in the ${c.frame} frame (${c.language}${c.grid ? ", grid" : ""}) is the desktop's --save-diagram SVG`, async () => {
    const page = await openPage(`paused=1&speed=${c.speed}&frames=${c.frames}&panel=diagram&frame=${c.frame}&lang=${c.language}` +
                                (c.grid ? "&grid=1" : ""));
    const svg = await downloaded(page, "save-svg");
    const gridShown = await page.$eval("#diagram-grid", (box) => box.checked);
    const gridLines = await page.$$eval("#diagram svg line.grid", (lines) => lines.length);
    const shownTitle = await page.$eval("#diagram svg title", (title) => title.textContent);
    await page.close();
    const folder = desktop(["--frames", String(c.frames), "--speed", c.speed, "--save-diagram", "@d.svg",
                            "--diagram-frame", c.frame].concat(c.grid ? ["--diagram-grid"] : []), c.language);
    assert.equal(svg, fs.readFileSync(path.join(folder, "d.svg"), "utf8"));
    assert.equal(gridShown, Boolean(c.grid));
    assert.equal(gridLines > 0, Boolean(c.grid));
    const title = `Velox spacetime diagram, ${c.frame} frame`;
    assert.equal(shownTitle, c.language === "en" ? title : translation(c.language, "velox::SpacetimeDiagram", title));
  });
}

// --- Languages ---

test("the page follows the browser's language, and lang= overrides it", async () => {
  const following = await openPage("paused=1&speed=0.5", {languages: ["es-ES", "es"]});
  const spanish = await following.$eval("#speed-text", (span) => span.textContent);
  const chosen = await following.$eval("#language", (select) => select.value);
  await following.close();
  const asked = await openPage("paused=1&speed=0.5&lang=de", {languages: ["es-ES", "es"]});
  const german = await asked.$eval("#speed-text", (span) => span.textContent);
  await asked.select("#language", "fr");
  await asked.waitForFunction(() => document.documentElement.lang === "fr");
  const french = await asked.$eval("#speed-text", (span) => span.textContent);
  await asked.close();
  assert.equal(chosen, "es");
  // With the language's decimal separator, as the desktop's status bar in that locale.
  assert.equal(spanish, translation("es", "velox::Scene", "Relative Velocity: ") + "0,5");
  assert.equal(german, translation("de", "velox::Scene", "Relative Velocity: ") + "0,5");
  assert.equal(french, translation("fr", "velox::Scene", "Relative Velocity: ") + "0,5");
});

// --- Layout and accessibility ---

for (const [width, height] of [[360, 640], [1920, 1080]]) {
  test(`at ${width}x${height} everything fits the width and every control is named and reachable`, async () => {
    const page = await openPage("paused=1&panel=readings,diagram", {width, height});
    const layout = await page.evaluate(() => {
      const unnamed = [];
      for (const control of document.querySelectorAll("button, input, select")) {
        const named = control.getAttribute("aria-label") || (control.labels && control.labels.length) ||
                      control.textContent.trim();
        if (!named) unnamed.push(control.id || control.outerHTML);
      }
      const touch = [...document.querySelectorAll("#touch button")].map((button) => {
        const box = button.getBoundingClientRect();
        return {id: button.id, height: box.height, width: box.width, right: box.right};
      });
      return {scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth, unnamed, touch};
    });
    const livePaused = await page.$eval("#readings", (list) => list.getAttribute("aria-live"));
    // Keyboard only: Tab reaches the pause button, and Enter on it pauses or resumes.
    let focused = "";
    for (let i = 0; i < 40 && focused !== "pause"; ++i) {
      await page.keyboard.press("Tab");
      focused = await page.evaluate(() => document.activeElement.id);
    }
    await page.keyboard.press("Enter");
    const paceText = await page.$eval("#pace-text", (span) => span.textContent);
    const liveRunning = await page.$eval("#readings", (list) => list.getAttribute("aria-live"));
    await page.close();
    assert.ok(layout.scrollWidth <= layout.innerWidth, `the page is ${layout.scrollWidth} px wide`);
    assert.deepEqual(layout.unnamed, []);
    assert.equal(layout.touch.length, 5);
    for (const button of layout.touch) {
      assert.ok(button.height >= 44 && button.width >= 44, `${button.id} is large enough for a finger`);
      assert.ok(button.right <= width, `${button.id} is on screen`);
    }
    assert.equal(focused, "pause");
    assert.equal(paceText, "200 frames per second", "Enter on the pause button resumed");
    assert.deepEqual([livePaused, liveRunning], ["polite", "off"], "the readings are announced only when paused");
  });
}

test("full screen zooms the scene to fit, and leaving it brings the chosen zoom back", async () => {
  const page = await openPage("paused=1&zoom=2", {width: 1920, height: 1080});
  // The page changes its zoom on the fullscreenchange event, which may come a frame after
  // fullscreenElement changes: wait for the event itself, whose listener here, added after the
  // page's, runs after it.
  await page.evaluate(() => {
    window.fullscreenChanged = new Promise(resolve =>
      document.addEventListener("fullscreenchange", resolve, {once: true}));
  });
  await page.click("#fullscreen");
  await page.evaluate(() => window.fullscreenChanged);
  const inside = await page.evaluate(() => [document.getElementById("zoom").value,
                                            document.getElementById("scene").style.width]);
  await page.evaluate(() => new Promise(resolve => {
    document.addEventListener("fullscreenchange", resolve, {once: true});
    document.exitFullscreen();
  }));
  const outside = await page.evaluate(() => [document.getElementById("zoom").value,
                                             document.getElementById("scene").style.width]);
  await page.close();
  assert.equal(inside[0], "fit");
  assert.match(inside[1], /^(1623|1082)px$/, "a whole zoom of the 541 px scene");
  assert.deepEqual(outside, ["2", "1082px"]);
});

test("the folder is small and has what a home screen needs", () => {
  let total = 0;
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
      const full = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(full); else total += fs.statSync(full).size;
    }
  };
  walk(site);
  assert.ok(total < 1000000, `the folder holds ${total} bytes`);
  const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
  for (const icon of manifest.icons) assert.ok(fs.existsSync(path.join(site, icon.src)), icon.src);
});

// --- Whole zooms, failures said, and what a link asked for ---

// The zoom the canvas is drawn at: screen (device) pixels per scene pixel, across and down.
async function shownZoom(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("scene");
    const box = canvas.getBoundingClientRect();
    return {across: box.width * devicePixelRatio / canvas.width, down: box.height * devicePixelRatio / canvas.height,
            sceneWidth: canvas.width, zoomNote: document.getElementById("zoom-note").textContent};
  });
}

const kZoomCases = [
  {width: 360, height: 640, query: "", zoom: 1, fits: true},
  {width: 360, height: 640, query: "zoom=2", zoom: 1, fits: false},
  {width: 360, height: 640, scale: 2, query: "zoom=2", zoom: 2, fits: true},
  {width: 1280, height: 900, query: "zoom=8", zoom: 6, fits: false},
  {width: 1280, height: 900, query: "zoom=2", zoom: 2, fits: true},
  {width: 1920, height: 1080, query: "", zoom: 3, fits: true},
];

for (const c of kZoomCases) {
  test(`at ${c.width}x${c.height}${c.scale ? ` (${c.scale} device pixels a pixel)` : ""} ?${c.query} draws a whole zoom of ${c.zoom}`, async () => {
    const page = await openPage(`paused=1&${c.query}`, {width: c.width, height: c.height, scale: c.scale || 1});
    const shown = await shownZoom(page);
    await page.close();
    assert.deepEqual([shown.across, shown.down], [c.zoom, c.zoom]);
    assert.ok(shown.sceneWidth * shown.across <= c.width * (c.scale || 1), "the scene fits the screen's width");
    if (c.fits) assert.equal(shown.zoomNote, "");
    else assert.equal(shown.zoomNote, `${c.query.slice(5)}× does not fit this window; the scene is shown at ${c.zoom}×.`);
  });
}

test("bad link values are said in one line with what was taken; lang takes any case and a region", async () => {
  const page = await openPage("speed=abc&zoom=99&paused=true&lang=EN-gb&frames=-5&pace=7");
  const said = await page.evaluate(() => ({note: document.getElementById("link-note").textContent,
                                           shown: !document.getElementById("notes").hidden,
                                           language: document.documentElement.lang,
                                           speed: document.getElementById("speed-text").textContent,
                                           pace: document.getElementById("pace-text").textContent}));
  await page.close();
  assert.equal(said.note, "Link values not understood, taken instead: paused=true → 0; zoom=99 → fit; " +
                          "pace=7 → 200; speed=abc → 0.6; frames=-5 → 0.");
  assert.ok(said.shown);
  assert.deepEqual([said.language, said.speed, said.pace], ["en", "Relative Velocity: 0.6", "200 frames per second"]);
  for (const [asked, language, noted] of [["DE", "de", ""], ["de-AT", "de", ""], ["Fr_CA", "fr", ""],
                                          ["xx", "en", "lang=xx → en"]]) {
    const other = await openPage(`paused=1&lang=${asked}&speed=1.5`, {languages: ["en-US"]});
    const [shownLanguage, note] = await other.evaluate(() => [document.documentElement.lang,
                                                             document.getElementById("link-note").textContent]);
    await other.close();
    assert.equal(shownLanguage, language, `lang=${asked}`);
    assert.ok(note.includes("speed=1.5 → 0.999"), note);
    assert.equal(note.includes("lang="), noted !== "", note);
    if (noted) assert.ok(note.includes(noted), note);
  }
});

test("a link's long run shows its progress, and a run over the desktop's limit is refused with the limit", async () => {
  const page = await openPage("paused=1&frames=1000000", {started: false});
  await page.waitForFunction(() => !document.getElementById("progress").hidden &&
                             document.getElementById("progress-bar").value > 0, {timeout: 10000});
  const progress = await page.evaluate(() => ({text: document.getElementById("progress-text").textContent,
                                               max: document.getElementById("progress-bar").max,
                                               ready: document.body.dataset.ready}));
  await page.close();
  assert.match(progress.text, /^Running \d+ of the link's 1000000 frames…$/);
  assert.equal(progress.max, 1000000);
  assert.equal(progress.ready, undefined);
  const refused = await openPage("paused=1&frames=1000001&panel=readings");
  const [note, readings] = await refused.evaluate(() => [document.getElementById("link-note").textContent,
                                                          document.getElementById("readings").textContent]);
  await refused.close();
  assert.equal(note, "Link values not understood, taken instead: frames=1000001 → 0. A link runs at most 1000000 frames.");
  assert.match(readings, /Animation frame[01](?!\d)/, "no steps were run");
});

// Whether an element is drawn at all, and where its top is.
function drawn(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 ? Math.round(box.top) : null;
  });
}

test("without WebAssembly the page says so and shows no dead controls", async () => {
  const page = await openPage("", {started: false, before: (p) => p.evaluateOnNewDocument(() => { delete window.WebAssembly; })});
  await page.waitForFunction(() => document.body.dataset.failed === "1" && !document.getElementById("failure").hidden);
  const message = await page.$eval("#failure", (p) => p.textContent);
  const shown = await Promise.all(["#failure", "#scene", "#pause", "#show-readings", "#save-png"].map((s) => drawn(page, s)));
  await page.close();
  assert.equal(message, "Velox needs WebAssembly, which this browser does not offer or has turned off.");
  assert.ok(shown[0] !== null && shown[0] < 100, "the message is at the top");
  assert.deepEqual(shown.slice(1), [null, null, null, null]);
});

test("with JavaScript off the notice is at the top and no control is shown", async () => {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 900});
  await page.setJavaScriptEnabled(false);
  await page.goto(`${origin}/index.html`);
  const shown = await Promise.all(["#no-script", "#bar", "#scene", "#status"].map((s) => drawn(page, s)));
  const notice = await page.$eval("#no-script", (p) => p.textContent);
  await page.close();
  assert.equal(notice, "Velox needs JavaScript and WebAssembly.");
  assert.ok(shown[0] !== null && shown[0] < 50, `the notice's top is at ${shown[0]}`);
  assert.deepEqual(shown.slice(1), [null, null, null]);
});

test("on a plain-http school server Copy readings offers the readings selected", async () => {
  const page = await openPage("paused=1&frames=300&panel=readings", {at: schoolOrigin});
  const secure = await page.evaluate(() => [window.isSecureContext, typeof navigator.clipboard]);
  await page.click("#copy");
  const offered = await page.evaluate(() => {
    const text = document.getElementById("copy-text");
    return {open: document.getElementById("copy-dialog").open, focused: document.activeElement === text,
            selected: text.value.slice(text.selectionStart, text.selectionEnd), copied: document.getElementById("copy").dataset.copied,
            said: document.getElementById("copy-dialog-text").textContent};
  });
  await page.click("#copy-close");
  const closed = await page.$eval("#copy-dialog", (dialog) => dialog.open);
  await page.close();
  assert.deepEqual(secure, [false, "undefined"]);
  assert.ok(offered.open && offered.focused);
  assert.match(offered.copied, /^frame\t\d+\t/);
  assert.equal(offered.selected, offered.copied);
  assert.match(offered.said, /cannot reach the clipboard/);
  assert.equal(closed, false);
});

test("header buttons, fields, lists, boxes and radios are a finger's size, a box's whole label ticks it", async () => {
  const page = await openPage("paused=1&panel=readings,diagram", {width: 360, height: 640});
  const small = await page.evaluate(() => {
    const targets = [...document.querySelectorAll("button, select, input[type=text]"),
                     ...[...document.querySelectorAll("input[type=checkbox], input[type=radio]")].map((box) => box.closest("label"))];
    return targets.filter((element) => element.getClientRects().length > 0)
        .map((element) => [element.id || element.textContent.trim(), element.getBoundingClientRect()])
        .filter(([, box]) => box.height < 44 || box.width < 44).map(([name, box]) => `${name}: ${box.width}x${box.height}`);
  });
  const label = await (await page.$("#light")).evaluateHandle((box) => box.closest("label"));
  const box = await label.boundingBox();
  await page.mouse.click(box.x + 1, box.y + 1);
  const ticked = await page.$eval("#light", (input) => input.checked);
  await page.close();
  assert.deepEqual(small, []);
  assert.ok(ticked, "a tap at the label's corner ticks the box");
});

test("on a 320 px phone the diagram can be shown at its full size and scrolled", async () => {
  const page = await openPage("paused=1&frames=2000&panel=diagram", {width: 320, height: 640});
  const measure = () => page.evaluate(() => {
    const holder = document.getElementById("diagram");
    return {shown: holder.querySelector("svg").getBoundingClientRect().width,
            natural: Number(holder.querySelector("svg").getAttribute("width")),
            scrolls: holder.scrollWidth > holder.clientWidth,
            pageWidth: document.documentElement.scrollWidth, pressed: document.getElementById("diagram-size").getAttribute("aria-pressed")};
  });
  const fitted = await measure();
  await page.click("#diagram");
  const full = await measure();
  await page.click("#diagram-size");
  const again = await measure();
  await page.close();
  assert.ok(fitted.shown < 320 && !fitted.scrolls, `fitted to ${fitted.shown} px`);
  assert.deepEqual([full.shown, full.scrolls, full.pressed], [full.natural, true, "true"]);
  assert.ok(full.pageWidth <= 320, "the diagram scrolls, not the page");
  assert.deepEqual([again.shown, again.pressed], [fitted.shown, "false"]);
});

test("after a first visit the page works offline", async () => {
  const own = siteServer();
  await new Promise((resolve) => own.listen(0, "127.0.0.1", resolve));
  const address = `http://127.0.0.1:${own.address().port}`;
  servedOrigins.add(address);
  const page = await openPage("paused=1&frames=500&lang=de", {at: address});
  await page.evaluate(() => navigator.serviceWorker.ready);
  const online = await page.$eval("#speed-text", (span) => span.textContent);
  await page.setOfflineMode(true);
  own.closeAllConnections();
  await new Promise((resolve) => own.close(resolve));
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === "1" || document.body.dataset.failed === "1");
  const [failed, language, offline] = await page.evaluate(() => [document.body.dataset.failed || "", document.documentElement.lang,
                                                                 document.getElementById("speed-text").textContent]);
  await page.evaluate(() => navigator.serviceWorker.getRegistrations().then((all) => Promise.all(all.map((r) => r.unregister()))));
  await page.close();
  assert.equal(failed, "");
  assert.equal(language, "de");
  assert.equal(offline, online, "the scene runs offline in the language chosen");
});

// Time dilation read off the clocks (the desktop's 1/γ row) follows the clocks, with the
// desktop's tooltips; at 0.6c after 400 steps the parked clocks show 401 ns and γ = 1.25.
test("the readings show the desktop's 1/γ row and its tooltips, in the page's language", async () => {
  const rows = async (language) => {
    const page = await openPage(`paused=1&speed=0.6&frames=400&panel=readings&lang=${language}`);
    const shown = await page.$$eval("#readings dt", (terms) => terms.map((term) =>
      ({name: term.textContent, value: term.nextElementSibling.textContent, note: term.title, noteOfValue: term.nextElementSibling.title})));
    await page.close();
    return shown;
  };
  const english = await rows("en");
  const ratio = english.find((row) => row.name === "Δt′/Δt = 1/γ");
  const t = 401, gamma = 1.25;
  assert.equal(ratio.value, `${(t / gamma).toFixed(3)} ns / ${t.toFixed(3)} ns = ${(1 / gamma).toFixed(5)}`);
  assert.match(ratio.note, /their ratio: time dilation$/);
  assert.equal(english.indexOf(ratio), english.findIndex((row) => row.name === "t′ front") + 1, "after the clocks");
  assert.equal(english.find((row) => row.name === "γ").note, "The Lorentz factor, 1/√(1 − v²/c²)");
  assert.ok(english.every((row) => row.note === row.noteOfValue));
  const german = await rows("de");
  const germanRatio = german[english.indexOf(ratio)];
  assert.equal(germanRatio.name, translation("de", "velox::ReadingsPanel", "Δt′/Δt = 1/γ"));
  assert.equal(germanRatio.value, ratio.value.replace(/\./g, ","));
  assert.equal(germanRatio.note, translation("de", "velox::ReadingsPanel", ratio.note));
});

// --- Decimal comma, keys, the figure inside the page, a paused start ---

// What the status bar says, in the page's language.
async function statusSpeed(page) {
  return page.$eval("#speed-text", (span) => span.textContent);
}

// The desktop's status bar in de, fr and es shows the locale's decimal comma, and its speed
// fields take it (and a point); in English a comma is not a number. A link takes either.
const kCommaCases = [
  {language: "en", field: "ratio-field", typed: "0.8", speed: "0.8", shown: "0.8"},
  {language: "en", field: "ratio-field", typed: "0,8", refused: "\"0,8\" is not a number.", shown: "0.3"},
  {language: "de", field: "ratio-field", typed: "0,8", speed: "0.8", shown: "0,8"},
  {language: "de", field: "ratio-field", typed: "0.8", speed: "0.8", shown: "0,8"},
  {language: "fr", field: "gamma-field", typed: "1,25", speed: String(Math.sqrt(1 - 1 / (1.25 * 1.25))), shown: "0,6"},
  {language: "es", field: "ratio-field", typed: " 0,45 ", speed: "0.45", shown: "0,45"},
  {language: "es", link: "0,8", speed: "0.8", shown: "0,8"},
  {language: "en", link: "0,8", speed: "0.8", shown: "0.8"},
  {language: "fr", link: "0.7", speed: "0.7", shown: "0,7"},
];

for (const c of kCommaCases) {
  const what = c.link ? `the link speed=${c.link}` : `"${c.typed}" typed in ${c.field}`;
  test(`${what} in ${c.language} gives ${c.refused ? "a refusal" : c.speed + "c"} and shows ${c.shown}`, async () => {
    const page = await openPage(`paused=1&speed=${c.link || "0.3"}&frames=700&panel=readings&lang=${c.language}`);
    if (!c.link) await typeSpeed(page, c.field, c.typed);
    const message = await page.$eval("#speed-message", (p) => p.textContent);
    const shown = await statusSpeed(page);
    const copied = await copiedReadings(page);
    await page.close();
    const label = c.language === "en" ? "Relative Velocity: " : translation(c.language, "velox::Scene", "Relative Velocity: ");
    assert.equal(shown, label + c.shown);
    const folder = desktop(["--frames", "700", "--speed", c.speed || "0.3", "--save-readings", "@r.csv"]);
    const csv = fs.readFileSync(path.join(folder, "r.csv"), "utf8");
    assert.deepEqual(readingsFromText(copied), readingsFromCsv(csv));
    assert.equal(message, c.refused || "");
  });
}

test("the diagram's styles stay inside it: in the light theme its texts keep their colour, and no id is doubled", async () => {
  const looks = {};
  for (const theme of ["dark", "light"]) {
    const page = await openPage(`paused=1&speed=0.6&frames=3000&panel=diagram&theme=${theme}`);
    looks[theme] = await page.evaluate(() => {
      const texts = [...document.querySelectorAll("#diagram svg text")].map((text) => {
        const style = getComputedStyle(text);
        return `${text.getAttribute("class")}: fill ${style.fill}, stroke ${style.stroke}`;
      });
      const sheet = document.querySelector("#diagram svg style").textContent;
      const ids = [...document.querySelectorAll("[id]")].map((element) => element.id);
      const page = getComputedStyle(document.documentElement);
      return {texts, sheet, ids, html: `stroke ${page.stroke}, stroke-width ${page.strokeWidth}`,
              classes: document.documentElement.className};
    });
    await page.close();
  }
  const {dark, light} = looks;
  assert.equal(light.classes, "light");
  // The colour the figure's own sheet gives its texts (hex), as the page computes it.
  const [, hex] = /text \{[^}]*fill: #([0-9a-f]{6})/i.exec(light.sheet);
  const intended = `rgb(${[0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(", ")})`;
  const labels = light.texts.filter((text) => text.startsWith("label"));
  assert.ok(labels.length > 3);
  for (const text of labels) assert.match(text, new RegExp(`fill ${intended.replace(/[()]/g, "\\$&")}, stroke none$`));
  assert.deepEqual(light.texts, dark.texts, "the theme does not reach into the figure");
  assert.equal(light.html, dark.html, "nor does the figure's style sheet reach the page");
  const doubled = light.ids.filter((id, i) => light.ids.indexOf(id) !== i);
  assert.deepEqual(doubled, []);
});

test("keys belong to the focused control first; F1, F2, F3 and Esc do what the desktop's do", async () => {
  const page = await openPage("paused=1&speed=0.6&frames=3000&panel=diagram");
  const focused = () => page.evaluate(() => {
    const element = document.activeElement;
    return element.name === "frame" ? `frame:${element.value}` : element.id;
  });
  const title = () => page.$eval("#diagram svg title", (t) => t.textContent);
  const log = [];
  await page.focus("#scene");
  // Tab reaches the frame choice (its checked radio, as a radio group is reached).
  let at = "";
  for (let i = 0; i < 40 && !at.startsWith("frame:"); ++i) {
    await page.keyboard.press("Tab");
    at = await focused();
  }
  log.push(at);
  // The arrows move the choice, not the ship's speed.
  await page.keyboard.press("ArrowDown");
  log.push(await focused(), await title(), await statusSpeed(page));
  await page.keyboard.press("ArrowUp");
  log.push(await focused(), await title(), await statusSpeed(page));
  // Esc gives the keys back to the scene, where the arrows change the speed again.
  await page.keyboard.press("Escape");
  log.push(await focused());
  await page.keyboard.press("ArrowUp");
  log.push(await statusSpeed(page));
  // In a field too; F3 and F2 work from there, as the desktop's shortcuts do.
  await page.click("#show-readings");
  await page.click("#ratio-field");
  await page.keyboard.press("ArrowUp");
  log.push(await statusSpeed(page));
  await page.keyboard.press("F3");
  log.push(await page.$eval("#diagram-panel", (panel) => panel.hidden));
  await page.keyboard.press("Escape");
  log.push(await focused());
  await page.keyboard.press("F3");
  log.push(await page.$eval("#diagram-panel", (panel) => panel.hidden));
  await page.keyboard.press("F2");
  log.push(await page.$eval("#readings-panel", (panel) => panel.hidden));
  // F1: the keys, as the desktop's Help > Keys.
  await page.keyboard.press("F1");
  log.push(await focused(), await page.$eval("#hint", (hint) => /F1/.test(hint.textContent)));
  await page.close();
  assert.deepEqual(log, [
    "frame:parked",
    "frame:ship", "Velox spacetime diagram, ship frame", "Relative Velocity: 0.6",
    "frame:parked", "Velox spacetime diagram, parked frame", "Relative Velocity: 0.6",
    "scene", "Relative Velocity: 0.612",
    "Relative Velocity: 0.612",
    true, "scene", false, true,
    "hint", true]);
});

// The desktop's paused start draws the crossing's first frame; so does the page's.
for (const speed of ["0.6", "0.999"]) {
  test(`a paused start at ${speed}c shows the desktop's first frame`, async () => {
    const [folder, page] = await Promise.all([
      desktopMeanwhile(["--frames", "1", "--speed", speed, "--save-picture", "@scene.png", "--save-readings", "@r.csv"]),
      openPage(`embed=1&paused=1&speed=${speed}`)]);
    const shown = await canvasPixels(page);
    await page.close();
    const withPanel = await openPage(`paused=1&speed=${speed}&panel=readings`);
    const copied = await copiedReadings(withPanel);
    await withPanel.close();
    const expected = PNG.sync.read(fs.readFileSync(path.join(folder, "scene.png")));
    assert.deepEqual([shown.width, shown.height], [expected.width, expected.height]);
    assert.equal(firstDifference(Buffer.from(shown.base64, "base64"), expected.data, expected.width), null);
    const readings = readingsFromText(copied);
    assert.equal(readings[0], "frame=1");
    assert.deepEqual(readings, readingsFromCsv(fs.readFileSync(path.join(folder, "r.csv"), "utf8")));
  });
}

test("the diagram's title and description are in the page's language", async () => {
  const texts = {};
  for (const language of ["en", "de", "es"]) {
    const page = await openPage(`paused=1&speed=0.6&frames=3000&panel=diagram&frame=ship&lang=${language}`);
    texts[language] = await page.$eval("#diagram svg", (svg) =>
      [svg.querySelector("title").textContent, svg.querySelector("desc").textContent]);
    await page.close();
  }
  const english = texts.en;
  assert.equal(english[0], "Velox spacetime diagram, ship frame");
  for (const language of ["de", "es"]) {
    const translated = english.map((text) => translation(language, "velox::SpacetimeDiagram", text));
    assert.ok(translated.every(Boolean), `${language} has both texts`);
    assert.deepEqual(texts[language], translated);
  }
});

// --- The clock readings on the dials and the diagram's event readout ---

// The labels under the clocks and the lag say what the desktop's readings of the same frame
// say (View > Clock readings), in the page's language with its decimal comma.
test("clock readings show the desktop's readings of the frame under the clocks, in the page's language", async () => {
  const folder = desktop(["--frames", "700", "--speed", "0.6", "--save-readings", "@r.csv"]);
  const readings = Object.fromEntries(readingsFromCsv(fs.readFileSync(path.join(folder, "r.csv"), "utf8"))
      .map((pair) => pair.split("=")));
  const shown = async (page) => page.evaluate(() => {
    const labels = document.getElementById("clock-labels");
    const scene = document.getElementById("scene").getBoundingClientRect();
    return {hidden: labels.hidden, lagHidden: document.getElementById("lag-text").hidden,
            texts: [...labels.children].map((span) => span.textContent),
            lag: document.getElementById("lag-text").textContent,
            boxes: [...labels.children].map((span) => {
              const box = span.getBoundingClientRect();
              return [box.left - scene.left, box.top - scene.top, box.right - scene.left, box.bottom - scene.top];
            }), scene: [scene.width, scene.height]};
  });
  const english = await openPage("paused=1&speed=0.6&frames=700");
  const off = await shown(english);
  await english.click("#clocks");
  const on = await shown(english);
  await english.close();
  const germanPage = await openPage("paused=1&speed=0.6&frames=700&clocks=1&lang=de");
  const german = await shown(germanPage);
  await germanPage.close();

  assert.deepEqual([off.hidden, off.lagHidden], [true, true]);
  assert.deepEqual([on.hidden, on.lagHidden], [false, false]);
  const ns = (name, comma) => { const text = Number(readings[name]).toFixed(3); return comma ? text.replace(".", ",") : text; };
  const lagTurns = (comma) => { const text = (Number(readings.lag) / 200).toFixed(3); return comma ? text.replace(".", ",") : text; };
  assert.deepEqual(on.texts, [`t = ${ns("parked_clock")} ns`, `t = ${ns("parked_clock")} ns`,
                              `t′ = ${ns("rear_clock")} ns`, `t′ = ${ns("front_clock")} ns`]);
  assert.equal(on.lag, `Lag ${ns("lag")} ns = ${lagTurns()} turns`);
  const pattern = (context, text) => translation("de", context, text);
  assert.deepEqual(german.texts.slice(1, 3), [pattern("velox::ClockFaceLabels", "t = %1 ns").replace("%1", ns("parked_clock", true)),
                                              pattern("velox::ClockFaceLabels", "t′ = %1 ns").replace("%1", ns("rear_clock", true))]);
  assert.equal(german.lag, pattern("velox::ClockReadings", "Lag %1 ns = %2 turns")
      .replace("%1", ns("lag", true)).replace("%2", lagTurns(true)));
  // Under the scene's clocks: starting in its lower half, the two ship labels apart.
  for (const [left, top, right] of on.boxes) {
    assert.ok(left >= -1 && right <= on.scene[0] + 1 && top > on.scene[1] / 2 && top < on.scene[1], `${left},${top},${right}`);
  }
  assert.ok(on.boxes[2][2] <= on.boxes[3][0], "the ship's labels do not overlap");
});

test("Show the lag turns the clock readings on at 0.3c, where the front clock lags by v·L/c², half a turn", async () => {
  const page = await openPage("paused=1&frames=700");
  await page.click("#show-lag");
  const shown = await page.evaluate(() => ({
    clocks: document.getElementById("clocks").checked,
    labels: !document.getElementById("clock-labels").hidden,
    lag: document.getElementById("lag-text").textContent,
    status: document.getElementById("speed-text").textContent}));
  await page.close();
  const lagNs = 0.3 * 100 / 299792458 * 1e9;  // v·L/c² with L = 100 m between the ship's clocks
  assert.deepEqual([shown.clocks, shown.labels], [true, true]);
  assert.equal(shown.lag, `Lag ${lagNs.toFixed(3)} ns = ${(lagNs / 200).toFixed(3)} turns`);
  assert.match(shown.status, /0\.3\b/);
});

// The desktop's own panel, offscreen, in a language and its locale, with events chosen from its
// lists: the two entries, then the readout.
function desktopReadout(frames, speed, frame, a, b, language) {
  const env = {...process.env, QT_QPA_PLATFORM: "offscreen", LANGUAGE: language,
               ...(language === "en" ? {} : {LC_ALL: kLocales[language]})};
  return childProcess.execFileSync(process.env.VELOX_READOUT, [String(frames), speed, frame, String(a), String(b)],
                                   {env, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"]});
}

// Two events chosen from the page's lists give the desktop's entries and readout, word for
// word: a pair whose order the ship frame turns round (English, ship frame), a pair in German
// and one event alone in French (parked frame); the diagram marks what is chosen.
test("the event readout for chosen events is the desktop's, in English, German and French", async () => {
  const cases = [
    {language: "en", frame: "ship", speed: "0.6", frames: 3000, a: 3, b: 6, flipped: true},
    {language: "de", frame: "parked", speed: "0.8", frames: 2000, a: 5, b: -4},
    {language: "fr", frame: "parked", speed: "0.3", frames: 1500, a: 0, b: 7},
  ];
  for (const c of cases) {
    const page = await openPage(`paused=1&speed=${c.speed}&frames=${c.frames}&panel=diagram&frame=${c.frame}&lang=${c.language}`);
    const before = await page.$eval("#event-readout", (p) => p.textContent);
    const count = await page.$eval("#event-a", (list) => list.options.length);
    const b = c.b < 0 ? count + c.b : c.b;
    if (c.a > 0) await page.select("#event-a", String(c.a));
    await page.select("#event-b", String(b));
    const shown = await page.evaluate(() => [document.getElementById("event-a").selectedOptions[0].text,
                                             document.getElementById("event-b").selectedOptions[0].text,
                                             document.getElementById("event-readout").textContent].join("\n"));
    const marks = await page.$$eval("#diagram svg circle.event", (elements) => elements.length);
    await page.close();
    const expected = desktopReadout(c.frames, c.speed, c.frame, c.a, b, c.language);
    assert.equal(shown, expected, `${c.language}, ${c.frame} frame`);
    const hint = "Click an event on the diagram, or choose one above.";
    assert.equal(before, c.language === "en" ? hint : translation(c.language, "velox::SpacetimeDiagramPanel", hint));
    assert.equal(marks, c.a > 0 ? 2 : 1, "the chosen events are marked on the diagram");
    if (c.flipped) assert.match(expected, /\(B first, unlike the parked frame\)/);
  }
});
// A lesson from a link, by keyboard: the question takes the focus, a number typed and Enter
// answer it, and the scene goes to the deciding moment while the verdict takes the focus; the
// answers download as CSV. A name that is no lesson says so in the page.
test("?lesson=lag asks, judges by keyboard and shows the deciding readings", async () => {
  const page = await openPage("lesson=lag");
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "lesson-question");
  assert.match(await page.$eval("#lesson-question", (e) => e.textContent), /At 0\.3c/);
  assert.equal(await page.$eval("#lesson-panel", (e) => e.hidden), false);
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "lesson-number");
  await page.keyboard.type("100");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "lesson-verdict");
  assert.equal(await page.$eval("#lesson-verdict", (e) => e.textContent), "Right. 100.07 ns");
  const explanation = await page.$eval("#lesson-explanation", (e) => e.textContent);
  assert.match(explanation, /lag = 100\.06\d* ns/);
  // The same frame and readings as the desktop's after the lesson's 800 frames at 0.3c.
  const copied = readingsFromText(await copiedReadings(page));
  assert.ok(copied.includes("frame=800"), copied.join(" "));
  assert.ok(copied.includes("v_over_c=0.3"), copied.join(" "));
  const csv = await downloaded(page, "lesson-save");
  assert.equal(csv, "lesson,step,question,answer,confidence,verdict\r\n" +
      "lag,1,\"The ship's clocks are 100 m apart in the ship. At 0.3c, by how many nanoseconds does " +
      "the front clock lag the rear one, as the parked frame sees it?\",100,,right\r\n");
  await page.close();

  const missing = await openPage("lesson=lagg");
  await missing.waitForFunction(() => document.getElementById("lesson-question").textContent !== "");
  assert.match(await missing.$eval("#lesson-question", (e) => e.textContent), /lagg: is no built-in lesson \(there are: contraction, gamma-near-c, lag, /);
  await missing.close();
});


// Last: what every page above did.
test("no page logged an error or asked for anything outside its folder", () => {
  assert.deepEqual(problems, []);
  assert.ok(requests.length > 0);
  const outside = requests.filter((url) => ![...servedOrigins].some((served) => url.startsWith(served + "/")) &&
                                            !url.startsWith("blob:") && !url.startsWith("data:"));
  assert.deepEqual(outside, []);
});

// --- The diagram as a lab: any frame, the student's own events ---

// Keyboard only, in German, as on the desktop: two events placed on a light line read an interval
// of exactly 0; "]" glides the diagram's frame to 0.01c over several refreshes, where the events
// read new coordinates and the same interval; at the ship's speed the frame is the ship's own
// (its title), and Delete removes the last chosen event.
test("events placed by keyboard on the diagram keep their interval as its frame glides", async () => {
  const page = await openPage("paused=1&speed=0.6&frames=1500&panel=diagram&lang=de");
  const own = () => page.$eval("#own-readout", (p) => (p.hidden ? "" : p.textContent));
  const squares = () => page.$$eval("#diagram svg rect.own-event", (rects) => rects.length);
  await page.focus("#diagram");
  for (const key of ["ArrowRight", "Enter", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight",
                     "ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp", "Enter"])
    await page.keyboard.press(key);
  const placed = await own();
  assert.match(placed, /= 0 m² in jedem Bezugssystem: lichtartig/, placed);
  assert.equal(await squares(), 2);
  const speed = await statusSpeed(page);  // the arrows moved the cursor, not the ship's speed

  const frames = [];
  await page.exposeFunction("seen", (value) => frames.push(value));
  await page.evaluate(() => {
    const svg = document.getElementById("diagram");
    new MutationObserver(() => window.seen(svg.querySelector("svg title").textContent)).observe(svg, {childList: true});
  });
  await page.keyboard.press("]");
  await page.waitForFunction(() => document.getElementById("diagram-boost-value").value === "0.010");
  await page.waitForFunction(() => /c·t″/.test(document.getElementById("own-readout").textContent));
  const boosted = await own();
  assert.ok(frames.length > 3, `the frame glided over ${frames.length} drawings`);
  assert.equal(await page.$eval("#diagram svg title", (t) => t.textContent), "Bezugssystem bei 0,010 c");
  assert.match(boosted, /A: c·t″ = /);
  assert.match(boosted, /lichtartig/);
  assert.notEqual(boosted.split("\n")[0], placed.split("\n")[0], "the frame's coordinates changed");
  assert.equal(await statusSpeed(page), speed);

  await page.$eval("#diagram-boost-value", (field) => {
    field.value = "0.6";
    field.dispatchEvent(new Event("change"));
  });
  await page.waitForFunction(() => document.querySelector("input[name=frame][value=ship]").checked);
  assert.match(await page.$eval("#diagram svg title", (t) => t.textContent), /Schiff/);
  await page.focus("#diagram");
  await page.keyboard.press("Delete");
  assert.equal(await squares(), 1);
  await page.close();
});

// --- The diagram's setup file ---

// ?setup=NAME.json beside the page opens the diagram in the setup's frame with its events, the
// scene paused at its speed and frame; Download setup gives the same setup back. A bad file,
// from a link or chosen in the page, is one message in the page's notes naming its line and
// field, and changes nothing.
test("a setup file from a link or chosen opens the diagram as saved; a bad one changes nothing", async () => {
  const setup = {velox_diagram_setup: 1, diagram_frame_beta: 0.25, speed: 0.8, frame: 300,
                 events: [{name: "B", parked_x_m: 40, parked_ct_m: 120},
                          {name: "Q", parked_x_m: -12.5, parked_ct_m: 60}]};
  const good = JSON.stringify(setup).replace('"events":', '"events":\n');
  const twice = good.replace('"Q"', '"B"').replace('{"name":"B","parked_x_m":-12.5', '\n{"name":"B","parked_x_m":-12.5');
  const written = [["lab-setup.json", good], ["twice-setup.json", twice]].map(([name, text]) => {
    fs.writeFileSync(path.join(site, name), text);
    return path.join(site, name);
  });
  try {
    const page = await openPage("setup=lab-setup.json&panel=readings");
    const squares = () => page.$$eval("#diagram svg rect.own-event", (rects) => rects.length);
    assert.equal(await page.$eval("#diagram-panel", (e) => e.hidden), false);
    assert.equal(await squares(), 2);
    assert.equal(await page.$eval("#diagram-boost-value", (e) => e.value), "0.250");
    const copied = readingsFromText(await copiedReadings(page));
    assert.ok(copied.includes("frame=300") && copied.includes("v_over_c=0.8"), copied.join(" "));
    assert.deepEqual(JSON.parse(await downloaded(page, "save-setup")), setup);

    const chooser = await page.$("#setup-file");
    const bad = path.join(work, "twice-setup.json");
    fs.writeFileSync(bad, twice);
    await chooser.uploadFile(bad);
    await page.waitForFunction(() => document.getElementById("setup-note").textContent !== "");
    assert.equal(await page.$eval("#setup-note", (e) => e.textContent),
                 "twice-setup.json:3: events[1].name: names an event twice");
    assert.equal(await page.$eval("#notes", (e) => e.hidden), false);
    assert.equal(await squares(), 2);
    assert.equal(await page.$eval("#diagram-boost-value", (e) => e.value), "0.250");
    await page.close();

    const linked = await openPage("setup=twice-setup.json&panel=diagram");
    assert.equal(await linked.$eval("#setup-note", (e) => e.textContent),
                 "twice-setup.json:3: events[1].name: names an event twice");
    assert.equal(await linked.$$eval("#diagram svg rect.own-event", (rects) => rects.length), 0);
    await linked.close();
  } finally {
    written.forEach((file) => fs.rmSync(file, {force: true}));
  }
  assert.deepEqual(problems, []);
});
