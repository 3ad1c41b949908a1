// Calls back once the browser has painted what the page has just changed:
// the frame's callbacks run before its paint, a message posted from them
// arrives after it.
export function afterNextPaint(callback) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => callback();
    channel.port2.postMessage(null);
  });
}
