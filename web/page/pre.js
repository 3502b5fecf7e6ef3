// Runs before the game starts: the player's data folder /data is the page's IndexedDB, loaded
// into memory first, so the game reads the last save as it would read a file.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("velmora-data");
  FS.syncfs(true, function (err) {
    if (err) console.warn("velmora: the page's storage could not be read; playing without it", err);
    removeRunDependency("velmora-data");
  });
});
