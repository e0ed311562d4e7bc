#pragma once
// While the upper halves of the AVX registers hold data, code built for SSE2
// (ours and the libraries') runs several times slower on some processors,
// and some library code returns without clearing them, Qt's image drawing
// among it. The window clears them before every event and after drawing a
// panel's picture.

#include <QObject>

// vzeroupper where the processor has AVX; nothing elsewhere.
void clearUpperRegisterHalves();

// Clears them before every event of the application while it exists.
class UpperRegisterReset : public QObject {
public:
    UpperRegisterReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
