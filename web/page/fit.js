// Scales the client area as a whole, by one transform, to the largest size
// that fits the viewport, and centres it there.
export function fitToViewport(form, width, height) {
  form.style.width = `${width}px`;
  form.style.height = `${height}px`;
  const fit = () => {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const scale = Math.min(viewWidth / width, viewHeight / height);
    form.style.transform = `scale(${scale})`;
    form.style.left = `${Math.round((viewWidth - width * scale) / 2)}px`;
    form.style.top = `${Math.round((viewHeight - height * scale) / 2)}px`;
  };
  addEventListener("resize", fit);
  fit();
}
