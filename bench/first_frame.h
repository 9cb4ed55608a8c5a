#pragma once

class QWidget;

// Quits the application's event loop as soon as `window` has shown its first frame: once its
// first paint event has been delivered, the rest of that repaint and the flush to the screen
// finish before the queued quit runs. For timing start-up from process start to first frame.
void quitAfterFirstFrame(QWidget& window);
