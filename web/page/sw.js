// Offline use after the first visit. Installing keeps the page's files in a cache; every request
// then goes to the network first, so that a changed page shows at once, and is answered from the
// cache only when the network fails. Registered by the page on secure origins (https, localhost),
// the only ones where browsers run service workers.
"use strict";

var kCache = "velox-page";
var kFiles = ["./", "index.html", "style.css", "velox.js", "velox.wasm", "velox_page.js", "icon.svg",
              "manifest.webmanifest", "i18n/de.json", "i18n/fr.json", "i18n/es.json"];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    // What the first visit has just loaded comes from the browser's own cache, not again.
    return cache.addAll(kFiles.map(function (file) { return new Request(file, {cache: "force-cache"}); }));
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(fetch(event.request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(kCache).then(function (cache) { return cache.put(event.request, copy); });
    }
    return response;
  }).catch(function () {
    // The page's address carries the link's values: any of them is the same page.
    return caches.match(event.request, {ignoreSearch: true}).then(function (cached) {
      return cached || Response.error();
    });
  }));
});
