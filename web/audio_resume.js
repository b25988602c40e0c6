// Browsers start audio suspended until the page is touched. SDL's audio calls emscripten's helper
// that resumes it on the first touch, click or key, but only from inline JS the linker can't see,
// so this library asks for the helper by name and the game calls it once (app/web/browser_page.cpp).
mergeInto(LibraryManager.library, {
  woodshop_link_audio_resume__deps: ['$autoResumeAudioContext'],
  woodshop_link_audio_resume: function() {},
});
