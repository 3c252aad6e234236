// The player's progress in the page's own storage. The game keeps its SQLite store in /save, an
// IndexedDB-backed folder: it is read from IndexedDB before the game starts, and copied back
// soon after every frame that committed (at most a second later) and at once when the page is
// hidden or closed, so a reload, a closed tab or a killed browser keeps what was played.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('torque-save');
  FS.syncfs(true, function (error) {
    if (error) console.error('saved progress could not be read: ' + error);
    removeRunDependency('torque-save');
  });
});

Module.torqueStorage = (function () {
  // Copies wait this long after a commit, so the commits of a busy second share one copy.
  var gatherMs = 250;
  var timer = null;
  var copying = false;
  var again = false;
  var copies = 0;

  function copy() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('progress could not be saved to the browser: ' + error);
      else copies++;
      if (again) {
        again = false;
        copy();
      }
    });
  }

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copy();
  });
  window.addEventListener('pagehide', copy);

  return {
    saveSoon: function () {
      if (timer === null) timer = setTimeout(copy, gatherMs);
    },
    saveNow: copy,
    // How many copies have reached IndexedDB, and whether one is still due (read by the tests).
    state: function () {
      return { copies: copies, pending: timer !== null || copying };
    },
  };
})();
