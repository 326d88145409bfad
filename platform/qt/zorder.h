#pragma once
// The z-order requests of the main window: stay above all windows, or leave the
// topmost group (bottom, then top) and stand above the ordinary windows.

class QWidget;

namespace platform::qt {

enum class ZOrder { Topmost, Bottom, Top };

// Carries out one request on the shown window without re-creating it.
void SetZOrder(QWidget& window, ZOrder order);

}  // namespace platform::qt
