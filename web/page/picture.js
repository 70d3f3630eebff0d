// The picture a feedback report carries of the screen the student came
// from, taken the moment the report screen replaces it: the screen as it is
// now, drawn with the canvas API, each shown part and control as its box,
// its colours and its text.
export function picture(root) {
  const rect = root.getBoundingClientRect();
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  const canvas = document.createElement("canvas");
  canvas.width = Math.max(1, Math.round(rect.width * ratio));
  canvas.height = Math.max(1, Math.round(rect.height * ratio));
  const g = canvas.getContext("2d");
  g.scale(ratio, ratio);
  const page = getComputedStyle(document.body);
  g.fillStyle = page.backgroundColor;
  g.fillRect(0, 0, rect.width, rect.height);
  for (const e of root.querySelectorAll(".card, button, [data-part]")) {
    if (!e.checkVisibility || !e.checkVisibility()) continue;
    const r = e.getBoundingClientRect();
    const x = r.left - rect.left;
    const y = r.top - rect.top;
    const style = getComputedStyle(e);
    if (style.backgroundColor && style.backgroundColor !== "rgba(0, 0, 0, 0)") {
      g.fillStyle = style.backgroundColor;
      g.beginPath();
      g.roundRect(x, y, r.width, r.height, parseFloat(style.borderTopLeftRadius) || 0);
      g.fill();
    }
    if (e.children.length === 0 && e.textContent.trim() !== "") {
      g.fillStyle = style.color;
      g.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      g.textBaseline = "middle";
      g.textAlign = "center";
      g.fillText(e.textContent.trim(), x + r.width / 2, y + r.height / 2, r.width);
    }
  }
  return new Promise((resolve) => canvas.toBlob((b) => resolve(b), "image/png"));
}
