// The player's progress in the page's own storage. The game keeps its SQLite store in /save, an
// IndexedDB-backed folder: it is read from IndexedDB before the game starts, and copied back
// soon after every frame that committed (at most a second later) and at once when the page is
// hidden or closed, so a reload, a closed tab or a killed browser keeps what was played.
//
// One tab saves. Each copy writes the whole folder, so two tabs would each put back their own
// progress over the other's; the first tab holds a lock (Web Locks, or where a page over plain
// http has none, an answer on a BroadcastChannel) for as long as it is open, and a later tab
// plays on the progress it read without ever copying it back (Module.torqueStorage.openElsewhere,
// read by the game, which says so on screen). An IndexedDB that cannot be read or written is
// said on screen too (failing()); a store that could not be read is never copied back over the
// player's progress.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('torque-save');
  Module.torqueStorage.claim(function () {
    FS.syncfs(true, function (error) {
      if (error) Module.torqueStorage.fail('saved progress could not be read: ' + error, true);
      removeRunDependency('torque-save');
    });
  });
});

Module.torqueStorage = (function () {
  var lockName = 'torqueloop-save';
  // How long a new tab waits for an open one to answer on the channel.
  var answerMs = 300;
  // Copies wait this long after a commit, so the commits of a busy second share one copy.
  var gatherMs = 250;
  var timer = null;
  var copying = false;
  var again = false;
  var copies = 0;
  var openElsewhere = false;
  var unreadable = false;
  var writeFailing = false;

  function claimWithChannel(done) {
    var channel = new BroadcastChannel(lockName);
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === 'here') answered = true;
    };
    channel.postMessage('who');
    setTimeout(function () {
      openElsewhere = answered;
      // The tab that saves answers every later one for as long as it is open.
      channel.onmessage = openElsewhere ? null : function (event) {
        if (event.data === 'who') channel.postMessage('here');
      };
      if (openElsewhere) channel.close();
      done();
    }, answerMs);
  }

  function claim(done) {
    if (!(navigator.locks && navigator.locks.request)) {
      claimWithChannel(done);
      return;
    }
    navigator.locks.request(lockName, { ifAvailable: true }, function (lock) {
      openElsewhere = lock === null;
      done();
      // Held until the tab closes.
      return lock === null ? undefined : new Promise(function () {});
    }).catch(function (error) {
      console.error('the save lock could not be asked for: ' + error);
      claimWithChannel(done);
    });
  }

  function fail(text, whileReading) {
    if (whileReading) unreadable = true;
    else writeFailing = true;
    console.error(text);
  }

  function copy() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
    if (openElsewhere || unreadable) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) {
        fail('progress could not be saved to the browser: ' + error, false);
      } else {
        copies++;
        writeFailing = false;
      }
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
    claim: claim,
    fail: fail,
    saveSoon: function () {
      if (timer === null && !openElsewhere && !unreadable) timer = setTimeout(copy, gatherMs);
    },
    saveNow: copy,
    // Another tab saves this progress; this one must not.
    openElsewhere: function () { return openElsewhere; },
    // The page's storage could not be read, or the last copy could not be written.
    failing: function () { return unreadable || writeFailing; },
    // How many copies have reached IndexedDB, and whether one is still due (read by the tests).
    state: function () {
      return { copies: copies, pending: timer !== null || copying, openElsewhere: openElsewhere,
        failing: unreadable || writeFailing };
    },
  };
})();
