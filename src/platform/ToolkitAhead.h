#pragma once
// What the toolkit sets up once, the first time anything needs it, begun on worker threads
// as the program starts: the font database (reading the font configuration and the list of
// installed fonts, the costliest single step of a start) and the image format plugins (the
// first icon the toolkit reads, the menu bar's overflow arrow, loads every one of them to
// learn which reads it). The main thread builds the first windows meanwhile; should it need
// either before its worker is done, the toolkit's own lock makes it wait for that worker
// rather than do the work a second time.
namespace trelkin {

// Main thread, after the font substitutes are installed. Starting again (a test starting
// afresh) first waits for the workers begun before; the set-up is then quick, being done.
void setUpToolkitAhead();

} // namespace trelkin
