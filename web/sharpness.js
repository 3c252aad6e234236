// How sharp the game draws. SDL sizes the canvas by the page's pixel density; when frames come
// late the game (platform/ResolutionGovernor) asks for a share of that density, which SDL sees
// on the resize event it already listens to, so canvas, GL and touch all agree on the new size.
Module.torqueSetSharpness = (function () {
  var density = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
      Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  var share = 1;
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () { return density.get.call(window) * share; },
  });
  return function (newShare) {
    share = newShare;
    window.dispatchEvent(new Event('resize'));
  };
})();
