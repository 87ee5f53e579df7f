#pragma once

#include <QString>

class frmMuziek;

// The background music, always on the one music host.
namespace Muziek {

// Tune 1..8 as its file name in the tune folder; empty for any other number.
QString tuneFile(int number);

// Loads the default tune (8) and plays it.
void StartMuziek(frmMuziek& host);
// Music off when it plays, on when it is stopped; otherwise nothing.
void WisselMuziek(frmMuziek& host);
// Whether the background music plays now.
bool isPlaying(const frmMuziek& host);
// Stops, loads the tune chosen in txtMuziek, and plays it 20 times.
void KiesMuziek(frmMuziek& host);

} // namespace Muziek
