// What every window is built on: a stored design, a border, and modal or modeless display.
#pragma once

#include <QWidget>

// The controls of a design, built on their window. The designs are in pixels, of 15 twips each.
template <typename Controls>
struct Design : Controls {
    explicit Design(QWidget* form) { Controls::setupUi(form); }
};

class Form : public QWidget {
    Q_OBJECT

public:
    void ShowModeless();
    // The other windows take no input meanwhile. Returns after the handler that unloaded the window has.
    void ShowModal();
    void WaitUntilUnloaded();

    // Such a window may take the focus in the middle of a sentence, so it takes keys only after a pause in the typing.
    virtual bool ComesUnasked() const { return false; }

signals:
    void Unloaded();

protected:
    enum class Border { Sizable, SizableWithMinimize, FixedDialog, FixedTool };
    enum class Escape { DoesNothing, Closes };

    Form(Border border, Escape escape);

    void CenterOnScreen();
    void Unload() { close(); }
    // Asked before the window is unloaded, by the close box too. False keeps it open.
    virtual bool MayUnload() { return true; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Border m_border;
    Escape m_escape;
};
