// The functions the game's C++ calls in the page (src/platform/web.cpp). The
// two that wait hand the page back to the browser through Asyncify and are
// listed in ASYNCIFY_IMPORTS by the build.
mergeInto(LibraryManager.library, {
  trovanka_listed_size: function(path) {
    return Module.trovankaData.size(UTF8ToString(path));
  },
  trovanka_file_ready: function(path) {
    return Module.trovankaData.ready(UTF8ToString(path)) ? 1 : 0;
  },
  trovanka_listed_in__deps: ['$stringToNewUTF8'],
  trovanka_listed_in: function(folder) {
    return stringToNewUTF8(Module.trovankaData.listedIn(UTF8ToString(folder)).join('\n'));
  },
  trovanka_fetch_file: function(path) {
    var name = UTF8ToString(path);
    return Asyncify.handleSleep(function(wakeUp) {
      Module.trovankaData.fetch(name).then(function() { wakeUp(); });
    });
  },
  trovanka_wait_for_input: function(timeoutMs) {
    return Asyncify.handleSleep(function(wakeUp) { Module.trovankaWait(timeoutMs, wakeUp); });
  },
  trovanka_canvas_pixels: function(w, h) {
    var box = Module.canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    HEAP32[w >> 2] = Math.round(box.width * ratio);
    HEAP32[h >> 2] = Math.round(box.height * ratio);
  },
  trovanka_toggle_fullscreen: function() {
    return Module.trovankaToggleFullscreen() ? 1 : 0;
  },
  trovanka_first_frame: function() { Module.trovankaFirstFrame(); },
  trovanka_language: function(code) { Module.trovankaLanguage(UTF8ToString(code)); },
  trovanka_game_ended: function() { Module.trovankaEnded(); },
});
