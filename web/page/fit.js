// The window arrangement: where the style sheet lays the window out as it is
// (the drill's media query for it), the client area is scaled as a whole, by
// one transform, to the largest size that fits the viewport, but never
// beyond the drill's largest scale, and centred there. Elsewhere the style
// sheet arranges the controls, and nothing is scaled.
import { tables } from "./tables.js";

export function fitToViewport(form, width, height) {
  const { queries, largestScale } = tables.arrangements;
  const windowArranged = matchMedia(queries.window);
  const fit = () => {
    if (!windowArranged.matches) {
      form.style.removeProperty("transform");
      form.style.removeProperty("left");
      form.style.removeProperty("top");
      return;
    }
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const scale = Math.min(viewWidth / width, viewHeight / height, largestScale);
    form.style.transform = `scale(${scale})`;
    form.style.left = `${Math.round((viewWidth - width * scale) / 2)}px`;
    form.style.top = `${Math.round((viewHeight - height * scale) / 2)}px`;
  };
  addEventListener("resize", fit);
  windowArranged.addEventListener("change", fit);
  fit();
}
