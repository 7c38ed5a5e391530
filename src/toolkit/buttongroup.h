// Buttons that are one stop for the Tab key, with the arrow keys moving among them.
#pragma once

#include <QAbstractButton>
#include <QList>

class ButtonGroup : public QObject {
public:
    // An option button is also chosen by the arrow key that reaches it, and the chosen one is the tab stop.
    void Add(QAbstractButton* button);

    // A disabled button passes the stop on to the group's first.
    void SetTabStop(const QAbstractButton* stop);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QAbstractButton* Neighbour(const QAbstractButton* from, int arrowKey) const;

    QList<QAbstractButton*> m_buttons;
};
