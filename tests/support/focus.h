// Asks the X server where the keyboard's input goes.
#pragma once

[[nodiscard]] bool HasInputFocus(unsigned long window);
