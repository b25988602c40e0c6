#pragma once
// Called after every save that reached the data folder. On the desktop the file is on disk already
// and this does nothing; in a browser the folder is a copy in memory of the page's IndexedDB, and
// this asks the page to write the copy back (web/pre.js), so a closed tab keeps what was saved.
namespace ws {

void SyncSavedFiles();

}  // namespace ws
