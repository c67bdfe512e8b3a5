// Opens the page offline: on installing, every file of the page goes into a cache named for this
// build (the version is a hash of the files, written in when the page is built); afterwards the
// page's files come from that cache first and the network only for what it lacks. A new build
// installs a new cache and the old ones are removed once it takes over.
'use strict';
const version = '@PAGE_VERSION@';
const files = [@PAGE_FILES@];
const cacheName = 'fraktalas-' + version;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(['./', ...files])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('fraktalas-') && n !== cacheName).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // A page's address with a query (a demo, a design) is the same page.
  const options = request.mode === 'navigate' ? { ignoreSearch: true } : {};
  event.respondWith(caches.open(cacheName)
    .then(cache => cache.match(request, options))
    .then(cached => cached ?? fetch(request)));
});
