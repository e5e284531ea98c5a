// SPDX-License-Identifier: MIT
// The service worker: keeps every file of the site (precache.js, written by
// the build, lists them with a version that changes with their contents) and
// answers from that cache first, so that after one visit the page works
// without network. A navigation (with any query, e.g. ?locale=C or
// ?kalenderblatt) gets the kept index.html. A new build brings a new
// precache.js, hence a new worker, which fills a new cache and drops the old.
/* global self, caches, importScripts */
importScripts("precache.js");

const { version, files } = self.orvikPrecache;
const CACHE = `orvik-messer-${version}`;
const SCOPE = new URL(self.registration.scope);
const INDEX = new URL("index.html", SCOPE).href;

// A navigation to the page itself, with any query: "./", "./index.html".
function isPageNavigation(request) {
  if (request.mode !== "navigate") return false;
  const path = new URL(request.url).pathname;
  return path === SCOPE.pathname || path === new URL(INDEX).pathname;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(files.map((name) => new Request(name, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((n) => n.startsWith("orvik-messer-") && n !== CACHE).map((n) => caches.delete(n))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const kept = await cache.match(isPageNavigation(request) ? INDEX : request);
      return kept ?? fetch(request);
    }),
  );
});
