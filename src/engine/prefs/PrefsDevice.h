#pragma once

// Hands what SQLite has just committed to the device's lasting storage. On the desktop a commit is
// already on the disk and this does nothing; in the browser the files live in memory over
// IndexedDB, and each commit is copied there at once so a closed tab keeps it.
void PersistWrites();
