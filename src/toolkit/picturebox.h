// A sunken box with a picture at its top left, which tells when it comes into view.
#pragma once

#include <QFrame>

class PictureBox : public QFrame {
    Q_OBJECT
    // The picture's resource, which is read when the box is first drawn.
    Q_PROPERTY(QString picture MEMBER m_picture)

public:
    explicit PictureBox(QWidget* parent = nullptr);

signals:
    // The window system has shown or uncovered the box, and the window has been drawn. Qt's own repaints do not count,
    // and neither does what happens while a handler of this signal runs.
    void Paint();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RaisePaint();

    QString m_picture;
    bool m_windowInView = false;
    bool m_paintUnderWay = false;
};
