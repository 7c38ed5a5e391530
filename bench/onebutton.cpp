// The floor for a run with a window: one button in the middle of the screen.

#include <QApplication>
#include <QPushButton>
#include <QScreen>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QPushButton button("Button");
    // Measuring the caption loads the font before the window shows.
    button.resize(button.sizeHint() * 2);
    button.move(button.screen()->geometry().center() - button.rect().center());
    button.show();
    return QApplication::exec();
}
