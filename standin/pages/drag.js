// Lets a mouse scroll a page by dragging, as it does the application's own screens.

const tapTolerance = 6;
let start = null;
let dragged = false;

addEventListener('pointerdown', event => {
  const strip = event.target.closest('.strip');
  dragged = false;
  start = event.pointerType === 'mouse' && {x: event.clientX, y: event.clientY, top: scrollY, strip, left: strip?.scrollLeft};
});

addEventListener('pointermove', event => {
  if (!start || !event.buttons) return;
  const across = start.x - event.clientX;
  const down = start.y - event.clientY;
  dragged ||= Math.hypot(across, down) > tapTolerance;
  if (!dragged) return;
  scrollTo(0, start.top + down);
  start.strip?.scrollTo(start.left + across, 0);
});

// The end of a drag is no tap.
addEventListener('click', event => {
  if (dragged) event.stopPropagation();
  dragged = false;
}, {capture: true});
