// Keeps the game playable with no network: the page's files are cached when the worker installs,
// every request goes to the network first (so a new build reaches players at once) and the cache
// answers only when the network can't. Each fresh answer replaces the cached copy.
'use strict';

const CACHE = 'woodshop-v1';  // a new name drops every older cache on activate
const FILES = [
  'woodshop.html', 'woodshop.js', 'woodshop.wasm', 'woodshop.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  // 'reload' skips the browser's HTTP cache, so the first copy is the build on the server.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));  // no waiting for the old page to close
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('woodshop-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));  // the page that installed the worker is served by it too
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  // Posts and other sites' files pass by untouched.
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  url.search = '';  // one copy of each file: the page's query carries the game's flags
  event.respondWith(fetch(request)
    .then((response) => {
      if (response.status === 200) {  // not a part (206) nor an error page
        const copy = response.clone();
        event.waitUntil(caches.open(CACHE).then((cache) => cache.put(url, copy)));
      }
      return response;
    })
    .catch(() => caches.match(url).then((cached) => cached || Response.error())));  // offline
});
