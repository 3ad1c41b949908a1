// Keeps the floor page's files, as the drill's service worker keeps its own.
const FILES = ["./", "floor.js"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open("floor")
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));
self.addEventListener("fetch", (event) => {
  event.respondWith(caches.match(event.request).then((kept) => kept ?? fetch(event.request)));
});
