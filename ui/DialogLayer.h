#pragma once

class QWidget;

// Call before a dialog opens: gives it the stay-on-top hint exactly while another
// window of the program is pinned on top (the help window's or the complex-plane
// window's pushpin) and showing. A pinned window stays above ordinary windows,
// so a modal dialog without the hint could open behind it, out of sight, with
// the rest of the program waiting for it.
void KeepAbovePinnedWindows(QWidget* dialog);
