// Measures the page's work: what the scene_bench benchmarks measure natively, and the steps per
// second of the page's "as fast as possible" pace with the picture presented at every refresh.
// Writes its figures as JSON to document.body.dataset.results for bench/web/run.sh.
(function () {
  "use strict";
  var kFastBudgetMs = 12;  // as the page does: steps for this long in each refresh
  var kFastSeconds = 3;

  function microsecondsPerStep(run, steps) {
    run(1000);  // warm up
    var rounds = [];
    for (var i = 0; i < 5; ++i) {
      var start = performance.now();
      run(steps);
      rounds.push((performance.now() - start) * 1000 / steps);
    }
    rounds.sort(function (a, b) { return a - b; });
    return Number(rounds[2].toFixed(3));  // the median round
  }

  createVelox().then(function (velox) {
    var start = velox.cwrap("velox_start", null, ["number", "number", "number"]);
    var benchSteps = velox.cwrap("velox_bench_steps", null, ["number"]);
    var run = velox.cwrap("velox_run", null, ["number"]);
    var pixels = velox.cwrap("velox_pixels", "number", []);
    var takeChanged = velox.cwrap("velox_take_changed", "number", []);
    var results = {userAgent: navigator.userAgent, animateStepUs: {}};
    [0.01, 0.6, 0.999].forEach(function (ratio) {
      start(541, 279, ratio);
      results.animateStepUs[String(ratio)] = microsecondsPerStep(benchSteps, 20000);
    });
    start(541, 279, 0.6);
    results.recordedStepUs = microsecondsPerStep(run, 20000);

    // As fast as possible, presented once per refresh, as the page runs it.
    start(541, 279, 0.6);
    var canvas = document.getElementById("scene");
    canvas.width = 541;
    canvas.height = 279;
    var context = canvas.getContext("2d", {alpha: false});
    var steps = 0, refreshes = 0, began = null;
    function tick(now) {
      if (began === null) began = now;
      var until = performance.now() + kFastBudgetMs;
      do { run(100); steps += 100; } while (performance.now() < until);
      var at = takeChanged() >> 2;
      var h = velox.HEAP32;
      var image = new ImageData(new Uint8ClampedArray(velox.HEAPU8.buffer, pixels(), 541 * 279 * 4), 541, 279);
      for (var i = 0; i < h[at]; ++i) {
        var r = at + 1 + 4 * i;
        context.putImageData(image, 0, 0, h[r], h[r + 1], h[r + 2] - h[r], h[r + 3] - h[r + 1]);
      }
      ++refreshes;
      if (now - began < kFastSeconds * 1000) {
        window.requestAnimationFrame(tick);
        return;
      }
      var seconds = (now - began) / 1000;
      results.fastStepsPerSecond = Math.round(steps / seconds);
      results.refreshesPerSecond = Number((refreshes / seconds).toFixed(1));
      document.getElementById("results").textContent = JSON.stringify(results, null, 2);
      document.body.dataset.results = JSON.stringify(results);
    }
    window.requestAnimationFrame(tick);
  });
})();
