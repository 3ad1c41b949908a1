// The floor of the page's start: one line of Japanese, a module script and a
// service worker that keeps both files, so that a later visit, like the
// drill's, needs no network. It marks its paint as the drill does.
requestAnimationFrame(() => {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    performance.mark("first-question-painted");
    navigator.serviceWorker.register("sw.js");
  };
  channel.port2.postMessage(null);
});
