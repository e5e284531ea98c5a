// SPDX-License-Identifier: MIT
// The service worker: keeps every file of the site (precache.js, written by
// the build, lists them with their SHA-256 and a version that changes with
// their contents) and answers from that cache first, so that after one visit
// the page works without network. A navigation (with any query, e.g.
// ?locale=C or ?kalenderblatt) gets the kept index.html. A new build brings a
// new precache.js, hence a new worker, which fills a new cache and drops the
// old. A file whose contents are not those precache.js names (a deployment
// not yet complete) fails the new worker's install: the old one goes on
// with its whole build, and the next visit tries again.
/* global self, caches, importScripts */
importScripts("precache.js");

const { version, files } = self.orvikPrecache;
const SCOPE = new URL(self.registration.scope);
// The caches of this scope: a deployment in another folder of the origin
// keeps its own ("orvik-messer https://host/a/ 3f2c...").
const PREFIX = `orvik-messer ${SCOPE.href} `;
const CACHE = PREFIX + version;
const INDEX = new URL("index.html", SCOPE).href;

// A navigation to the page itself, with any query: "./", "./index.html".
function isPageNavigation(request) {
  if (request.mode !== "navigate") return false;
  const path = new URL(request.url).pathname;
  return path === SCOPE.pathname || path === new URL(INDEX).pathname;
}

// Every file past the HTTP cache, checked against its SHA-256; any one
// missing or different fails the install and leaves no cache behind.
async function fillCache() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(
      Object.entries(files).map(async ([name, integrity]) => {
        const response = await fetch(new Request(name, { cache: "reload", integrity }));
        if (!response.ok) throw new TypeError(`${name}: ${response.status}`);
        await cache.put(name, response);
      }),
    );
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(fillCache().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))),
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
