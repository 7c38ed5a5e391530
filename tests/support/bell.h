// Listens to the X server's bell, whichever process rings it.
#pragma once

struct _XDisplay;

class Bell {
public:
    Bell();
    ~Bell();

    // How often it has rung since this was made.
    int Rings();

private:
    _XDisplay* m_display;
    int m_rings = 0;
};
