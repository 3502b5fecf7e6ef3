#pragma once
// Makes what the game has written to its data folder last. On the desktop a file is on the disk
// once written; in the browser the data folder is a copy in memory of the page's storage
// (IndexedDB), which this copies back. Each build links one of the two forms.
namespace velmora {

void PersistDataFolder();

}  // namespace velmora
