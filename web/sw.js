// Keeps every file of the game in the browser's cache, so that after one visit the game starts
// with the network off. The build writes the file list and a version that changes with any file;
// a new version caches the new files and drops the old cache once it takes over.
const version = '@VERSION@';
const files = [@FILES@];

// Each file is fetched past the browser's HTTP cache, so a new version never caches an old file.
self.addEventListener('install', (event) => {
  const fresh = files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(
    caches.open(version).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n !== version).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The cache first, and the network for anything not in it.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(version)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)));
});
