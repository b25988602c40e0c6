// The page's side of the game, run before the game starts: its flags from the URL, its saves in
// IndexedDB, the screen's pixel density and the notch. The game's side is app/web/browser_page.cpp.

// woodshop.html?--coins=2500&--seed=1 plays as `woodshop --coins=2500 --seed=1`.
Module.arguments = Module.arguments || [];
new URLSearchParams(location.search).forEach(function (value, key) {
  Module.arguments.push(value === '' ? key : key + '=' + value);
});

// At most two device pixels to a CSS pixel: a phone's three would fill over twice the pixels for a
// difference no one sees. SDL reads the ratio when it sizes the canvas.
(function () {
  var real = window.devicePixelRatio || 1;
  Object.defineProperty(window, 'devicePixelRatio', {
    get: function () { return Math.min(2, real); },
    configurable: true,
  });
})();

// The data folder (DataFolder::kWebDataFolder) lives in IndexedDB: read in before main starts,
// written back after every save and whenever the page is hidden.
var woodshopDataFolder = '/woodshop';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(woodshopDataFolder);
  FS.mount(IDBFS, {}, woodshopDataFolder);
  addRunDependency('woodshop-saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('The saved game could not be read: ' + error);
    removeRunDependency('woodshop-saves');
  });
});

Module.woodshopSyncs = 0;  // finished write-backs, for tests
(function () {
  var running = false;
  var again = false;
  Module.woodshopSyncSaves = function () {
    if (running) {
      again = true;  // one more once this one is done, so the last save is never left behind
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn('The game could not be saved to IndexedDB: ' + error);
      Module.woodshopSyncs++;
      if (again) {
        again = false;
        Module.woodshopSyncSaves();
      }
    });
  };
})();
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module.woodshopSyncSaves) Module.woodshopSyncSaves();
});
window.addEventListener('pagehide', function () {
  if (Module.woodshopSyncSaves) Module.woodshopSyncSaves();
});

// The notch and the home bar, from CSS, in device pixels.
function woodshopHandSafeArea() {
  var probe = document.getElementById('safe-area-probe');
  if (!probe || !Module._woodshop_set_safe_area) return;
  var style = getComputedStyle(probe);
  var ratio = window.devicePixelRatio;
  Module._woodshop_set_safe_area(parseFloat(style.paddingTop) * ratio || 0,
                                 parseFloat(style.paddingBottom) * ratio || 0);
}

Module.woodshopStarted = function () {
  Module.woodshopRunning = true;
  if (Module.setStatus) Module.setStatus('');
  // A --safe-area flag is a developer trying a notch: the page's own insets don't replace it.
  if (!Module.arguments.some(function (a) { return a.indexOf('--safe-area') === 0; })) {
    woodshopHandSafeArea();
    window.addEventListener('resize', woodshopHandSafeArea);
  }
};

Module.woodshopEnded = function (code) {
  Module.woodshopRunning = false;
  Module.woodshopExitCode = code;
};
