#include "toolkit/picturebox.h"

#include "toolkit/desktop.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <utility>

namespace {

// Time for the window to be drawn, and for the several reports of one uncovering to arrive.
constexpr std::chrono::milliseconds settling(80);

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(WinPanel | Sunken);
}

void PictureBox::showEvent(QShowEvent*)
{
    window()->windowHandle()->installEventFilter(this);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect().topLeft(), QPixmap(m_picture));
    drawFrame(&painter);
}

// The native window gets only the window system's events, never the repaints of its controls.
bool PictureBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        const bool wasInView = std::exchange(m_windowInView, static_cast<QWindow*>(watched)->isExposed());
        if (m_windowInView && !wasInView)
            RaisePaint();
    } else if (event->type() == QEvent::Paint && Desktop::IsX11()) {
        // Wayland asks for the whole window at every change of focus or size, which is no uncovering.
        if (static_cast<QPaintEvent*>(event)->region().intersects(QRect(mapTo(window(), QPoint()), size())))
            RaisePaint();
    }
    return false;
}

void PictureBox::RaisePaint()
{
    if (std::exchange(m_paintUnderWay, true))
        return;
    QTimer::singleShot(settling, this, [this] {
        if (isVisible())
            emit Paint();
        // What piled up while the handler ran is delivered before this fires, and so dropped.
        QTimer::singleShot(settling, this, [this] { m_paintUnderWay = false; });
    });
}
