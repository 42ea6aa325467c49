// The page: shows what the WebAssembly scene draws and forwards the user's input to it. Every
// number and picture comes from the desktop's own code (velox.wasm); nothing is computed here.
// A classic script, not a module, so that lupdate finds the texts in it for the .ts files.
(function () {
  "use strict";

  var kSpeedLabel = "Relative Velocity: ";
  var kDefaultPace = 200;
  var kPaces = [25, 50, 100, 200, 400, 800, 1600, 3200, 6400];
  var kMaxZoom = 8;
  var kDesignedWidth = 541;  // the desktop's designed scene (display/shown_picture.h)
  var kDesignedHeight = 279;
  var kMinFittedWidth = 200;
  var kMostLinkFrames = 1000000;  // as the desktop's --frames
  var kRunSliceMs = 50;  // a long run from the link shows its progress this often
  var kMaxCatchUpMs = 100;  // after a stall the pace catches up by at most this much
  var kFastBudgetMs = 12;   // as fast as possible: steps for this long in each refresh
  var kRunningRefreshMs = 50;  // panels follow a running animation at most this often
  var kLongStep = 100;
  var kLanguages = ["en", "de", "fr", "es"];
  // Virtual-key codes the scene understands (scene/virtual_keys.h).
  var kSpeedKeys = {PageUp: 33, PageDown: 34, End: 35, Home: 36,
                    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40};

  var params = new URLSearchParams(window.location.search);
  var $ = function (id) { return document.getElementById(id); };

  // --- The link's values: what the page could not take is said, with what it took instead ---

  var linkNotes = [];  // "name=given → taken"
  function noteLink(name, taken) { linkNotes.push(name + "=" + params.get(name) + " → " + taken); }
  // The link's value of name when accepted by test, else fallback (noted when one was given).
  function linkChoice(name, test, fallback) {
    var given = params.get(name);
    if (given === null || test(given)) return given === null ? fallback : given;
    noteLink(name, fallback);
    return fallback;
  }

  // --- Translations: the desktop's .ts files, converted to JSON at build time ---

  var catalog = {};
  function qsTranslate(context, text) {
    var messages = catalog[context];
    return messages && messages[text] ? messages[text] : text;
  }
  function arg(pattern) {
    var values = Array.prototype.slice.call(arguments, 1);
    return pattern.replace(/%([1-9])/g, function (all, n) {
      var value = values[Number(n) - 1];
      return value === undefined ? all : String(value);
    });
  }
  // A menu text without its mnemonic mark ("&Pause" -> "Pause").
  function plain(text) { return text.replace(/&(?=[^&\s])/, "").replace("…", "").trim(); }

  function loadLanguage(language) {
    if (language === "en") return Promise.resolve({});
    return fetch("i18n/" + language + ".json").then(function (response) {
      if (!response.ok) throw new Error("i18n/" + language + ".json: " + response.status);
      return response.json();
    });
  }
  function chooseLanguage() {
    var asked = params.get("lang");
    if (asked !== null) {
      // "DE", "de-AT" and "de_AT" ask for German, as a browser's language list does.
      var base = asked.toLowerCase().split(/[-_]/)[0];
      if (kLanguages.indexOf(base) >= 0) return base;
    }
    var wanted = navigator.languages || [navigator.language || "en"];
    for (var i = 0; i < wanted.length; ++i) {
      var base = String(wanted[i]).toLowerCase().split("-")[0];
      if (kLanguages.indexOf(base) >= 0) return base;
    }
    return "en";
  }

  // --- State ---

  var velox = null;  // the WebAssembly module
  var api = {};
  var language = "en";
  var oneOf = function (list) { return function (value) { return list.indexOf(value) >= 0; }; };
  var paused = linkChoice("paused", oneOf(["0", "1"]), "0") === "1";
  var tickRequested = false;  // an animation frame is asked for
  var pace = kDefaultPace;
  var theme = linkChoice("theme", oneOf(["dark", "light"]), "dark");
  var shipFrame = linkChoice("frame", oneOf(["parked", "ship"]), "parked") === "ship";
  // The other frame's grid, ticks and labelled hyperbolae on the diagram (the desktop's
  // Calibration grid).
  var calibrationGrid = linkChoice("grid", oneOf(["0", "1"]), "0") === "1";
  // The scene and its readings in the ship's frame (the desktop's --scene-frame ship).
  var shipScene = linkChoice("scene", oneOf(["parked", "ship"]), "parked") === "ship";
  var embed = linkChoice("embed", oneOf(["0", "1"]), "0") === "1";
  // Embedded, the scene keeps its own size; on a page it fits the screen unless told otherwise.
  var zoomChoice = linkChoice("zoom", oneOf(["1", "2", "3", "4", "5", "6", "7", "8", "fit"]),
                              embed ? "1" : "fit");
  var canvas = $("scene");
  var context2d = null;
  var imageData = null;
  var lastTime = null;
  var owed = 0;  // steps due but not yet taken, at the pace
  var sinceRefresh = 0;
  var lastSvg = "";
  var clockReadings = linkChoice("clocks", oneOf(["0", "1"]), "0") === "1";
  var lastClockLabels = "";  // what the clock labels show, and at which zoom and colour
  var measure = null;  // a 2D context that measures the labels' texts
  var fixedSize = true;  // the scene keeps its size (embedded, or size= given)

  // A link's speed takes a decimal comma as well as a point, whatever the page's language: a
  // link is written once and opened in any.
  function clampRatio(text) {
    var value = Number(String(text).replace(",", "."));
    if (!isFinite(value)) return 0.6;
    return Math.min(0.999, Math.max(0.01, value));
  }

  function linkRatio() {
    var given = params.get("speed");
    if (given === null) return 0.6;
    var ratio = clampRatio(given);
    if (ratio !== Number(given.replace(",", "."))) noteLink("speed", ratio);
    return ratio;
  }

  // The steps the link asks for; above the desktop's limit it asks for none.
  function linkFrames() {
    return Number(linkChoice("frames", function (value) {
      return /^\d{1,7}$/.test(value) && Number(value) <= kMostLinkFrames;
    }, "0"));
  }

  function bind() {
    var c = function (name, result, args) { api[name] = velox.cwrap(name, result, args); };
    c("velox_start", null, ["number", "number", "number"]);
    c("velox_resize", null, ["number", "number", "number"]);
    c("velox_width", "number", []);
    c("velox_height", "number", []);
    c("velox_run", null, ["number"]);
    c("velox_open_paused", null, []);
    c("velox_key", null, ["number", "number"]);
    c("velox_step", "number", ["number"]);
    c("velox_show_frame", "number", ["number"]);
    c("velox_first_frame", "number", []);
    c("velox_latest_frame", "number", []);
    c("velox_enter_speed", "number", ["string", "number", "number"]);
    c("velox_entered", "string", []);
    c("velox_show_the_lag", null, ["number"]);
    c("velox_speed_text", "string", []);
    c("velox_readings_text", "string", []);
    c("velox_elapsed_text", "string", []);
    c("velox_crossing_csv", "string", []);
    c("velox_set_text", null, ["string", "string", "string"]);
    c("velox_clear_texts", null, []);
    c("velox_clock_label_texts", "string", []);
    c("velox_clock_label_font", "number", ["number", "number"]);
    c("velox_place_clock_labels", "number", ["number", "number", "number", "number", "number", "number", "number"]);
    c("velox_clock_label_colour", "number", []);
    c("velox_update_events", "number", ["number"]);
    c("velox_event_count", "number", []);
    c("velox_event_names", "string", ["number"]);
    c("velox_no_event", "string", []);
    c("velox_choose_event", null, ["number", "number"]);
    c("velox_chosen_event", "number", ["number"]);
    c("velox_event_readout", "string", []);
    c("velox_set_decimal_point", null, ["string"]);
    c("velox_diagram_svg", "string", ["number", "number"]);
    c("velox_lab_jump", "number", ["number"]);
    c("velox_lab_snap", "number", ["number"]);
    c("velox_lab_glide_to", "number", ["number"]);
    c("velox_lab_key", "number", ["number", "number"]);
    c("velox_lab_advance", "number", ["number"]);
    c("velox_lab_moving", "number", []);
    c("velox_lab_beta", "number", []);
    c("velox_lab_ship_beta", "number", []);
    c("velox_lab_used", "number", []);
    c("velox_lab_svg", "string", ["number"]);
    c("velox_lab_cursor_move", null, ["number", "number"]);
    c("velox_lab_enter", "number", ["number"]);
    c("velox_lab_delete", "number", []);
    c("velox_lab_choose", "number", ["number"]);
    c("velox_lab_readout", "string", []);
    c("velox_lab_readings", "string", []);
    c("velox_lab_setup_text", "string", []);
    c("velox_lab_setup_size_problem", "string", ["string", "number"]);
    c("velox_lab_open_setup", "string", ["string", "string"]);
    c("velox_set_theme", null, ["number"]);
    c("velox_set_scene_frame", null, ["number"]);
    c("velox_pixels", "number", []);
    c("velox_take_changed", "number", []);
    c("velox_fit_zoom", "number", ["number", "number"]);
    c("velox_lesson_load", "string", ["string"]);
    c("velox_lesson_step", "string", ["string"]);
    c("velox_lesson_setup", "number", ["number"]);
    c("velox_lesson_answer", "number", ["number", "string", "number"]);
    c("velox_lesson_reveal", "string", ["string"]);
    c("velox_lesson_next", "number", []);
    c("velox_lesson_answers_csv", "string", []);
  }

  // --- A lesson (?lesson=NAME): the session lives in the C++ core; the page shows it ---

  // The Lesson panel's texts are the desktop panel's, without their access-key marks.
  function lessonText(text) { return plain(qsTranslate("velox::LessonPanel", text)); }

  function showLessonProblem(text) {
    $("lesson-panel").hidden = false;
    $("lesson-title").textContent = lessonText("The lesson cannot be started:");
    $("lesson-question").textContent = text;
    ["lesson-choices", "lesson-number-row", "lesson-confidence-row", "lesson-answer", "lesson-reveal",
     "lesson-next", "lesson-save"].forEach(function (id) { $(id).hidden = true; });
    $("lesson-question").focus();
  }

  function startLesson(name) {
    // Only the page's own folder is asked, and only for a name of the built-in lessons' form.
    if (!/^[a-z0-9-]{1,64}$/.test(name)) {
      showLessonProblem(name + ": is no built-in lesson");
      return Promise.resolve();
    }
    return fetch("lessons/index.json").then(function (response) {
      return response.json();
    }).then(function (names) {
      if (names.indexOf(name) < 0)
        throw new Error(name + ": is no built-in lesson (there are: " + names.join(", ") + ")");
      return fetch("lessons/" + name + ".json");
    }).then(function (response) {
      if (!response.ok) throw new Error(name + ": cannot be read");
      return response.text();
    }).then(function (text) {
      var problems = api.velox_lesson_load(text);
      if (problems) throw new Error(problems.trim());
      $("lesson-panel").hidden = false;
      showLessonStep();
    }).catch(function (error) { showLessonProblem(String(error.message || error)); });
  }

  function showLessonStep() {
    var step = JSON.parse(api.velox_lesson_step(chooseLanguage()));
    $("lesson-title").textContent = arg(lessonText("%1 \u2014 step %2 of %3"), step.title, step.step, step.steps);
    $("lesson-question").textContent = step.question;
    var choices = $("lesson-choices");
    choices.textContent = "";
    step.choices.forEach(function (text, i) {
      var label = document.createElement("label");
      var input = document.createElement("input");
      input.type = "radio";
      input.name = "lesson-choice";
      input.value = String(i);
      label.appendChild(input);
      label.appendChild(document.createTextNode(" " + (i + 1) + ". " + text));
      choices.appendChild(label);
    });
    choices.hidden = step.choices.length === 0;
    $("lesson-number-row").hidden = !step.number;
    $("lesson-number").value = "";
    $("lesson-unit").textContent = step.unit;
    $("lesson-confidence-row").hidden = !step.confidence;
    $("lesson-confidence").selectedIndex = 0;
    $("lesson-answer").hidden = false;
    $("lesson-reveal").hidden = false;
    $("lesson-next").hidden = true;
    $("lesson-verdict").textContent = "";
    $("lesson-explanation").textContent = "";
    if (step.panels !== null) {
      togglePanel("readings-panel", "show-readings", step.panels.indexOf("readings") >= 0);
      togglePanel("diagram-panel", "show-diagram", step.panels.indexOf("diagram") >= 0);
    }
    if (step.dial_readings !== null) setClockReadings(step.dial_readings);
    if (api.velox_lesson_setup(paused ? 1 : 0) === 1) setPaused(true);
    present(false);
    refreshPanels();
    $("lesson-question").focus();
  }

  function answerLesson() {
    var checked = document.querySelector("input[name=lesson-choice]:checked");
    var numberAsked = !$("lesson-number-row").hidden;
    if (!numberAsked && !checked) {
      $("lesson-verdict").textContent = lessonText("Choose an answer first (the arrow keys move between them).");
      return;
    }
    var verdict = api.velox_lesson_answer(checked ? Number(checked.value) : -1, $("lesson-number").value,
                                          $("lesson-confidence").selectedIndex);
    if (verdict < 0) {
      $("lesson-verdict").textContent = lessonText("Type a number, then press Enter.");
      $("lesson-number").focus();
      return;
    }
    revealLesson();
  }

  function revealLesson() {
    var reveal = JSON.parse(api.velox_lesson_reveal(chooseLanguage()));
    setPaused(true);
    present(false);
    refreshPanels();
    var said = !reveal.answered ? lessonText("The answer:") : reveal.right ? lessonText("Right.") : lessonText("Not quite.");
    $("lesson-verdict").textContent = said + " " + reveal.answer;
    $("lesson-explanation").textContent = [reveal.explanation].concat(reveal.readings).join("\n");
    $("lesson-answer").hidden = true;
    $("lesson-reveal").hidden = true;
    $("lesson-next").hidden = JSON.parse(api.velox_lesson_step(chooseLanguage())).last;
    $("lesson-verdict").focus();
  }

  function wireLesson() {
    $("lesson-answer").addEventListener("click", answerLesson);
    $("lesson-number").addEventListener("keydown", function (event) {
      if (event.key === "Enter") answerLesson();
    });
    $("lesson-reveal").addEventListener("click", revealLesson);
    $("lesson-next").addEventListener("click", function () {
      if (api.velox_lesson_next()) showLessonStep();
    });
    $("lesson-save").addEventListener("click", function () {
      download(new Blob([api.velox_lesson_answers_csv()], {type: "text/csv"}), "answers.csv");
    });
  }

  function applyLessonTexts() {
    setText("lesson-number-label", lessonText("Your ans&wer:"));
    setText("lesson-confidence-label", lessonText("How s&ure are you?"));
    ["Not said", "Guessing", "Fairly sure", "Sure"].forEach(function (text, i) {
      $("lesson-confidence").options[i].textContent = lessonText(text);
    });
    setText("lesson-answer", lessonText("A&nswer"));
    setText("lesson-reveal", lessonText("Revea&l"));
    setText("lesson-next", lessonText("Ne&xt step"));
  }

  // --- The scene ---

  // Puts on the canvas the few rectangles of the picture changed since the last call (or all
  // of it), each on its own: a step changes small areas far apart.
  function present(all) {
    var at = api.velox_take_changed() >> 2;
    var heap32 = velox.HEAP32;
    var count = all ? 1 : heap32[at];
    if (clockReadings) showClockLabels();
    if (count === 0) return;
    var width = canvas.width, height = canvas.height;
    // The module's memory may have grown (and moved) since the last picture.
    var pixels = api.velox_pixels();
    if (!imageData || imageData.data.buffer !== velox.HEAPU8.buffer ||
        imageData.data.byteOffset !== pixels) {
      imageData = new ImageData(
          new Uint8ClampedArray(velox.HEAPU8.buffer, pixels, width * height * 4), width, height);
    }
    if (all) {
      context2d.putImageData(imageData, 0, 0);
      return;
    }
    for (var i = 0; i < count; ++i) {
      var r = at + 1 + 4 * i;
      var left = heap32[r], top = heap32[r + 1];
      context2d.putImageData(imageData, 0, 0, left, top, heap32[r + 2] - left, heap32[r + 3] - top);
    }
  }

  // The clock readings on the dials, as the desktop's View > Clock readings: the texts and their
  // places come from the desktop's code; the page measures them with its font and shows them.
  function showClockLabels() {
    var holder = $("clock-labels");
    var texts = api.velox_clock_label_texts().split("\n");
    var zoom = currentZoom();
    var ratio = pixelRatio();
    var colour = "#" + ("00000" + api.velox_clock_label_colour().toString(16)).slice(-6);
    var key = texts.join("\n") + "|" + zoom + "|" + ratio + "|" + colour + "|" + canvas.width;
    if (key === lastClockLabels) return;
    lastClockLabels = key;
    if (!measure) measure = document.createElement("canvas").getContext("2d");
    var fonts = [], heights = [], advances = [];
    [0, 1].forEach(function (parked) {
      var pixels = api.velox_clock_label_font(parked, zoom);
      measure.font = pixels + 'px "DejaVu Sans", sans-serif';
      var metrics = measure.measureText("t = 0");
      fonts[parked] = pixels;
      heights[parked] = Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    });
    for (var i = 0; i < 4; ++i) {
      var parked = i < 2 ? 1 : 0;
      measure.font = fonts[parked] + 'px "DejaVu Sans", sans-serif';
      advances.push(Math.round(measure.measureText(texts[i]).width));
    }
    var at = api.velox_place_clock_labels(zoom, advances[0], advances[1], advances[2], advances[3],
                                          heights[1], heights[0]) >> 2;
    var boxes = velox.HEAP32;
    holder.style.width = canvas.style.width;
    holder.style.height = canvas.style.height;
    Array.prototype.forEach.call(holder.children, function (span, i) {
      var parked = i < 2 ? 1 : 0;
      var box = boxes.subarray(at + 4 * i, at + 4 * i + 4);
      span.textContent = texts[i];
      span.style.left = box[0] / ratio + "px";
      span.style.top = box[1] / ratio + "px";
      span.style.width = box[2] / ratio + "px";
      span.style.height = box[3] / ratio + "px";
      span.style.lineHeight = box[3] / ratio + "px";
      span.style.fontSize = fonts[parked] / ratio + "px";
      span.style.color = colour;
    });
    var lag = $("lag-text");
    if (lag.textContent !== texts[4]) lag.textContent = texts[4];
  }

  function setClockReadings(on) {
    clockReadings = on;
    $("clocks").checked = on;
    $("clock-labels").hidden = !on;
    $("lag-text").hidden = !on;
    lastClockLabels = "";
    if (on) showClockLabels();
  }

  // A zoom counts the screen's own pixels (device pixels) per scene pixel, so that 1x is one
  // screen pixel and every zoom a whole block, whatever the browser's pixel ratio.
  function pixelRatio() { return window.devicePixelRatio || 1; }
  function roomWidth() {
    return Math.max(1, Math.floor($("stage").getBoundingClientRect().width * pixelRatio() + 1e-6));
  }
  function roomHeight() {
    return Math.max(1, Math.floor((window.innerHeight - 160) * pixelRatio()));
  }

  function wantedZoom() {
    return zoomChoice === "fit" ? api.velox_fit_zoom(roomWidth(), roomHeight()) : Number(zoomChoice);
  }

  // The zoom wanted, or the largest whole zoom at which the narrowest scene fits the width.
  function currentZoom() {
    var narrowest = fixedSize ? canvas.width : kMinFittedWidth;
    var fitting = Math.max(1, Math.floor(roomWidth() / narrowest));
    return Math.max(1, Math.min(kMaxZoom, wantedZoom(), fitting));
  }

  // On a screen narrower than the designed scene the scene is laid out narrower, as the desktop
  // lays it out in a narrow window, so that every scene pixel stays a whole block of pixels.
  function fittedWidth(zoom) {
    return Math.max(kMinFittedWidth, Math.min(kDesignedWidth, Math.floor(roomWidth() / zoom)));
  }

  function showZoomNote(zoom) {
    var wanted = wantedZoom();
    var note = zoom < wanted
        ? arg(qsTranslate("velox::WebPage", "%1× does not fit this window; the scene is shown at %2×."), wanted, zoom)
        : "";
    if ($("zoom-note").textContent !== note) $("zoom-note").textContent = note;
    showNotes();
  }

  function showNotes() {
    var link = linkNotes.length
        ? arg(qsTranslate("velox::WebPage", "Link values not understood, taken instead: %1."), linkNotes.join("; "))
        : "";
    if (Number(params.get("frames")) > kMostLinkFrames)
      link += " " + arg(qsTranslate("velox::WebPage", "A link runs at most %1 frames."), kMostLinkFrames);
    if ($("link-note").textContent !== link) $("link-note").textContent = link;
    $("notes").hidden = !link && !$("zoom-note").textContent && !$("setup-note").textContent;
  }

  function applyZoom() {
    var zoom = currentZoom();
    if (!fixedSize) {
      var width = fittedWidth(zoom);
      if (width !== canvas.width) {
        api.velox_resize(width, kDesignedHeight, paused ? 1 : 0);
        canvas.width = api.velox_width();
        canvas.height = api.velox_height();
        imageData = null;
        present(true);
        refreshPanels();
      }
    }
    canvas.style.width = canvas.width * zoom / pixelRatio() + "px";
    canvas.style.height = canvas.height * zoom / pixelRatio() + "px";
    if (clockReadings) showClockLabels();
    showZoomNote(zoom);
  }

  function startScene() {
    var ratio = linkRatio();
    var width = kDesignedWidth, height = kDesignedHeight;
    var size = /^(\d{1,4})x(\d{1,4})$/.exec(params.get("size") || "");
    if (params.get("size") !== null && !size) noteLink("size", width + "x" + height);
    fixedSize = embed || size !== null;
    if (size) {
      width = Math.min(4096, Math.max(1, Number(size[1])));
      height = Math.min(4096, Math.max(1, Number(size[2])));
      if (width + "x" + height !== params.get("size")) noteLink("size", width + "x" + height);
    } else if (!fixedSize) {
      width = fittedWidth(currentZoom());
    }
    api.velox_start(width, height, ratio);
    canvas.width = api.velox_width();
    canvas.height = api.velox_height();
    context2d = canvas.getContext("2d", {alpha: false});
    imageData = null;
    api.velox_set_theme(theme === "light" ? 1 : 0);
    api.velox_set_scene_frame(shipScene ? 1 : 0);
    present(true);
  }

  // As the desktop's View > Scene in the ship's frame: the scene and the readings in that frame,
  // and the diagram with them.
  function setShipScene(ship) {
    shipScene = ship;
    $("ship-scene").checked = ship;
    api.velox_set_scene_frame(ship ? 1 : 0);
    present(true);
    if (clockReadings) showClockLabels();
    shipFrame = ship;
    Array.prototype.forEach.call(document.querySelectorAll("input[name=frame]"), function (radio) {
      radio.checked = (radio.value === "ship") === shipFrame;
    });
    refreshPanels();
  }

  // The link's steps, in slices between which the page shows how far the run is.
  function runLinkFrames(frames) {
    if (frames <= 0) return Promise.resolve();
    var done = 0;
    var bar = $("progress-bar");
    bar.max = frames;
    return new Promise(function (resolve) {
      function slice() {
        var until = performance.now() + kRunSliceMs;
        do {
          var steps = Math.min(1000, frames - done);
          api.velox_run(steps);
          done += steps;
        } while (done < frames && performance.now() < until);
        bar.value = done;
        $("progress-text").textContent = arg(qsTranslate("velox::WebPage", "Running %1 of the link's %2 frames…"),
                                             done, frames);
        if (done < frames) {
          $("progress").hidden = false;
          window.setTimeout(slice, 0);
        } else {
          $("progress").hidden = true;
          present(true);
          resolve();
        }
      }
      slice();
    });
  }

  function afterChange() {
    present(false);
    refreshPanels();
    refreshStatus();
  }

  function speedKey(code) {
    api.velox_key(code, paused ? 1 : 0);
    afterChange();
  }

  function step(frames) {
    setPaused(true);
    api.velox_step(frames);
    afterChange();
  }

  function setPaused(value) {
    if (paused === value) return;
    paused = value;
    owed = 0;
    lastTime = null;
    $("readings").setAttribute("aria-live", paused ? "polite" : "off");
    applyTexts();
    refreshPanels();
    if (!paused) requestTick();
  }

  // Asks for the next tick unless one is asked for already.
  function requestTick() {
    if (tickRequested) return;
    tickRequested = true;
    window.requestAnimationFrame(tick);
  }

  // At the pace, as many steps as are due since the last refresh; presented once per refresh,
  // and not at all in a hidden tab (the browser stops calling back). Paused, the page asks for
  // no frames: an animation frame that changes nothing still costs the browser a frame's work.
  function tick(now) {
    tickRequested = false;
    if (paused) return;
    requestTick();
    if (lastTime === null) lastTime = now;
    var elapsed = Math.min(now - lastTime, kMaxCatchUpMs);
    lastTime = now;
    if (pace === 0) {
      var until = performance.now() + kFastBudgetMs;
      do api.velox_run(100); while (performance.now() < until);
    } else {
      owed += elapsed * pace / 1000;
      var steps = Math.floor(owed);
      owed -= steps;
      if (steps > 0) api.velox_run(steps);
    }
    present(false);
    sinceRefresh += elapsed;
    if (sinceRefresh >= kRunningRefreshMs) {
      sinceRefresh = 0;
      refreshPanels();
      refreshStatus();
    }
  }

  // --- Panels ---

  // How the Readings panel shows each field: its label and the decimals, as the desktop's.
  var kFieldDecimals = {frame: 0, v_over_c: 4, velocity: 0, gamma: 5, parked_clock: 3,
                        rear_clock: 3, front_clock: 3, lag: 3, lag_closed_form: 3,
                        ship_length: 2, rear_face_width: 0,
                        front_face_width: 0, parked_left_clock: 3, parked_right_clock: 3};
  function fieldLabel(name) {
    var labels = {
      frame: qsTranslate("velox::ReadingsPanel", "Animation frame"),
      v_over_c: qsTranslate("velox::ReadingsPanel", "v/c"),
      velocity: qsTranslate("velox::ReadingsPanel", "v"),
      gamma: qsTranslate("velox::ReadingsPanel", "γ"),
      parked_clock: qsTranslate("velox::ReadingsPanel", "t, parked clocks"),
      rear_clock: qsTranslate("velox::ReadingsPanel", "t′ rear"),
      front_clock: qsTranslate("velox::ReadingsPanel", "t′ front"),
      lag: qsTranslate("velox::ReadingsPanel", "Lag, t′ rear − t′ front"),
      elapsed_ratio: qsTranslate("velox::ReadingsPanel", "Δt′/Δt = 1/γ"),
      lag_closed_form: qsTranslate("velox::ReadingsPanel", "Lag, v·L/c² (L = 100 m)"),
      ship_length: qsTranslate("velox::ReadingsPanel", "Ship length"),
      rear_face_width: qsTranslate("velox::ReadingsPanel", "Rear moving face width"),
      front_face_width: qsTranslate("velox::ReadingsPanel", "Front moving face width"),
      parked_left_clock: qsTranslate("velox::ReadingsPanel", "t, left parked clock"),
      parked_right_clock: qsTranslate("velox::ReadingsPanel", "t, right parked clock"),
      scene_frame: qsTranslate("velox::ReadingsPanel", "Measured in")
    };
    return labels[name] || name.replace(/_/g, " ");
  }
  // What a reading means where its name alone may mislead: the desktop's tooltips.
  function fieldNote(name) {
    var notes = {
      frame: qsTranslate("velox::ReadingsPanel", "The animation's step since the crossing began, not a frame of reference. Each step is 1 ns of parked time and shows the clocks at its end: step N shows t = N + 1 ns."),
      velocity: qsTranslate("velox::ReadingsPanel", "The ship's speed in the parked frame"),
      gamma: qsTranslate("velox::ReadingsPanel", "The Lorentz factor, 1/√(1 − v²/c²)"),
      parked_clock: qsTranslate("velox::ReadingsPanel", "The time both parked clocks show"),
      rear_clock: qsTranslate("velox::ReadingsPanel", "The proper time the ship's rear clock shows"),
      front_clock: qsTranslate("velox::ReadingsPanel", "The proper time the ship's front clock shows"),
      elapsed_ratio: qsTranslate("velox::ReadingsPanel", "Time elapsed since the crossing began on the rear clock (Δt′) and on the parked clocks (Δt), and their ratio: time dilation")
    };
    return notes[name] || "";
  }
  function decimalText(value, decimals) {
    return Number(value).toLocaleString(language, {minimumFractionDigits: decimals,
                                                   maximumFractionDigits: decimals,
                                                   useGrouping: false});
  }
  function fieldText(name, value, unit) {
    var decimals = kFieldDecimals[name];
    if (name === "elapsed_ratio") {
      var parts = value.split("\t");
      return arg(qsTranslate("velox::ReadingsPanel", "%1 / %2 = %3"), decimalText(parts[0], 3) + " ns",
                 decimalText(parts[1], 3) + " ns", decimalText(parts[2], 5));
    }
    if (name === "scene_frame")
      return value === "ship" ? qsTranslate("velox::ReadingsPanel", "the ship's frame")
                              : qsTranslate("velox::ReadingsPanel", "the parked frame");
    var text = decimals === undefined ? value : decimalText(value, decimals);
    if (name === "ship_length") return text + qsTranslate("velox::ReadingsPanel", " m (200 m at rest)");
    if (name === "velocity") return text + " m/s";
    return unit ? text + " " + unit : text;
  }

  function showReadings() {
    var list = $("readings");
    var lines = api.velox_readings_text().split("\n").filter(Boolean);
    // Time dilation read off the clocks follows the clocks, as on the desktop.
    var clocks = lines.findIndex(function (line) { return line.indexOf("front_clock\t") === 0; });
    lines.splice(clocks + 1, 0, "elapsed_ratio\t" + api.velox_elapsed_text());
    if (list.children.length !== lines.length * 2) {
      list.textContent = "";
      lines.forEach(function () {
        list.appendChild(document.createElement("dt"));
        list.appendChild(document.createElement("dd"));
      });
    }
    lines.forEach(function (line, i) {
      var parts = line.split("\t");
      var term = list.children[2 * i], value = list.children[2 * i + 1];
      var label = fieldLabel(parts[0]);
      var text = parts[0] === "elapsed_ratio" ? fieldText(parts[0], parts.slice(1).join("\t"))
                                              : fieldText(parts[0], parts[1], parts[2]);
      var note = fieldNote(parts[0]);
      if (term.title !== note) { term.title = note; value.title = note; }
      if (term.textContent !== label) term.textContent = label;
      if (value.textContent !== text) value.textContent = text;
      value.dataset.field = parts[0];
    });
    var slider = $("frame-slider");
    var first = api.velox_first_frame(), latest = api.velox_latest_frame();
    slider.disabled = latest < first;
    slider.min = String(first);
    slider.max = String(Math.max(first, latest));
    slider.value = lines.length ? lines[0].split("\t")[1] : "0";
  }

  // The Event A and B lists follow the diagram's events (new ones appended, all of them again
  // for a new speed, frame or language) and keep their choices where the events still are.
  function showEvents() {
    var kept = api.velox_update_events(shipFrame ? 1 : 0);
    var count = api.velox_event_count();
    ["event-a", "event-b"].forEach(function (id, which) {
      var list = $(id);
      if (list.options.length === 0) list.add(new Option(api.velox_no_event(), "0"));
      list.options[0].text = api.velox_no_event();
      while (list.options.length > kept + 1) list.remove(list.options.length - 1);
      if (list.options.length < count + 1) {
        var from = list.options.length - 1;
        var fragment = document.createDocumentFragment();
        api.velox_event_names(from).split("\n").slice(0, count - from).forEach(function (name, i) {
          fragment.appendChild(new Option(name, String(from + i + 1)));
        });
        list.appendChild(fragment);
      }
      list.selectedIndex = api.velox_chosen_event(which);
    });
    var readout = api.velox_event_readout();
    if ($("event-readout").textContent !== readout) $("event-readout").textContent = readout;
  }

  function showDiagram() {
    showEvents();
    // At the ship's stop the frame stays the ship's, whatever its speed now.
    if (labStop === "ship" && !api.velox_lab_moving() && api.velox_lab_beta() !== api.velox_lab_ship_beta())
      api.velox_lab_jump(api.velox_lab_ship_beta());
    var own = api.velox_lab_readout();
    var ownReadout = $("own-readout");
    ownReadout.hidden = own === "";
    if (ownReadout.textContent !== own) ownReadout.textContent = own;
    // Unused, the lab leaves the diagram exactly as the desktop's --save-diagram writes it.
    var grid = calibrationGrid ? 1 : 0;
    var svg = api.velox_lab_used() ? api.velox_lab_svg(grid) : api.velox_diagram_svg(shipFrame ? 1 : 0, grid);
    if (svg === lastSvg) return;
    lastSvg = svg;
    var doc = new DOMParser().parseFromString(svg, "image/svg+xml");
    var holder = $("diagram");
    holder.textContent = "";
    holder.appendChild(document.importNode(doc.documentElement, true));
  }

  // --- The diagram's frame and the student's own events ---

  var labStop = "parked";  // the stop the frame control is at, null between them
  var gliding = false, glideLast = 0;

  function showBoost() {
    var target = api.velox_lab_beta();
    $("diagram-boost").value = String(Math.round(target * 1000));
    var field = $("diagram-boost-value");
    if (document.activeElement !== field) field.value = target.toFixed(3);
  }

  // Once the glide has landed on a stop, the frame choice says which.
  function landed() {
    var beta = api.velox_lab_beta();
    labStop = beta === 0 ? "parked" : beta === api.velox_lab_ship_beta() ? "ship" : null;
    if (labStop) {
      shipFrame = labStop === "ship";
      Array.prototype.forEach.call(document.querySelectorAll("input[name=frame]"), function (radio) {
        radio.checked = (radio.value === "ship") === shipFrame;
      });
    }
  }

  // One step of the glide per refresh of the display, until it lands.
  function glideStep(now) {
    api.velox_lab_advance(Math.max(0, (now - glideLast) / 1000));
    glideLast = now;
    showBoost();
    if (!api.velox_lab_moving()) {
      gliding = false;
      landed();
    }
    showDiagram();
    if (gliding) requestAnimationFrame(glideStep);
  }

  function glide() {
    labStop = null;
    if (gliding) return;
    gliding = true;
    glideLast = performance.now() - 16;
    requestAnimationFrame(glideStep);
  }

  // --- The diagram's setup file: downloaded, opened, or named by ?setup=NAME.json ---

  // Opens a setup's text (checked by the desktop's own code); a refusal goes to the page's
  // notes and changes nothing.
  function openSetup(name, text) {
    var problem = api.velox_lab_open_setup(name, text);
    $("setup-note").textContent = problem;
    showNotes();
    if (problem) return;
    setPaused(true);
    present(true);
    showBoost();
    landed();
    togglePanel("diagram-panel", "show-diagram", true);
    refreshPanels();
  }

  function openSetupFile(file) {
    var problem = api.velox_lab_setup_size_problem(file.name, file.size);
    if (problem) {
      $("setup-note").textContent = problem;
      showNotes();
      return Promise.resolve();
    }
    return file.text().then(function (text) { openSetup(file.name, text); });
  }

  // Only a file beside the page, by a plain name.
  function openSetupLink(name) {
    if (!/^[A-Za-z0-9_-]{1,64}\.json$/.test(name)) {
      openSetup(name, "");
      return Promise.resolve();
    }
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ": cannot be read");
      return response.blob();
    }).then(function (blob) {
      return openSetupFile(new File([blob], name));
    }).catch(function (error) {
      $("setup-note").textContent = String(error.message || error);
      showNotes();
    });
  }

  // Keys on the drawing: "[" "]" move the frame by 0.01c ("{" "}", with Shift, by 0.1c), the
  // arrows move the cursor (8 pixels, with Shift 1), Enter places an event there (Shift+Enter
  // moves the last chosen one there), a letter chooses an event, Delete removes the last chosen.
  function onDiagramKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    var key = event.key, step = event.shiftKey ? 1 : 8;
    var moves = {ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step]};
    var frameKeys = {"[": [-1, 0], "]": [1, 0], "{": [-1, 1], "}": [1, 1]};
    if (frameKeys[key]) {
      api.velox_lab_key(frameKeys[key][0], frameKeys[key][1] || (event.shiftKey ? 1 : 0));
      glide();
    } else if (moves[key]) {
      api.velox_lab_cursor_move(moves[key][0], moves[key][1]);
    } else if (key === "Enter") {
      api.velox_lab_enter(event.shiftKey ? 1 : 0);
    } else if (key === "Delete" || key === "Backspace") {
      if (!api.velox_lab_delete()) return;
    } else if (/^[a-zA-Z]$/.test(key)) {
      if (!api.velox_lab_choose(key.toUpperCase().charCodeAt(0))) return;
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    showDiagram();
  }

  function refreshPanels() {
    if (!$("readings-panel").hidden) showReadings();
    if (!$("diagram-panel").hidden) showDiagram();
  }

  function togglePanel(panelId, buttonId, show) {
    var panel = $(panelId);
    panel.hidden = show === undefined ? !panel.hidden : !show;
    $(buttonId).setAttribute("aria-pressed", String(!panel.hidden));
    refreshPanels();
  }

  function enterSpeed(field, quantity) {
    var refusal = api.velox_enter_speed(field.value, quantity, paused ? 1 : 0);
    var name = quantity === 1 ? "γ" : "v/c";
    var low = quantity === 1 ? 1.00005 : 0.01, high = quantity === 1 ? 22.3663 : 0.999;
    var message = "";
    if (refusal === 1) message = arg(qsTranslate("velox::ReadingsPanel", "Type a value for %1."), name);
    if (refusal === 2) message = arg(qsTranslate("velox::ReadingsPanel", "\"%1\" is not a number."), api.velox_entered());
    if (refusal === 3) message = arg(qsTranslate("velox::ReadingsPanel", "%1 must be from %2 to %3."), name, number6(low), number6(high));
    $("speed-message").textContent = message;
    field.setAttribute("aria-invalid", String(refusal !== 0));
    afterChange();
  }

  // View > Show the lag: the clock readings on and the ship at the speed where the front hand
  // points the other way.
  function showTheLag() {
    setClockReadings(true);
    api.velox_show_the_lag(paused ? 1 : 0);
    afterChange();
  }

  // --- Files ---

  function download(blob, name) {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  // --- Texts ---

  function paceText() {
    var text = pace === 0 ? qsTranslate("velox::TMainForm", "As fast as possible")
                          : arg(qsTranslate("velox::TMainForm", "%1 frames per second"), pace);
    return paused ? text + qsTranslate("velox::TMainForm", " (paused)") : text;
  }

  function refreshStatus() {
    var sceneText = api.velox_speed_text();
    var shown = sceneText.indexOf(kSpeedLabel) === 0
        ? qsTranslate("velox::Scene", "Relative Velocity: ") + sceneText.slice(kSpeedLabel.length)
        : sceneText;
    if ($("speed-text").textContent !== shown) {
      $("speed-text").textContent = shown;
      var ratio = sceneText.slice(kSpeedLabel.length);
      canvas.setAttribute("aria-description", arg(qsTranslate("velox::TMainForm",
          "Two parked clocks below; above them the two clocks of a ship passing at %1 of the speed of light"), ratio));
    }
    var pacing = paceText();
    if ($("pace-text").textContent !== pacing) $("pace-text").textContent = pacing;
  }

  // A limit of the speed fields as the user is told it, to six digits.
  function number6(value) {
    return value.toLocaleString(language, {maximumSignificantDigits: 6, useGrouping: false});
  }

  function setText(id, text) { $(id).textContent = text; }

  function applyTexts() {
    document.documentElement.lang = language;
    setText("language-label", qsTranslate("velox::WebPage", "Language"));
    setText("zoom-label", plain(qsTranslate("velox::ClassroomView", "&Zoom")));
    setText("pace-label", qsTranslate("velox::WebPage", "Pace"));
    setText("light-label", plain(qsTranslate("velox::ClassroomView", "&Light theme")));
    setText("ship-scene-label", plain(qsTranslate("velox::TMainForm", "Scene in the sh&ip's frame")));
    setText("show-readings", plain(qsTranslate("velox::FrameControls", "&Readings")));
    setText("show-diagram", plain(qsTranslate("velox::SpacetimeDiagramPanel", "Spacetime &diagram")));
    setText("fullscreen", plain(qsTranslate("velox::ClassroomView", "F&ull screen")));
    canvas.setAttribute("aria-label", qsTranslate("velox::TMainForm", "Relativity scene"));
    $("touch").setAttribute("aria-label", qsTranslate("velox::WebPage", "Controls"));
    setText("slower-label", qsTranslate("velox::WebPage", "Slower ship"));
    setText("faster-label", qsTranslate("velox::WebPage", "Faster ship"));
    setText("pause", paused ? qsTranslate("velox::WebPage", "Resume")
                            : plain(qsTranslate("velox::TMainForm", "&Pause")));
    setText("back-label", qsTranslate("velox::WebPage", "Step back"));
    setText("forward-label", qsTranslate("velox::WebPage", "Step forward"));
    setText("readings-title", qsTranslate("velox::ReadingsPanel", "Readings"));
    setText("slider-label", qsTranslate("velox::ReadingsPanel", "Frames of this crossing:"));
    $("frame-slider").setAttribute("aria-label", qsTranslate("velox::ReadingsPanel", "Frame of this crossing"));
    setText("ratio-label", qsTranslate("velox::ReadingsPanel", "Set v/c:"));
    setText("gamma-label", qsTranslate("velox::ReadingsPanel", "Set γ:"));
    var limits = function (low, high) {
      return arg(qsTranslate("velox::ReadingsPanel", "%1 to %2"),
                 number6(low), number6(high));
    };
    $("ratio-field").placeholder = limits(0.01, 0.999);
    $("gamma-field").placeholder = limits(1.00005, 22.3663);
    setText("copy", plain(qsTranslate("velox::FrameControls", "&Copy readings")));
    setText("save-csv", qsTranslate("velox::WebPage", "Save readings (CSV)"));
    setText("diagram-title", qsTranslate("velox::SpacetimeDiagramPanel", "Spacetime diagram"));
    setText("diagram-frame-legend", qsTranslate("velox::WebPage", "Frame of reference"));
    setText("diagram-boost-label", plain(qsTranslate("velox::FrameBoostControl", "Fra&me \u03b2:")));
    $("diagram-boost").setAttribute("aria-label", qsTranslate("velox::FrameBoostControl", "Velocity of the diagram's frame"));
    setText("parked-label", qsTranslate("velox::SpacetimeDiagram", "Parked frame"));
    setText("ship-label", qsTranslate("velox::SpacetimeDiagram", "Ship frame"));
    setText("diagram-grid-label", plain(qsTranslate("velox::SpacetimeDiagramPanel", "Calibration &grid")));
    setText("save-svg", qsTranslate("velox::WebPage", "Save diagram (SVG)"));
    setText("save-setup", qsTranslate("velox::WebPage", "Download setup"));
    setText("open-setup", qsTranslate("velox::WebPage", "Open setup"));
    $("setup-file").setAttribute("aria-label", qsTranslate("velox::WebPage", "Open setup"));
    setText("event-a-label", plain(qsTranslate("velox::SpacetimeDiagramPanel", "Event &A:")));
    setText("event-b-label", plain(qsTranslate("velox::SpacetimeDiagramPanel", "Event &B:")));
    setText("clocks-label", plain(qsTranslate("velox::ClockReadings", "&Clock readings")));
    setText("show-lag", plain(qsTranslate("velox::ShowTheLag", "Sho&w the lag")));
    $("lag-text").setAttribute("aria-label", qsTranslate("velox::ClockReadings", "Lag of the front clock"));
    setText("diagram-size", qsTranslate("velox::WebPage", "Full size"));
    setText("save-png", qsTranslate("velox::WebPage", "Save picture (PNG)"));
    $("status").setAttribute("aria-label", qsTranslate("velox::TMainForm", "Status bar"));
    setText("hint", qsTranslate("velox::WebPage", "Arrow keys, PgUp, PgDn, Home and End change the speed; space pauses; comma and period step.") +
            " " + qsTranslate("velox::WebPage", "F1 shows these keys; F2 and F3 show or hide the Readings and the diagram; Esc in a field returns to the scene."))
    var zoom = $("zoom");
    zoom.textContent = "";
    for (var z = 1; z <= kMaxZoom; ++z) zoom.add(new Option(plain(arg(qsTranslate("velox::ClassroomView", "&%1×"), z)), String(z)));
    zoom.add(new Option(plain(qsTranslate("velox::ClassroomView", "&Fit")), "fit"));
    zoom.value = zoomChoice;
    var paceList = $("pace");
    paceList.textContent = "";
    kPaces.forEach(function (p) {
      paceList.add(new Option(arg(qsTranslate("velox::TMainForm", "%1 frames per second"), p), String(p)));
    });
    paceList.add(new Option(qsTranslate("velox::TMainForm", "As fast as possible"), "0"));
    paceList.value = String(pace);
    // The texts the desktop's code builds (the diagram's labels, the clock readings, the event
    // readout) in this language, as the desktop translates them.
    api.velox_clear_texts();
    Object.keys(catalog).forEach(function (context) {
      var messages = catalog[context];
      Object.keys(messages).forEach(function (english) { api.velox_set_text(context, english, messages[english]); });
    });
    var decimal = new Intl.NumberFormat(language).formatToParts(1.5).filter(function (part) {
      return part.type === "decimal";
    });
    api.velox_set_decimal_point(decimal.length ? decimal[0].value : ".");
    lastSvg = "";
    lastClockLabels = "";
    if (clockReadings) showClockLabels();
    refreshStatus();
    showZoomNote(currentZoom());
  }

  function setLanguage(wanted) {
    return loadLanguage(wanted).then(function (messages) {
      catalog = messages;
      language = wanted;
      $("language").value = wanted;
      applyTexts();
      refreshPanels();
    });
  }

  // --- Input ---

  // Where the page may not reach the clipboard (a plain-http server other than this computer),
  // the readings are offered selected, for the user to copy.
  function offerToSelect(text) {
    var dialog = $("copy-dialog");
    $("copy-dialog-text").textContent = qsTranslate("velox::WebPage",
        "This page cannot reach the clipboard here. The readings are selected: copy them with Ctrl+C or the browser's menu.");
    $("copy-close").textContent = qsTranslate("velox::WebPage", "Close");
    $("copy-text").value = text;
    if (!dialog.open) dialog.showModal();
    $("copy-text").focus();
    $("copy-text").select();
  }

  function copyReadings() {
    var text = api.velox_readings_text() + api.velox_lab_readings();
    $("copy").dataset.copied = text;
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(function () { offerToSelect(text); });
    else
      offerToSelect(text);
  }

  // Whether the focused control uses the key itself: a field its typing, a list or slider its
  // arrows and page keys, a radio group its arrows (they move the choice).
  function ownsKey(target, key) {
    if (!target || !target.tagName) return false;
    if (target.tagName === "SELECT" || target.tagName === "TEXTAREA") return true;
    if (target.tagName !== "INPUT") return false;
    if (target.type === "radio") return /^Arrow/.test(key);
    if (target.type === "range") return /^Arrow|^Page|^Home$|^End$/.test(key);
    return target.type !== "checkbox";
  }

  // The desktop's function keys: F1 its Keys help (here the line of keys in the status bar), F2
  // and F3 the Readings and diagram panels, F7 the scene in the ship's frame. They work wherever the focus is, as shortcuts do.
  function functionKey(key) {
    if (key === "F1") {
      var hint = $("hint");
      hint.scrollIntoView({block: "nearest"});
      hint.focus();
    } else if (key === "F2") {
      togglePanel("readings-panel", "show-readings");
    } else if (key === "F3") {
      togglePanel("diagram-panel", "show-diagram");
    } else if (key === "F7") {
      setShipScene(!shipScene);
    } else {
      return false;
    }
    return true;
  }

  function onKey(event) {
    var target = event.target;
    var typing = target && (target.tagName === "INPUT" && target.type === "text" ||
                            target.tagName === "SELECT" || target.tagName === "TEXTAREA");
    // The desktop's Ctrl+C copies the readings; a selection on the page is copied as usual.
    if ((event.ctrlKey || event.metaKey) && (event.key === "c" || event.key === "C") && !typing &&
        String(window.getSelection()) === "") {
      copyReadings();
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (functionKey(event.key)) {
      event.preventDefault();
      return;
    }
    // Esc in a control gives the keys back to the scene, as it does in the desktop's panels.
    if (event.key === "Escape" && target && target !== canvas && target !== document.body &&
        !document.fullscreenElement) {
      canvas.focus();
      event.preventDefault();
      return;
    }
    if (ownsKey(target, event.key)) return;
    var handled = true;
    if (kSpeedKeys[event.key] !== undefined) {
      speedKey(kSpeedKeys[event.key]);
    } else if (event.key === " " || event.key === "p" || event.key === "P" || event.key === "Pause") {
      // Space on a button, box or slider works that control, as everywhere on the web.
      if (event.key === " " && target && /^(BUTTON|INPUT|A)$/.test(target.tagName)) return;
      setPaused(!paused);
    } else if (event.key === "." || event.key === ">") {
      step(event.shiftKey || event.key === ">" ? kLongStep : 1);
    } else if (event.key === "," || event.key === "<") {
      step(event.shiftKey || event.key === "<" ? -kLongStep : -1);
    } else if (event.key === "Escape") {
      if (document.fullscreenElement) document.exitFullscreen();
      handled = false;
    } else {
      handled = false;
    }
    if (handled) event.preventDefault();
  }

  function wire() {
    document.addEventListener("keydown", onKey);
    $("slower").addEventListener("click", function () { speedKey(40); });
    $("faster").addEventListener("click", function () { speedKey(38); });
    $("pause").addEventListener("click", function () { setPaused(!paused); });
    $("back").addEventListener("click", function () { step(-1); });
    $("forward").addEventListener("click", function () { step(1); });
    $("show-readings").addEventListener("click", function () { togglePanel("readings-panel", "show-readings"); });
    $("show-diagram").addEventListener("click", function () { togglePanel("diagram-panel", "show-diagram"); });
    $("fullscreen").addEventListener("click", function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
    });
    $("light").addEventListener("change", function () {
      theme = $("light").checked ? "light" : "dark";
      document.documentElement.classList.toggle("light", theme === "light");
      api.velox_set_theme(theme === "light" ? 1 : 0);
      present(true);
    });
    $("zoom").addEventListener("change", function () { zoomChoice = $("zoom").value; applyZoom(); });
    $("ship-scene").addEventListener("change", function () { setShipScene($("ship-scene").checked); });
    $("clocks").addEventListener("change", function () { setClockReadings($("clocks").checked); });
    $("show-lag").addEventListener("click", showTheLag);
    ["event-a", "event-b"].forEach(function (id, which) {
      $(id).addEventListener("change", function () {
        api.velox_choose_event(which, $(id).selectedIndex);
        showDiagram();
      });
    });
    // Full screen shows the scene zoomed to fit, as the desktop's full screen does; leaving it
    // brings back the zoom chosen before.
    var zoomBeforeFullScreen = null;
    document.addEventListener("fullscreenchange", function () {
      if (document.fullscreenElement && zoomBeforeFullScreen === null) {
        zoomBeforeFullScreen = zoomChoice;
        zoomChoice = "fit";
      } else if (!document.fullscreenElement && zoomBeforeFullScreen !== null) {
        zoomChoice = zoomBeforeFullScreen;
        zoomBeforeFullScreen = null;
      }
      $("zoom").value = zoomChoice;
      applyZoom();
    });
    window.addEventListener("resize", applyZoom);
    $("pace").addEventListener("change", function () {
      pace = Number($("pace").value);
      owed = 0;
      refreshStatus();
    });
    $("language").addEventListener("change", function () { setLanguage($("language").value); });
    $("frame-slider").addEventListener("input", function () {
      setPaused(true);
      api.velox_show_frame(Number($("frame-slider").value));
      afterChange();
    });
    $("ratio-field").addEventListener("keydown", function (event) {
      if (event.key === "Enter") enterSpeed($("ratio-field"), 0);
    });
    $("gamma-field").addEventListener("keydown", function (event) {
      if (event.key === "Enter") enterSpeed($("gamma-field"), 1);
    });
    $("copy").addEventListener("click", copyReadings);
    // On a small screen the diagram is shown at its full size, to scroll, by a tap or the button.
    var fullSize = function () {
      var full = $("diagram").classList.toggle("full");
      $("diagram-size").setAttribute("aria-pressed", String(full));
    };
    $("diagram").addEventListener("click", fullSize);
    $("diagram").addEventListener("keydown", onDiagramKey);
    $("diagram-boost").addEventListener("input", function () {
      api.velox_lab_glide_to(api.velox_lab_snap(Number($("diagram-boost").value) / 1000));
      glide();
    });
    $("diagram-boost-value").addEventListener("change", function () {
      var value = Number($("diagram-boost-value").value);
      if (!isFinite(value)) return;
      api.velox_lab_glide_to(value);
      glide();
    });
    $("diagram-size").addEventListener("click", fullSize);
    $("copy-close").addEventListener("click", function () { $("copy-dialog").close(); });
    $("save-csv").addEventListener("click", function () {
      download(new Blob([api.velox_crossing_csv()], {type: "text/csv"}), "velox-readings.csv");
      present(false);
    });
    $("save-svg").addEventListener("click", function () {
      download(new Blob([api.velox_diagram_svg(shipFrame ? 1 : 0, calibrationGrid ? 1 : 0)], {type: "image/svg+xml"}),
               "velox-diagram.svg");
    });
    $("save-setup").addEventListener("click", function () {
      download(new Blob([api.velox_lab_setup_text()], {type: "application/json"}), "velox-diagram-setup.json");
    });
    $("open-setup").addEventListener("click", function () { $("setup-file").click(); });
    $("setup-file").addEventListener("change", function () {
      var file = $("setup-file").files[0];
      $("setup-file").value = "";
      if (file) openSetupFile(file);
    });
    $("save-png").addEventListener("click", function () {
      canvas.toBlob(function (blob) { if (blob) download(blob, "velox.png"); }, "image/png");
    });
    $("diagram-grid").checked = calibrationGrid;
    $("diagram-grid").addEventListener("change", function () {
      calibrationGrid = $("diagram-grid").checked;
      refreshPanels();
    });
    Array.prototype.forEach.call(document.querySelectorAll("input[name=frame]"), function (radio) {
      radio.checked = (radio.value === "ship") === shipFrame;
      radio.addEventListener("change", function () {
        shipFrame = radio.value === "ship" && radio.checked;
        labStop = shipFrame ? "ship" : "parked";
        api.velox_lab_jump(shipFrame ? api.velox_lab_ship_beta() : 0);
        showBoost();
        refreshPanels();
      });
    });
  }

  function start() {
    if (embed) document.body.classList.add("embed");
    document.documentElement.classList.toggle("light", theme === "light");
    $("light").checked = theme === "light";
    $("ship-scene").checked = shipScene;
    if (shipScene) shipFrame = true;
    var paceParam = linkChoice("pace", oneOf(kPaces.map(String).concat("max")), String(kDefaultPace));
    pace = paceParam === "max" ? 0 : Number(paceParam);
    var panels = linkChoice("panel", function (value) {
      return value.split(",").every(oneOf(["readings", "diagram"]));
    }, "").split(",");
    if (params.get("lang") !== null && chooseLanguage() !== params.get("lang").toLowerCase().split(/[-_]/)[0])
      noteLink("lang", chooseLanguage());
    bind();
    startScene();
    var frames = linkFrames();
    return setLanguage(chooseLanguage()).then(function () {
      return runLinkFrames(frames);
    }).then(function () {
      if (paused) {
        api.velox_open_paused();
        present(true);
      }
      wire();
      $("readings").setAttribute("aria-live", paused ? "polite" : "off");
      if (panels.indexOf("readings") >= 0) togglePanel("readings-panel", "show-readings", true);
      if (panels.indexOf("diagram") >= 0) togglePanel("diagram-panel", "show-diagram", true);
      wireLesson();
      applyLessonTexts();
      return params.get("lesson") !== null ? startLesson(params.get("lesson")) : null;
    }).then(function () {
      return params.get("setup") !== null ? openSetupLink(params.get("setup")) : null;
    }).then(function () {
      applyZoom();
      setClockReadings(clockReadings);
      refreshStatus();
      document.body.dataset.ready = "1";
      requestTick();
      // Browsers run service workers on secure origins only; elsewhere the page stays online-only.
      if (window.isSecureContext && navigator.serviceWorker)
        navigator.serviceWorker.register("sw.js").catch(function (error) { console.warn(error); });
    });
  }

  // Says why the page cannot start, in the user's language where it can be had, and hides
  // the controls that could do nothing.
  function fail(message, error) {
    document.body.dataset.failed = "1";
    return loadLanguage(chooseLanguage()).catch(function () { return {}; }).then(function (messages) {
      catalog = messages;
      var failure = $("failure");
      failure.hidden = false;
      failure.textContent = message() + (error ? " (" + error + ")" : "");
    });
  }

  if (typeof WebAssembly !== "object") {
    fail(function () {
      return qsTranslate("velox::WebPage", "Velox needs WebAssembly, which this browser does not offer or has turned off.");
    });
    return;
  }
  createVelox().then(function (module) {
    velox = module;
    return start();
  }).catch(function (error) {
    // Most often the page was opened as a file: browsers load WebAssembly only from a server.
    fail(function () {
      return window.location.protocol === "file:"
          ? qsTranslate("velox::WebPage", "Velox cannot start from a file: put its folder on a web server, or run ./run.sh web.")
          : qsTranslate("velox::WebPage", "Velox cannot start in this browser.");
    }, error);
    console.error(error);
  });
})();
