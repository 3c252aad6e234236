// The browser tests' window on the game, as a script sees it: the snapshot a dump writes, and
// where the named UI element would be pressed (fractions of the canvas from its top left).
Module.snapshot = function () {
  return JSON.parse(ccall('torque_snapshot', 'string', [], []));
};
Module.pressTarget = function (name) {
  return JSON.parse(ccall('torque_press_target', 'string', ['string'], [name]));
};
