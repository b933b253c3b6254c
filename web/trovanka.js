// The page's side of Trovanka 2, run before the game starts (--pre-js).
//
// - The data files stream in while the game runs: data/files.txt lists them,
//   the game waits only for the file it opens now, and after the first frame
//   the rest arrive in the background, the picture set for this screen first.
// - Settings and saves live in the browser's IndexedDB: the home folder is an
//   IDBFS mount, read before the game starts and written back whenever the
//   game closes, renames or removes a file there.
// - Between frames the game sleeps until the player does something.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function() {
  var HOME = '/home/web_user';
  var listed = new Map();    // path -> size in bytes, from data/files.txt
  var arrived = new Set();   // in the file system now (or failed for good)
  var pending = new Map();   // path -> promise of its arrival
  var waiting = null;        // wakes the sleeping game

  function wake() {
    if (waiting) waiting();
  }

  // The game sleeps until an input event, a data file it asked for, or the
  // timeout; the wake-up waits until every handler of the event (SDL's own
  // among them) has run, so the event is in SDL's queue when the game looks.
  Module.trovankaWait = function(timeoutMs, wakeUp) {
    var timer = null, done = false;
    function resume() {
      if (done) return;
      done = true;
      waiting = null;
      if (timer !== null) clearTimeout(timer);
      wakeUp();
    }
    waiting = function() { setTimeout(resume, 0); };
    if (timeoutMs >= 0) timer = setTimeout(resume, timeoutMs);
  };
  ['mousemove', 'mousedown', 'mouseup', 'mouseout', 'mouseover', 'wheel', 'keydown', 'keyup', 'keypress',
   'touchstart', 'touchmove', 'touchend', 'touchcancel', 'resize', 'fullscreenchange', 'visibilitychange',
   'focus', 'blur'].forEach(function(type) { window.addEventListener(type, wake, true); });

  function fetchFile(path) {
    if (arrived.has(path)) return Promise.resolve();
    if (pending.has(path)) return pending.get(path);
    var promise = fetch(path.substring(1))  // "/data/x" lies at "data/x" beside the page
      .then(function(r) {
        if (!r.ok) throw new Error(path + ': HTTP ' + r.status);
        return r.arrayBuffer();
      })
      .then(function(bytes) {
        FS.writeFile(path, new Uint8Array(bytes));
      })
      .catch(function(e) {
        // The file stays missing; the game names it when it needs it.
        console.error('trovanka2: cannot load ' + path + ': ' + e.message);
      })
      .then(function() {
        arrived.add(path);
        pending.delete(path);
        wake();
      });
    pending.set(path, promise);
    return promise;
  }

  Module.trovankaData = {
    size: function(path) { return listed.has(path) ? listed.get(path) : -1; },
    ready: function(path) {
      if (arrived.has(path) || !listed.has(path)) return true;
      fetchFile(path);
      return false;
    },
    fetch: fetchFile,
    listedIn: function(folder) {
      var prefix = folder.replace(/\/+$/, '') + '/';
      return Array.from(listed.keys()).filter(function(p) {
        return p.indexOf(prefix) === 0 && p.indexOf('/', prefix.length) < 0;
      });
    },
  };

  // The rest of the data, two files at a time, the set the screen shows first.
  function streamRest() {
    var large = Math.min(window.innerWidth / 800, window.innerHeight / 600) * window.devicePixelRatio >= 2;
    var paths = Array.from(listed.keys());
    var inLarge = function(p) { return p.indexOf('/data/2x/') === 0; };
    var queue = paths.filter(function(p) { return inLarge(p) === large; })
                     .concat(paths.filter(function(p) { return inLarge(p) !== large; }));
    function next() {
      var path = queue.shift();
      if (path !== undefined) fetchFile(path).then(next);
    }
    next();
    next();
  }

  Module.trovankaFirstFrame = function() {
    Module.firstFrameMs = performance.now();
    streamRest();
  };
  // For the browser tests, asking the game between frames, while it sleeps
  // (not through ccall, which would wait for the sleep to end): where the
  // pointer reaches a control, "X Y" in the canvas's pixels, and the text a
  // control shows ("OK": the message box's).
  function ask(exported, name) {
    var top = stackSave(), size = lengthBytesUTF8(name) + 1, text = stackAlloc(size);
    stringToUTF8(name, text, size);
    var answer = UTF8ToString(Module[exported](text));
    stackRestore(top);
    return answer;
  }
  Module.trovankaWhere = function(name) { return ask('_trovanka_where', name); };
  Module.trovankaText = function(name) { return ask('_trovanka_text', name); };
  Module.trovankaLanguage = function(code) {
    document.documentElement.lang = code;
    var button = document.getElementById('fullscreen');
    if (button) button.textContent = button.dataset[code] || button.textContent;
  };
  Module.trovankaEnded = function() {
    document.body.classList.add('ended');
  };
  Module.trovankaToggleFullscreen = function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return false;
    }
    document.documentElement.requestFullscreen().catch(function() {});
    return true;
  };

  // What the game writes under its home folder is kept in IndexedDB.
  FS.mount(IDBFS, {}, HOME);
  var saving = false, again = false, soon = null;
  function save() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function(err) {
      if (err) console.error('trovanka2: cannot keep the settings: ' + err);
      saving = false;
      if (again) {
        again = false;
        save();
      }
    });
  }
  function changed(path) {
    // After the whole write-and-rename, not between the two.
    if (typeof path === 'string' && path.indexOf(HOME + '/') === 0 && soon === null)
      soon = setTimeout(function() { soon = null; save(); }, 0);
  }
  var close = FS.close, rename = FS.rename, unlink = FS.unlink;
  FS.close = function(stream) {
    var written = (stream.flags & 3) !== 0, path = stream.path;
    var result = close.apply(this, arguments);
    if (written) changed(path);
    return result;
  };
  FS.rename = function(from, to) {
    var result = rename.apply(this, arguments);
    changed(to);
    return result;
  };
  FS.unlink = function(path) {
    var result = unlink.apply(this, arguments);
    changed(path);
    return result;
  };

  addRunDependency('trovanka-home');
  FS.syncfs(true, function(err) {
    if (err) console.error('trovanka2: cannot read the kept settings: ' + err);
    removeRunDependency('trovanka-home');
  });

  addRunDependency('trovanka-files');
  fetch('data/files.txt')
    .then(function(r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.text();
    })
    .then(function(text) {
      text.split('\n').forEach(function(line) {
        var space = line.lastIndexOf(' ');
        if (space < 0) return;
        var path = '/data/' + line.substring(0, space);
        listed.set(path, parseInt(line.substring(space + 1), 10));
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      });
    })
    .catch(function(e) { console.error('trovanka2: cannot read data/files.txt: ' + e.message); })
    .then(function() { removeRunDependency('trovanka-files'); });
});
