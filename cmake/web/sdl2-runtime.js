// SDL2's Emscripten audio calls these helpers of Emscripten's runtime, which
// are left out unless something asks for them.
mergeInto(LibraryManager.library, {
  SDL2_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  SDL2_runtime_helpers: function() {},
});
