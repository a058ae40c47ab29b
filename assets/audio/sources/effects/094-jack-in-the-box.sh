at 0 -2 click 1500
at 0.04 0 tone 0.7 triangle 190-430 + tremolo 19 85
at 0.04 -6 wood 370 0.1
level -2
